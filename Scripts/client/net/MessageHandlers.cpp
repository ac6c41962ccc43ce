/*
 * Wires the listed areas' message handlers into the controller it is given. The macro turns one
 * name into a declaration and a call, so an area needs no header of its own here. The declarations
 * stand inside a function of namespace `kav`, so an area's function must be defined in that
 * namespace, with external linkage and a single `Controller&` parameter. A listed name without
 * such a definition fails at link time, while an area left off the list still compiles and is
 * simply not registered here.
 */
#include "client/net/Controller.h"

// Each area handles its own messages, in a source beside what they change. This is the list of them all.
#define KAV_REGISTER(registerArea)                                                                                     \
    void registerArea(Controller&);                                                                                    \
    registerArea(controller)

namespace kav {

// Each line below expands to two statements that use the name `controller`, so this parameter
// can't be renamed without the macro.
void registerMessageHandlers(Controller& controller) {
    // net/
    KAV_REGISTER(registerGeneralMessages);
    KAV_REGISTER(registerGameDataMessages);
    KAV_REGISTER(registerResourceMessages);

    // login/
    KAV_REGISTER(registerLoginMessages);

    // ui/
    KAV_REGISTER(registerMenuMessages);
    KAV_REGISTER(registerDialogMessages);
    KAV_REGISTER(registerNoticeMessages);

    // ui/panel/
    KAV_REGISTER(registerAchievementMessages);
    KAV_REGISTER(registerClanMessages);
    KAV_REGISTER(registerCombineMessages);
    KAV_REGISTER(registerContactMessages);
    KAV_REGISTER(registerGameInfoMessages);
    KAV_REGISTER(registerIntrinsicMessages);
    KAV_REGISTER(registerPetMessages);
    KAV_REGISTER(registerPlayerMenuMessages);
    KAV_REGISTER(registerRankingMessages);
    KAV_REGISTER(registerSaleMessages);
    KAV_REGISTER(registerShopMessages);
    KAV_REGISTER(registerTradeMessages);
    KAV_REGISTER(registerTravelListMessages);

    // world/map/, world/screen/
    KAV_REGISTER(registerMapMessages);
    KAV_REGISTER(registerScreenMessages);

    // world/character/, world/combat/
    KAV_REGISTER(registerPresenceMessages);
    KAV_REGISTER(registerOwnValueMessages);
    KAV_REGISTER(registerCharValueMessages);
    KAV_REGISTER(registerTaskMessages);
    KAV_REGISTER(registerConditionMessages);
    KAV_REGISTER(registerAttackMessages);
    KAV_REGISTER(registerSkillListMessages);
    KAV_REGISTER(registerUntargetedSkillMessages);
    KAV_REGISTER(registerFocusMessages);

    // world/monsters/, world/items/, world/effects/, world/side/
    KAV_REGISTER(registerMonsterMessages);
    KAV_REGISTER(registerBossMessages);
    KAV_REGISTER(registerNpcMessages);
    KAV_REGISTER(registerItemMessages);
    KAV_REGISTER(registerEffectMessages);
    KAV_REGISTER(registerSideScreenMessages);

    // Mod/
}

} // namespace kav
