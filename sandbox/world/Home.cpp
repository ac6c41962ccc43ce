/*
 * Furnishes the home maps with a bean tree, a melon and a grandfather who offers rest and the
 * chest. Each player has a tree of its own, which no timer drives: treeOf brings it up to the
 * present whenever it is used. The melon is shared by all, its stage computed from the server's
 * clock and sent on entering and at each change.
 */
#include "sandbox/world/Home.h"

#include "sandbox/world/Chat.h"
#include "sandbox/world/Items.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Npcs.h"
#include "sandbox/world/Presence.h"

namespace sandbox {
namespace {

constexpr int GRANDFATHER = 1;
constexpr int TREE = 4;
constexpr int MELON = 51;
constexpr int TREE_X = 480;

enum TreeAction { STATE = 0, MENU = 1, HARVEST = 2 };
constexpr int ASK_FOR_MENU = 1;
constexpr int OPEN_OWN_BOX = 1;

constexpr int BEAN_SECONDS = 15;
constexpr int UPGRADE_SECONDS = 20;
constexpr int RIPENING_SECONDS = 90;
constexpr int TOP_LEVEL = 3;
// As many spots as a tree of the top level can carry beans: 4 + 3 = 7.
constexpr FixedTable<Point, 7> BEAN_SPOTS{{{10, 32}, {36, 30}, {60, 33}, {22, 14}, {48, 12}, {23, 35}, {48, 32}}};

struct Tree {
    int level = 1;
    int beans = 5;
    bool isUpgrading = false;
    /// When the next bean, or the upgrade, is done.
    int64_t due = 0;

    int capacity() const { return 4 + level; }

