#pragma once

#include "client/ui/ActionParam.h"

namespace kav {

/// The ids of the commands that the panel listens to. Each parameter says whom or what the player chose.
namespace PanelAction {
enum : int {
    CLOSE_PANEL = 1003,
    CLOSE_MENU = 8000,
    SAY_NO = 4005,
    CANCEL = 4007,
    SWITCH_WINDOW_SIZE = 170391,

    // With an ItemSlot
    TAKE_FROM_BOX = 1000,
    STORE_FROM_BAG = 1001,
    STORE_FROM_BODY = 1002,
    WEAR = 2000,
    USE = 2001,
    TAKE_OFF = 2002,
    DISCARD = 2003,
    GIVE_TO_PET = 2005,
    TAKE_FROM_PET = 2006,
    TAKE_FROM_PET2 = 2008,
    USE_FROM_BOX = 2010,
    DISCARD_FROM_BOX = 2011,
    SELL = 3002,
    TOGGLE_SET1 = 3142,
    TOGGLE_SET2 = 3143,
    ADD_TO_COMBINE = 6000,
    OFFER = 7000,

    // With an ItemObject
    CONFIRM_ITEM = 2004,
    CONFIRM_SALE = 3003,

    // With an Item
    BUY_FOR_GOLD = 3000,
    BUY_FOR_GEMS = 3001,
    LEARN = 3004,
    BUY_FOR_SPECIAL = 3005,
    REMOVE_FROM_COMBINE = 6001,
    ASK_STARS = 8010,
    CONSIGN_FOR_GOLD = 10012,
    CONSIGN_FOR_GEMS = 10013,
    WITHDRAW_CONSIGNMENT = 10014,
    COLLECT_PROCEEDS = 10015,
    BUY_CONSIGNED_FOR_GOLD = 10016,
    BUY_CONSIGNED_FOR_GEMS = 10017,
    PROMOTE_CONSIGNMENT = 10018,

    // With a Consignment
    CONFIRM_GEM_PRICE = 11000,
    CONFIRM_GEM_PRICE_OF_STACK = 11001,
    REFUSE_GEM_PRICE = 11002,

    // With a ShopRow
    TAKE_ROW = 30001,
    DELETE_ROW = 30002,
    TAKE_ALL_ROWS = 30003,

    CONFIRM_TRADE = 7002,

    // With the id of a clan, a member or a character
    JOIN_CLAN = 4000,
    VIEW_MEMBERS = 4001,
    MAKE_LEADER = 5001,
    MAKE_CO_LEADER = 5002,
    DEMOTE = 5003,
    EXPEL = 5004,
    REMOVE_FRIEND = 8002,
    ADD_FRIEND = 8003,
    TELEPORT = 8004,
    CHALLENGE = 9999,
    REVENGE = 10000,
    REMOVE_ENEMY = 10001,

    PRIVATE_CHAT = 8001, ///< With a Char.

    // With the stat's row
    RAISE_BY_1 = 9000,
    RAISE_BY_10 = 9006,
    RAISE_BY_100 = 9007,

    UPGRADE_SKILL = 9002, ///< With a Skill.
    MAKE_SHORTCUT = 9003, ///< With a SkillTemplate.
    LEARN_SKILL = 9004,   ///< With a Skill.
    ASK_INTRINSIC = 8011, ///< With the intrinsic's text.

    CHANGE_FLAG = 10030, ///< With the flag's row.
    KEEP_FLAG = 10031,
};
} // namespace PanelAction

// Each topic carries out its own ids, beside the view that offers them, and ignores the others.
void performAccountAction(int idAction, const ActionParam& p);
void performClanAction(int idAction, const ActionParam& p);
void performCombineAction(int idAction, const ActionParam& p);
void performConsignmentAction(int idAction, const ActionParam& p);
void performContactAction(int idAction, const ActionParam& p);
void performFlagAction(int idAction, const ActionParam& p);
void performIntrinsicAction(int idAction, const ActionParam& p);
void performItemAction(int idAction, const ActionParam& p);
void performOptionAction(int idAction, const ActionParam& p);
void performRankingAction(int idAction, const ActionParam& p);
void performShopAction(int idAction, const ActionParam& p);
void performSkillAction(int idAction, const ActionParam& p);
void performTradeAction(int idAction, const ActionParam& p);

} // namespace kav
