#pragma once

#include "sandbox/Server.h"

namespace sandbox {

struct MenuRow {
    std::string caption;
    /// May be empty: the row then only closes the menu.
    std::function<void(Player&)> choose;
};

struct Menu {
    std::string question;
    Table<MenuRow> rows;
};

using PlainMenuAnswer = std::function<void(Player&, int row, int option)>;

/// NPCs, their places and their menus, with the pilots and guides that the client's journeys rely on.
void installNpcs(Server& server);

/// Enters an NPC into the catalog and returns its first menu, to which any topic may add rows.
Menu& addNpc(Server& server, int id, NpcKind kind, std::string greeting);
Menu& firstMenuOf(Server& server, int npc);
/// For an NPC that answers a tap with something else than its first menu.
void onNpcTapped(Server& server, int npc, std::function<void(Player&)> answer);
/// For the choice in a plain menu (33 or 57), or in one of its sub-menus.
void onPlainMenuChoice(Server& server, int npc, PlainMenuAnswer answer);
/// A chat word that opens the NPC's first menu, wherever the speaker is.
void answerChatWord(Server& server, std::string word, int npc);
/// Stands an NPC on the ground of a map.
void placeNpc(Server& server, int npc, int map, int x);
/// The first map on which the NPC stands, or -1 where it stands nowhere.
int homeOf(Server& server, int npc);
bool standsOn(Server& server, int npc, int map);
/// The ground beneath the NPC on that map, where it stands there.
std::optional<Point> spotOf(Server& server, int npc, int map);
/// Whether a tap on the NPC opens its first menu, which stays open after the tap.
bool answersWithMenu(Server& server, int npc);

/// Opens a menu; the player's next choice at this NPC is one of its rows.
void offer(Server& server, Player& player, int npc, Menu menu);
int avatarOf(const Server& server, int npc);

} // namespace sandbox
