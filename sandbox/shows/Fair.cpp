/*
 * Runs the fair: a ball game paid in gold, a card album, a top-up form and a captcha. installFair
 * puts the four behind the rows of one keeper's menu, and registers handlers for the commands with
 * which the client carries on from there. Album and half-typed captcha are state of the player, so
 * they last from one request to the next. Apart from the card aura, which is broadcast to the
 * player's place, the answers go to the player alone.
 */
#include "sandbox/shows/Fair.h"

#include "sandbox/belongings/Inventory.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Npcs.h"

namespace sandbox {
namespace {

constexpr int KEEPER = 19;
constexpr int FAIR_MAP = 45;

enum BallGameEvent { NEW_ROUND, PRIZES };
constexpr int BALL_COUNT = 7;
constexpr int BALL_PRICE = 25'000;
constexpr int TICKET = 821;
constexpr FixedTable PRIZE_KINDS{int{item::BEAN}, int{item::CAPSULE}, int{item::STONE_SHARD}, int{item::GOLD_BAR}};

void startRound(const Server& server, Player& player) {
    player.send(Packet(Cmd::LUCKY_ROUND, NEW_ROUND)
                    .list8(server.art.iconFrames("ball"), &Packet::i16)
                    .i8(0)
                    .i32(BALL_PRICE)
                    .i16(TICKET));
}

void onBallGame(Server& server, Player& player, Reader& reader) {
    reader.readByte(); // The currency, or 2 for a crack.
    // At most seven balls, whatever the client asks for. A count of 0 buys nothing and just shows
    // the round again.
    const int count = std::min<int>(reader.readUnsignedByte(), BALL_COUNT);
    if (count == 0)
        return startRound(server, player);
    Table<int> icons;
    // Each ball is paid for by itself, and the first charge that fails ends the loop: asking for
    // seven with gold for three gives three prizes.
    for (int ball = 0; ball < count && charge(player, BALL_PRICE); ++ball) {
        const int prize = PRIZE_KINDS[server.random(0, PRIZE_KINDS.size() - 1)];
        give(server, player, {prize});
        icons.push_back(server.catalog.items.at(prize).icon);
    }
    player.send(Packet(Cmd::LUCKY_ROUND, PRIZES).list8(icons, &Packet::i16));
}

enum CardEvent { ALL, USE, LEVEL, AMOUNT, AURA };
constexpr int PIECES = 4;
constexpr FixedTable CARD_NAMES{"Thẻ đồng cỏ",  "Thẻ ven suối", "Thẻ vách đá", "Thẻ rừng sâu",
                                "Thẻ trời cao", "Thẻ hang tối", "Thẻ lữ khách"};

struct Card {
    int pieces = 0;
    int level = 0;
    bool isUsed = false;
};

struct Album {
    // What a player starts with: pieces, then level, then use. The first card is full at level 2,
    // so its next use raises it to 3; the fifth has nothing yet.
    FixedTable<Card, CARD_NAMES.size()> cards{{{PIECES, 2}, {2, 1}, {PIECES, 1}, {1}, {}, {3}, {PIECES, 1}}};
};

/// The last card shows a figure, the others the monster with their id.
void sendAlbum(const Server& server, Player& player) {
    Packet packet = Packet(Cmd::RADA_CARD, ALL).i16(CARD_NAMES.size());
    for (int id = 0; const Card& card : player.state<Album>().cards) {
        packet.i16(id).i16(server.art.icon(text::concat("card_", id))).i8(id).i8(card.pieces).i8(PIECES);
        id == CARD_NAMES.size() - 1 ? packet.i8(1).i16(27).i16(7).i16(8).i16(-1) : packet.i8(0).i16(id);
        // The name is the last thing read by the old id: id++ moves on to the next card, and the
        // bonuses below count from 1. So the first card gives 50 HP and 5 damage, the seventh 350
        // and 35.
        packet.utf(CARD_NAMES[id++]).utf("Gom đủ mảnh để thẻ lên cấp.").i8(card.level).flag(card.isUsed);
        packet.i8(2).i8(option::HP).i16(50 * id).i8(0).i8(option::DAMAGE).i16(5 * id).i8(1);
    }
    player.send(packet);
}

/// Using a card also finds a piece of it; the third card brings an aura.
void onCards(Server& server, Player& player, Reader& reader) {
    if (reader.readByte() == ALL)
        return sendAlbum(server, player);
    const int id = reader.readShort();
    Card& card = player.state<Album>().cards[id];
    // Compares before it adds, so a full card levels up on the next use and starts again from 0. A
    // card with 3 pieces shows 4 of 4 after one use, and gains its level with the second.
    if (card.pieces++ == PIECES) {
        card.pieces = 0;
        player.send(Packet(Cmd::RADA_CARD, LEVEL).i16(id).i8(++card.level));
    }
    // Switches the card on or off; at level 0 it stays off. A level gained just above already
    // counts.
    card.isUsed = !card.isUsed && card.level > 0;
    player.send(Packet(Cmd::RADA_CARD, AMOUNT).i16(id).i8(card.pieces).i8(PIECES));
    player.send(Packet(Cmd::RADA_CARD, USE).i16(id).flag(card.isUsed));
    if (id == 2) {
        player.aura = card.isUsed ? 1 : -1;
        server.broadcast(player.place, Packet(Cmd::RADA_CARD, AURA).i32(player.id).i16(player.aura).i8(player.setGlow));
    }
}

enum CaptchaEvent { APPEAR, DART, BURST };
/// As the picture "captcha" shows it.
constexpr std::string_view CAPTCHA_ANSWER = "41732";

struct Captcha {
    std::string typed;
};

void askCaptcha(Server& server, Player& player) {
    // A new question forgets the keys typed for the last one.
    player.state<Captcha>() = {};
    for (const Session& session : server.sessions()) {
        if (session.player != &player)
            continue;
        // The picture depends on the zoom, which belongs to the session, hence the search for the
        // player's own.
        const Bytes picture = server.art.picture("captcha", session.zoom).value();
        player.send(Packet(Cmd::MOB_CAPCHA, APPEAR).i16(std::ssize(picture)).raw(picture).utf("12347"));
    }
}

void onCaptchaKey(Player& player, Reader& reader) {
    std::string& typed = player.state<Captcha>().typed;
    typed += static_cast<char>(reader.readShort());
    // Judged only when as many keys have come as the answer has. The exchange empties the text
    // either way, so the next try starts afresh: 41732 bursts, five other keys bring the dart.
    if (typed.size() == CAPTCHA_ANSWER.size())
        player.send(Packet(Cmd::MOB_CAPCHA).i8(std::exchange(typed, {}) == CAPTCHA_ANSWER ? BURST : DART));
}

} // namespace

void installFair(Server& server) {
    server.catalog.items[TICKET] = {
        "Vé quay ngọc", "Đổi lấy một lượt", ItemKind::SUNDRY, server.art.icon("goldTicket"), -1, true};
    // std::ref matters here: bind_front would otherwise store a copy of the server.
    server.on(Cmd::LUCKY_ROUND, std::bind_front(onBallGame, std::ref(server)));
    server.on(Cmd::RADA_CARD, std::bind_front(onCards, std::ref(server)));
    server.on(Cmd::MOB_CAPCHA, onCaptchaKey);
    // Both the opened form and its submission may arrive here, and get the same 50 gems.
    server.on({Cmd::NOT_MAP, Cmd::INPUT_CARD}, [](Player& player, Reader&) {
        player.gems += 50;
        player.send(moneyPacket(player));
        player.tell("Bạn nhận được 50 ngọc");
    });

    const Menu stakes{"Mỗi viên ngọc giá 25.000 vàng.",
                      {{"Chơi", std::bind_front(startRound, std::cref(server))}, {"Thôi"}}};
    // The automation counts on the place of the third row.
    addNpc(server, KEEPER, {"Cô Hội Chợ", {43, 44, 45}}, "Hội chợ mở cả ngày lẫn đêm.").rows = {
        {"Sổ\nsưu tầm", std::bind_front(sendAlbum, std::cref(server))},
        {"Nạp thẻ", [](Player& player) { player.send(Packet(Cmd::NOT_MAP, Cmd::INPUT_CARD)); }},
        {"Vòng quay", [&server, stakes](Player& player) { offer(server, player, KEEPER, stakes); }},
        {"Câu đố", std::bind_front(askCaptcha, std::ref(server))},
    };
    placeNpc(server, KEEPER, FAIR_MAP, 560);
    for (const int village : VILLAGES)
        placeNpc(server, KEEPER, village, 1230);
    answerChatWord(server, "fair", KEEPER);
}

} // namespace sandbox
