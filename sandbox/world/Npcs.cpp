/*
 * Keeps where NPCs stand and what they answer in server-wide state, and the menu a player was last
 * offered in that player's own state. A tap runs the NPC's own answer or else offers its first
 * menu; offer sends a menu and remembers it, and the following choice takes it out again and runs
 * the chosen row. Rows are chosen by number, so their order matters. The catalog's races must be
 * loaded before the installer runs, and an NPC must be added before a chat word is given to it.
 */
#include "sandbox/world/Npcs.h"

#include "sandbox/world/Chat.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Presence.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int STANDING = 1;
constexpr int MARKET = 84;

struct Npcs {
    struct Spot {
        int npc;
        int x;
    };

    std::map<int, Menu> firstMenus;
    std::map<int, std::function<void(Player&)>> answers;
    std::map<int, PlainMenuAnswer> plainAnswers;
    // One map may hold several spots, and one NPC may stand on several maps. Spots of the same map
    // keep the order in which they were placed, and the client gets them in that order.
    std::multimap<int, Spot> spotsByMap;
};

/// The menu that a player was last offered.
struct OpenMenu {
    // -1 while no menu is open.
    int npc = -1;
    Menu menu;
};

void onTap(Server& server, Player& player, Reader& reader) {
    const int npc = reader.readShort();
    const auto& npcs = server.state<Npcs>();
    // An own answer wins even where a first menu exists. For an NPC with neither, nothing is sent,
    // but askedNpc is still told.
    if (npcs.answers.contains(npc))
        npcs.answers.at(npc)(player);
    else if (npcs.firstMenus.contains(npc))
        offer(server, player, npc, npcs.firstMenus.at(npc));
    // After the answer, so that what the asking leads to is not covered by the menu's greeting.
    server.askedNpc(player, npc);
}

/// Without an open menu the row is taken from the first one: the automation does not wait for it.
void onChoice(Server& server, Player& player, Reader& reader) {
    const int npc = reader.readShort();
    const int row = reader.readByte();
    // Taken out before the row runs: its action may offer the next menu, which clearing the state
    // afterwards would wipe.
    const OpenMenu open = std::exchange(player.state<OpenMenu>(), {});
    const Menu& menu = open.npc == npc ? open.menu : firstMenuOf(server, npc);
    if (const auto choose = menu.rows.valueOr(row).choose)
        choose(player);
}

void onPlainChoice(Server& server, Player& player, Reader& reader) {
    // One byte here, where onTap and onChoice read a short.
    const int npc = reader.readByte();
    const int row = reader.readByte();
    const int option = reader.readByte();
    if (const auto& answers = server.state<Npcs>().plainAnswers; answers.contains(npc))
        answers.at(npc)(player, row, option);
}

void describeNpcs(Server& server, Player& player, MapContents& contents) {
    const auto [first, last] = server.state<Npcs>().spotsByMap.equal_range(player.place.map);
    for (auto entry = first; entry != last; ++entry) {
        const auto [npc, x] = entry->second;
        // Only x is stored; the height is taken from the terrain each time.
        const Point at = mapOf(server, player.place.map).terrain.groundAt(x);
        // The id goes out as a single byte, while offer writes a short, so an id has to fit both.
        contents.npcs.push_back(Packet().i8(STANDING).point(at).i8(npc).i16(avatarOf(server, npc)));
    }
}

/// A row that takes the player to the map that `target` picks.
MenuRow journey(Server& server, std::string caption, std::function<int(const Player&)> target) {
    // The target is worked out when the row is chosen, from where the player is by then, not when
    // the menu is built.
    return {std::move(caption), [&server, target](Player& player) { moveToMap(server, player, target(player)); }};
}

void addPilots(Server& server) {
    constexpr int FIRST_PILOT = 10;
    constexpr FixedTable NAMES{"Phi công Lam", "Phi công Biếc", "Phi công Hổ Phách"};
    for (int planet = 0; planet < RACE_COUNT; ++planet) {
        const int pilot = FIRST_PILOT + planet;
        Menu& menu = addNpc(server, pilot, {NAMES[planet], {40, 41, 42}}, "Tàu đã sẵn sàng. Bạn muốn đi đâu?");
        for (int other = 0; other < RACE_COUNT; ++other) {
            if (other == planet)
                continue;
            // At the market the row goes by the player's race instead of its planet: a player of
            // race 2 who picks planet 1 there lands at STATIONS[2], while elsewhere the same row
            // leads to STATIONS[1].
            menu.rows.push_back(journey(server, "Đến\n" + server.catalog.races[other].name, [other](const Player& who) {
                return STATIONS[who.place.map == MARKET ? who.race : other];
            }));
        }
        menu.rows.push_back(journey(server, "Chợ Phiên", [](const Player&) { return MARKET; }));
        placeNpc(server, pilot, STATIONS[planet], 480);
    }
    // The first pilot stands here a second time with the same menu; its rows tell the two places
    // apart by the player's map.
    placeNpc(server, FIRST_PILOT, MARKET, 480);
}

