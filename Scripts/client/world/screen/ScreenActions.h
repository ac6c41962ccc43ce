#pragma once

#include "client/platform/Ref.h"

namespace kav {

class Skill;

/// The ids of commands without a listener, which `GameScr::actionPerform` carries out. A parameter that is an object
/// is a Ref of the type named here.
namespace ScreenAction {
enum : int {
    CLOSE_DIALOG = 1,
    CLOSE_MENU = 2,
    ACCEPT_DUEL = 2000, ///< Char
    CANCEL_DIALOG = 2001,
    ASK_DUEL = 2003,         ///< Char; without one, the focused character
    ASK_CLAN_DUEL = 2004,    ///< Likewise
    ACCEPT_CLAN_DUEL = 2005, ///< Char
    END_CLAN_DUEL = 2006,
    CLOSE_AND_QUIT = 2007,
    DISMISS_INVITATION = 2009,
    FIRE = 8002,
    MAIN_MENU = 11000,
    NEXT_TARGET = 11001,
    HIDE_PANEL = 11002,
    DEATH_MENU = 11038,
    ANSWER_NPC = 11057, ///< Npc
    USE_SELECTED_SKILL = 11059,
    CHANGE_ZONE = 11067,
    PLAYER_MENU = 11111,
    ADD_FRIEND = 11112,          ///< Char
    ASK_TRADE = 11113,           ///< Char
    ACCEPT_TRADE = 11114,        ///< Char
    SERVER_PLAYER_ENTRY = 11115, ///< Char; without one, the focused character
    SET_SCREEN_SKILL = 11120,    ///< A SkillSlot by value
    SET_KEY_SKILL = 11121,       ///< Likewise
    LIST_CLANS = 12000,
    CLOSE_CLAN_DIALOG = 12001,
    ACCEPT_CLAN = 12002, ///< A ClanObject by value
    REFUSE_CLAN = 12003, ///< Likewise
    USE_SKILL = 12004,   ///< Skill
    PICK_SERVER = 12005,
    QUIT = 12006,
    OPEN_PANEL = 110001,
    CANCEL_MENU = 110004,
    STAY_DEAD = 110381,
    RETURN_TO_TOWN = 110382,
    REVIVE = 110383,
    INVITE_TO_CLAN = 110391, ///< Char; without one, the focused character
    FUSE_WITH_PET = 888351,
    FUSE_WITH_PET2 = 888352,
};
} // namespace ScreenAction

struct ClanObject {
    int clanID = 0;
    int code = 0;
};

struct SkillSlot {
    Ref<Skill> skill;
    int slot = 0;
};

} // namespace kav
