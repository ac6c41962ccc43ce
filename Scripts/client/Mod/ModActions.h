#pragma once

#include <string>

namespace kav {

/// The ids that `ModFunc::perform` carries out. The in-game screen offers it every id before its own.
namespace ModAction {

enum Id : int {
    HARVEST_BEANS = 3,
    ASK_FOR_BEANS = 4,
    GIVE_BEANS = 5,
    TRAIN_PET = 6,
    JIGGLE = 12,
    BEAN_MENU = 14,
    PET_MENU = 16,
    FEED_PET = 17,
    DODGE_BOSS = 23,
    AUTO_FLAG = 24,
    CHECK_LAG = 25,
    AUTO_REVIVE = 26,
    LOCK_MAP = 30,
    LOCK_ZONE = 31,
    BOSS_MENU = 32,
    AUTO_EAT = 35,
    ASK_EAT_PERCENTAGES = 36,
    GO_BACK = 38,
    RETURN_TO_ZONE = 39,
    AUTO_ATTACK = 42,
    AVOID_STRONG_MOBS = 43,
    HUNT_MOBS = 44, ///< Flips, or takes a bool.
    HUNT_MENU = 45,
    BOSS_NOTICES = 46,
    LINE_TO_BOSS = 47,
    HUNT_PLAYERS = 48, ///< Flips, or takes a bool.
    HUNT_KIND = 49,    ///< Takes a Mob.
    CLEAR_HUNT_LIST = 51,
    FOCUS_BOSS = 52,
    OTHER_MENU = 53,
    ASK_GAME_SPEED = 54,
    LOAD_SKILL_BAR = 57,
    MUSIC = 60,
    CLIMB_TERRAIN = 76,
    PLACE_AT_TARGET = 80,
    PICK_MENU = 89,
    AUTO_PICK = 90,
    PICK_ALL = 91,
    PICK_FAR = 92,
    CHOOSE_ACCOUNT = 102, ///< Takes an Account.
    DELETE_ACCOUNT = 103,
    ADD_AUTO_ITEM = 500, ///< Takes an Item.
    REMOVE_AUTO_ITEM = 501,
    TRAVEL_MENU = 883,
    POTENTIAL_MENU = 884,
    BAG_GRID = 885,
    SETS_MENU = 999900,
    WEAR_SET_1,
    WEAR_SET_2,
    SAVE_SET_1,
    SAVE_SET_2,
    CLEAR_SET_1,
    CLEAR_SET_2,
};

/// The state of the switch that an action flips.
bool isOn(Id id);
/// Opens the sub-menu of that id; false when it names none.
bool openSubMenu(int id);

inline std::string stateWord(bool isOn) {
    return isOn ? "Bật" : "Tắt";
}

} // namespace ModAction

} // namespace kav