    void grow(int64_t now) {
        // Makes up for all the time since the last look, one event for each pass. With 1 bean, due
        // at 10000 and now at 30000, beans come at 10000 and 25000, which leaves 3 beans and the
        // next due at 40000.
        for (; due <= now && (isUpgrading || beans < capacity()); due += BEAN_SECONDS * 1000)
            ++(std::exchange(isUpgrading, false) ? level : beans);
        if (!isUpgrading && beans == capacity())
            due = now + BEAN_SECONDS * 1000;
    }
    // Rounded up, so 1 ms left still shows as 1 second.
    int secondsLeft(int64_t now) const { return static_cast<int>((due - now + 999) / 1000); }
};

Tree& treeOf(const Server& server, Player& player) {
    Tree& tree = player.state<Tree>();
    // Any access must come through here, or the level, beans and due time would be stale.
    tree.grow(server.now());
    return tree;
}

void sendTree(Server& server, Player& player) {
    const Tree& tree = treeOf(server, player);
    // Levels count from 1 and pictures from 0.
    Packet packet = Packet(Cmd::MAGIC_TREE).i8(STATE).i16(server.art.iconFrames("tree")[tree.level - 1]);
    packet.utf(text::concat("Đậu thần cấp ", tree.level)).point({TREE_X, START_POINT.y}).i8(tree.level);
    packet.i16(tree.beans).i16(tree.capacity()).utf("").i32(tree.secondsLeft(server.now()));
    packet.list8(BEAN_SPOTS, [](Packet& out, Point spot) { out.i8(spot.x).i8(spot.y); });
    player.send(packet.flag(tree.isUpgrading));
}

void harvest(Server& server, Player& player) {
    Tree& tree = treeOf(server, player);
    if (tree.beans == 0)
        return player.tell("Cây chưa có đậu");
    // The beans leave the tree only after the bag has taken them, so a full bag loses nothing.
    if (!store(player.bag, {item::BEAN, tree.beans}, server.catalog))
        return player.tell("Hành trang đã đầy");
    tree.beans = 0;
    player.send(bagPacket(player));
    player.send(Packet(Cmd::MAGIC_TREE).i8(HARVEST).i16(0).i32(tree.secondsLeft(server.now())));
    server.harvested(player);
}

void upgrade(Server& server, Player& player) {
    Tree& tree = treeOf(server, player);
    if (tree.isUpgrading || tree.level == TOP_LEVEL)
        return player.tell("Không thể nâng cấp lúc này");
    tree.isUpgrading = true;
    // Replaces the due time of the next bean; no bean grows until the upgrade is done.
    tree.due = server.now() + UPGRADE_SECONDS * 1000;
    sendTree(server, player);
}

void addTree(Server& server) {
    // The handlers below keep this reference, so the menu has to stay where it is for as long as
    // they can run.
    Menu& menu = addNpc(server, TREE, {"Đậu thần"}, "");
    menu.rows = {{"Thu\nhoạch", std::bind_front(harvest, std::ref(server))},
                 {"Nâng\ncấp", std::bind_front(upgrade, std::ref(server))}};
    const auto sendMenu = [&menu](Player& player) {
        const auto writeCaption = [](Packet& out, const MenuRow& row) { out.utf(row.caption); };
        player.send(Packet(Cmd::MAGIC_TREE).i8(MENU).each(menu.rows, writeCaption));
    };
    onNpcTapped(server, TREE, sendMenu);
    onPlainMenuChoice(server, TREE, [&menu](Player& player, int row, int) {
        // The row comes from the client and may lie outside the menu.
        if (menu.rows.has(row))
            menu.rows[row].choose(player);
    });
    server.on(Cmd::MAGIC_TREE, [&server, sendMenu](Player& player, Reader& reader) {
        if (reader.readByte() != ASK_FOR_MENU)
            return sendTree(server, player);
        sendMenu(player);
        server.askedNpc(player, TREE);
    });
}

void addMelon(Server& server) {
    addNpc(server, MELON, {"Dưa hấu"}, "Quả dưa cứ lớn dần, rồi lại có quả mới.");
    const auto pictures = server.art.iconFrames("melon");
    const auto stageAt = [&server, pictures] {
        const int age = static_cast<int>(server.now() / 1000 % RIPENING_SECONDS);
        // With 3 pictures, age 45 gives stage 45 * 3 / 90 = 1 and 45 seconds left. The age stays
        // below 90, so the stage stays below the number of pictures.
        return std::pair(static_cast<int>(age * pictures.size() / RIPENING_SECONDS), RIPENING_SECONDS - age);
    };
    const auto tell = [pictures](const Player& player, std::pair<int, int> stage) {
        Packet packet = Packet(Cmd::DUAHAU).i16(MELON).list8(pictures, &Packet::i16);
        player.send(packet.i8(stage.first).i32(stage.second));
    };
    server.enteredPlace.listen([tell, stageAt](Player& player) {
        if (HOMES.contains(player.place.map))
            tell(player, stageAt());
    });
    // The melon grows on while one looks at it, and a ripe one makes way for the next.
    server.every(1000, [&server, tell, stageAt, shown = std::make_shared<int>(-1)] {
        const auto stage = stageAt();
        if (std::exchange(*shown, stage.first) == stage.first)
            return;
        for (const Player& player : server.players()) {
            if (player.isInPlace && HOMES.contains(player.place.map))
                tell(player, stage);
        }
    });
}

} // namespace

void ripenABean(Server& server, Player& player) {
    Tree& tree = treeOf(server, player);
    // Helps only an empty tree, and leaves the time of the next bean as it was.
    if (tree.beans > 0)
        return;
    tree.beans = 1;
    // Elsewhere there is no tree in view to redraw.
    if (player.isInPlace && HOMES.contains(player.place.map))
        sendTree(server, player);
}

void installHome(Server& server) {
    addTree(server);
    addMelon(server);
    // Even a rested player hears that the rest was taken.
    const auto rest = [&server](Player& player) {
        setVitals(server, player, player.maxHp, player.maxMp);
        player.tell("Cháu đã khỏe lại rồi");
    };
    const auto answerGreeting = [](Player& player) {
        player.send(Packet(Cmd::NPC_CHAT).i16(GRANDFATHER).utf("Ừ, đi cẩn thận nhé!"));
    };
    // He keeps the chest at home, where there is no merchant.
    const auto openBox = [](Player& player) {
        // Cleared before the packets are built, so that the box opened is the player's own and not
        // a clan's.
        player.clanBox = nullptr;
        player.send(boxPacket(player));
        player.send(Packet(Cmd::BOX, OPEN_OWN_BOX).flag(false));
    };
    addNpc(server, GRANDFATHER, {"Ông Bảy", {49, 50, 51}}, "Cháu về rồi à? Nhớ hái đậu trước khi đi nhé.").rows = {
        {"Nghỉ ngơi", rest},
        {"Rương đồ", openBox},
        {"Chào ông", answerGreeting},
    };
    for (const int home : HOMES) {
        placeNpc(server, GRANDFATHER, home, 300);
        placeNpc(server, TREE, home, TREE_X);
        placeNpc(server, MELON, home, 600);
    }
    onChatWord(server, {"home", "", "về nhà"},
               [&server](Player& player, const std::string&) { moveToMap(server, player, HOMES[player.race]); });
}

} // namespace sandbox