void addTimeKeeper(Server& server) {
    constexpr int KEEPER = 38;
    constexpr int FUTURE = 102;
    // Assigning the rows drops any that were added under this id before. From map 27 the second
    // row leads to 102, and from 102 to STATIONS[0].
    addNpc(server, KEEPER, {"Người Giữ Giờ", {43, 44, 45}}, "Thời gian chỉ là một con đường.").rows = {
        {"Kể chuyện", [](Player& player) { player.tell("Ngày mai cũng có nắng như hôm nay."); }},
        journey(server, "Lên đường", [](const Player& who) { return who.place.map == FUTURE ? STATIONS[0] : FUTURE; }),
    };
    for (const int map : {27, 28, 29, FUTURE})
        placeNpc(server, KEEPER, map, 480);
}

} // namespace

void installNpcs(Server& server) {
    server.on(Cmd::OPEN_UI_MENU, std::bind_front(onTap, std::ref(server)));
    server.on(Cmd::OPEN_UI_CONFIRM, std::bind_front(onChoice, std::ref(server)));
    server.on(Cmd::MENU, std::bind_front(onPlainChoice, std::ref(server)));
    server.describingMap.listen(std::bind_front(describeNpcs, std::ref(server)));
    addPilots(server);
    addTimeKeeper(server);
}

Menu& addNpc(Server& server, int id, NpcKind kind, std::string greeting) {
    if (!server.catalog.npcs.emplace(id, std::move(kind)).second)
        kav::fail(text::concat("two NPCs with the id ", id));
    // Rows that a topic added before the NPC itself are kept: only the question is set.
    Menu& menu = firstMenuOf(server, id);
    menu.question = std::move(greeting);
    return menu;
}

Menu& firstMenuOf(Server& server, int npc) {
    // Creates an empty menu at the first request. References stay valid while further menus are
    // added, since std::map does not move its entries.
    return server.state<Npcs>().firstMenus[npc];
}

void onNpcTapped(Server& server, int npc, std::function<void(Player&)> answer) {
    server.state<Npcs>().answers[npc] = std::move(answer);
}

void onPlainMenuChoice(Server& server, int npc, PlainMenuAnswer answer) {
    server.state<Npcs>().plainAnswers[npc] = std::move(answer);
}

void answerChatWord(Server& server, std::string word, int npc) {
    // at() throws for an id that addNpc has not entered yet.
    ChatWord chatWord{std::move(word), "", "mở menu của " + server.catalog.npcs.at(npc).name};
    onChatWord(server, std::move(chatWord), [&server, npc](Player& player, const std::string&) {
        // Looked up when the word is spoken, so rows added after this call are offered as well.
        offer(server, player, npc, firstMenuOf(server, npc));
    });
}

void placeNpc(Server& server, int npc, int map, int x) {
    server.state<Npcs>().spotsByMap.insert({map, {npc, x}});
}

int homeOf(Server& server, int npc) {
    // Goes by map number, not by the order of placing: for the time keeper, placed above on 27,
    // 28, 29 and 102, this gives 27.
    for (const auto& [map, spot] : server.state<Npcs>().spotsByMap) {
        if (spot.npc == npc)
            return map;
    }
    return -1;
}

bool standsOn(Server& server, int npc, int map) {
    return spotOf(server, npc, map).has_value();
}

std::optional<Point> spotOf(Server& server, int npc, int map) {
    const auto [first, last] = server.state<Npcs>().spotsByMap.equal_range(map);
    // Where an NPC was placed twice on one map, the spot placed first counts.
    const auto entry = std::find_if(first, last, [npc](const auto& entry) { return entry.second.npc == npc; });
    if (entry == last)
        return std::nullopt;
    return mapOf(server, map).terrain.groundAt(entry->second.x);
}

bool answersWithMenu(Server& server, int npc) {
    const auto& npcs = server.state<Npcs>();
    // Follows the order of onTap. It asks with contains, as firstMenuOf would create the very menu
    // it looks for.
    return !npcs.answers.contains(npc) && npcs.firstMenus.contains(npc);
}

void offer(Server& server, Player& player, int npc, Menu menu) {
    Packet packet = Packet(Cmd::OPEN_UI_CONFIRM).i16(npc).utf(menu.question);
    packet.list8(menu.rows, [](Packet& out, const MenuRow& row) { out.utf(row.caption); });
    player.send(packet.i16(avatarOf(server, npc)));
    // Comes last, as the move empties the menu that the packet is built from. It replaces a menu
    // that is still open, whichever NPC offered it.
    player.state<OpenMenu>() = {npc, std::move(menu)};
}

int avatarOf(const Server& server, int npc) {
    const Catalog& catalog = server.catalog;
    const auto kind = catalog.npcs.find(npc);
    // The catalog is tested first, as an unknown id has no entry whose look could be read. Such an
    // NPC, or one whose head has no avatar, gets the fallback icon.
    const bool hasPortrait = kind != catalog.npcs.end() && catalog.avatars.contains(kind->second.look.head);
    return hasPortrait ? catalog.avatars.at(kind->second.look.head) : server.art.icon("mascot_2");
}

} // namespace sandbox
