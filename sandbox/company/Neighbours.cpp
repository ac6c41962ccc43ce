/*
 * Adds five figures that act as other players and handles private and world chat, friends,
 * enemies, rankings and the player menu. The figures live in the server's state, while each
 * player's contacts live in that player's state and point to the same Player objects. Other code
 * picks figures by position, so their order must stay. Figures have no connection, and that is how
 * handlers tell when to answer in their place.
 */
#include "sandbox/company/Neighbours.h"

#include "sandbox/belongings/Growth.h"
#include "sandbox/company/Clans.h"
#include "sandbox/company/Trades.h"
#include "sandbox/world/Chat.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Npcs.h"
#include "sandbox/world/Presence.h"

#include <algorithm>

namespace sandbox {
namespace {

// Both lists share these numbers: 1 adds a friend in one and seeks revenge in the other.
enum ListRequest { LIST, ADD, REVENGE = ADD, REMOVE };

struct Neighbours {
    Table<Player*> figures;
};

// Pointers to players that the server holds; neither list owns them.
struct Contacts {
    Table<Player*> friends;
    Table<Player*> enemies;
};

// The body comes before the leg here, while a clan member's record has them the other way round.
// Callers append the rest.
Packet& writeFigure(Packet& packet, const Player& who) {
    return packet.i32(who.id).i16(who.look.head).i16(-1).i16(who.look.body).i16(who.look.leg);
}

// Whole thousands, rounded down: 128,571 reads "128 k".
std::string powerOf(const Player& who) {
    return text::concat(who.power / 1000, " k");
}

// Goes by standing in a place, not by a connection, so that a figure on a map counts as online.
bool isOnline(const Player& who) {
    return who.isInPlace;
}

Packet chatPacket(const Player& sender, std::string_view line, bool isPrivate) {
    Packet packet = Packet(Cmd::CHAT_THEGIOI_SERVER).utf(sender.name).utf(text::concat("|5|", line)).i32(sender.id);
    packet.i16(sender.look.head).i16(-1).i16(sender.look.body).i16(-1).i16(sender.look.leg);
    return packet.flag(isPrivate).flag(sender.isVerified);
}

// The sender gets the line back as well. A figure cannot read it, so a fixed reply is sent in its
// name.
void onPrivateChat(Server& server, Player& player, Reader& reader) {
    const Player* other = server.findPlayer(reader.readInt());
    if (!other || !isOnline(*other))
        return player.tell("Người này không trực tuyến");
    const Packet line = chatPacket(player, reader.readUTF(), true);
    player.send(line);
    if (other->connection)
        other->send(line);
    else
        player.send(chatPacket(*other, "Mình nhận được rồi nhé!", true));
}

void onWorldChat(Server& server, Player& player, Reader& reader) {
    const Packet line = chatPacket(player, reader.readUTF(), false);
    for (const Player& listener : server.players())
        listener.send(line);
}

// Accepts nullptr, so callers pass the result of findPlayer straight on.
void goTo(Server& server, Player& player, const Player* other) {
    if (other && isOnline(*other))
        moveTo(server, player, other->place, other->at);
    else
        player.send(Packet(Cmd::DIALOG_MESSAGE).utf("Người này không trực tuyến"));
}

// Does nothing for a player who is not listed, nor for nullptr, which onEnemies may pass.
void remove(Table<Player*>& list, const Player* who) {
    if (const auto entry = std::ranges::find(list, who); entry != list.end())
        list.removeAt(static_cast<int>(entry - list.begin()));
}

void onFriends(Server& server, Player& player, Reader& reader) {
    auto& friends = player.state<Contacts>().friends;
    const int request = reader.readByte();
    if (request == LIST) {
        return player.send(Packet(Cmd::FRIEND, LIST).list8(friends, [](Packet& out, const Player* who) {
            writeFigure(out, *who).i8(who->backItem).utf(who->name).flag(isOnline(*who)).utf(powerOf(*who));
        }));
    }
    Player* other = server.findPlayer(reader.readInt());
    if (!other)
        return;
    // Done for adding too: befriending someone twice moves the entry to the end instead of
    // doubling it.
    remove(friends, other);
    if (request == REMOVE)
        return player.send(Packet(Cmd::FRIEND, REMOVE).i32(other->id));
    friends.push_back(other);
    player.tell("Đã kết bạn với " + other->name);
}

void onEnemies(Server& server, Player& player, Reader& reader) {
    auto& enemies = player.state<Contacts>().enemies;
    const int request = reader.readByte();
    if (request == REVENGE)
        return goTo(server, player, server.findPlayer(reader.readInt()));
    // Goes on to send the list, so the client sees it without the removed enemy.
    if (request == REMOVE)
        remove(enemies, server.findPlayer(reader.readInt()));
    player.send(Packet(Cmd::ENEMY_LIST, LIST).list8(enemies, [](Packet& out, const Player* who) {
        writeFigure(out, *who).i16(-1).utf(who->name).utf("Sức mạnh: " + powerOf(*who)).flag(isOnline(*who));
    }));
}

void sendRanking(Server& server, bool isOfDuels, Player& player) {
    // A copy, because sorting the shared table would break the positions that other code relies
    // on.
    Table<Player*> ranked = neighbours(server);
    ranked.push_back(&player);
    // Both rankings sort by power, highest first; only the flag and the title differ.
    std::ranges::sort(ranked, std::greater{}, &Player::power);
    int rank = 0;
    player.send(Packet(Cmd::TOP)
                    .flag(isOfDuels)
                    .utf(isOfDuels ? "Võ đài" : "Top sức mạnh")
                    .list8(ranked, [&](Packet& out, const Player* who) {
                        writeFigure(out.i32(++rank), *who)
                            .utf(who->name)
                            .utf(powerOf(*who))
                            .utf(server.catalog.races[who->race].name);
                    }));
}

void visit(Server& server, Player& player, const std::string& errand) {
    if (errand != "" && errand != "trade" && errand != "clan")
        return explainWord(server, player, "mai");
    Player& mai = *neighbours(server)[0];
    // She leaves while her place still names the old map, and enters once the new place and
    // position are set.
    leavePlace(server, mai);
    mai.place = player.place;
    // She stands 40 to the left of the player but not left of TILE_SIZE: at x = 30 the difference
    // would be -10, so TILE_SIZE is used.
    mai.at = mapOf(server, player.place.map).terrain.groundAt(std::max(player.at.x - 40, TILE_SIZE));
    enterPlace(server, mai);
    if (errand == "trade")
        inviteToTrade(mai, player);
    else if (errand == "clan")
        inviteToClan(server, mai, player);
    else
        player.send(chatPacket(mai, "Đi săn cùng mình không?", true));
}

void addFigures(Server& server) {
    constexpr FixedTable<Look, RACE_COUNT> LOOKS{{dressed(0, 31), dressed(1, 32), dressed(2, 28)}};
    auto& figures = server.state<Neighbours>().figures;
    for (const char* name : {"Mai", "Trúc", "Sơn", "Hải", "Sấm Đen"}) {
        Player& figure = server.addPlayer(name);
        // The size is read before the figure is added, so it is the figure's index, and the races
        // repeat in turn.
        figure.race = figures.size() % RACE_COUNT;
        figure.look = LOOKS[figure.race];
        // Falls with the index: 900,000, 300,000, 180,000, 128,571 and 100,000.
        figure.power = 900'000 / (1 + 2 * figures.size());
        figures.push_back(&figure);
    }
    Player& mai = *figures[0];
    // Only Mai is given a place here, so she can be visited from the start.
    mai.place = {VILLAGES[0], 0};
    mai.at = {1020, START_POINT.y};
    mai.isInPlace = true;
}

} // namespace

// Must run before installClans, which takes the first figure as a leader.
void installNeighbours(Server& server) {
    addFigures(server);
    server.characterCreated.listen([&server](Player& player) {
        const auto& figures = neighbours(server);
        // A new character starts with Mai and Trúc as friends and the last figure as an enemy.
        player.state<Contacts>() = {{figures[0], figures[1]}, {figures.back()}};
    });
    server.on(Cmd::CHAT_PLAYER, std::bind_front(onPrivateChat, std::ref(server)));
    server.on(Cmd::CHAT_THEGIOI_CLIENT, std::bind_front(onWorldChat, std::ref(server)));
    server.on(Cmd::FRIEND, std::bind_front(onFriends, std::ref(server)));
    server.on(Cmd::ENEMY_LIST, std::bind_front(onEnemies, std::ref(server)));
    server.on(Cmd::GOTO_PLAYER,
              [&server](Player& player, Reader& reader) { goTo(server, player, server.findPlayer(reader.readInt())); });
    // An unknown id gets no answer.
    server.on(Cmd::PLAYER_MENU, [&server](Player& player, Reader& reader) {
        if (const Player* other = server.findPlayer(reader.readInt()))
            player.send(Packet(Cmd::PLAYER_MENU).i32(other->id).i64(other->power).utf("Vệ binh"));
    });
    // Entries of ours would replace the client's own, the trade among them.
    server.on({Cmd::SUB_COMMAND, Cmd::GET_PLAYER_MENU},
              [](Player& player, Reader&) { player.send(Packet(Cmd::SUB_COMMAND, Cmd::GET_PLAYER_MENU).i8(0)); });
    onChatWord(server, {"mai", "[trade/clan]", "Mai tới rủ đi săn; trade: mời đổi đồ, clan: mời vào bang"},
               std::bind_front(visit, std::ref(server)));

    auto& rows = firstMenuOf(server, MASTER).rows;
    rows.push_back({"Top\nsức mạnh", std::bind_front(sendRanking, std::ref(server), false)});
    rows.push_back({"Võ đài", std::bind_front(sendRanking, std::ref(server), true)});
}

const Table<Player*>& neighbours(Server& server) {
    return server.state<Neighbours>().figures;
}

} // namespace sandbox
