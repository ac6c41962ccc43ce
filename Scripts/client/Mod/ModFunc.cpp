/*
 * Drives the automation from the game's update hooks. On each update of the in-game screen the
 * hub's steps run, then travel, then the hunt, each wrapped in its own `guarded` call. The steps
 * share the switches kept in `ModFunc`, while the work is done by the singletons they call. Two
 * further hooks end running jobs: one on the stop controls, one on the return to the login screen.
 */
#include "client/Mod/ModFunc.h"

#include "client/Mod/AutoEat.h"
#include "client/Mod/AutoPoint.h"
#include "client/Mod/AutoUse.h"
#include "client/Mod/Chores.h"
#include "client/Mod/Crystallisation.h"
#include "client/Mod/EquipmentSets.h"
#include "client/Mod/IntrinsicReroll.h"
#include "client/Mod/PickMob/PickMob.h"
#include "client/Mod/PickMob/PickMobController.h"
#include "client/Mod/Play.h"
#include "client/Mod/ScreenButtons.h"
#include "client/Mod/VerifiedTicker.h"
#include "client/Mod/XMAP/AutoXmap.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"
#include "engine/Engine.h"

namespace kav {
namespace {

constexpr int HINT_PERIOD_TICKS = 1200;
// Both ends belong to the range: 85 and 91 count, 84 and 92 do not.
constexpr int FIRST_BLACK_STAR_MAP = 85, LAST_BLACK_STAR_MAP = 91;

} // namespace

ModFunc& ModFunc::GI() {
    return perClient<ModFunc>();
}

// Once a map has been entered, the hub's steps run twice in an update, before and after travel. A
// step added to `Update` must therefore bear two calls in the same tick.
void ModFunc::updateInGame() {
    auto& travel = AutoXmap::gI();
    guarded("automation", [&] { Update(); });
    if (canUpdate) {
        guarded("travel", [&] { travel.Update(); });
        guarded("automation", [&] { Update(); });
    }
    // Read after travel has had its turn, so the hunt can resume in the same update in which a
    // journey ends.
    if (!travel.IsXmapRunning)
        guarded("hunt", [] { PickMobController::gI().Update(); });
}

void ModFunc::Update() {
    auto& chores = Chores::gI();
    ScreenButtons::gI().UpdateTouch();
    chores.askClanForBeans();
    chores.giveBeansToClan();
    AutoPoint::getInstance().Update();
    AutoEat::gI().AutoEatPea();
    showHintOnce();
    chores.askForPet();
    chores.feedPet();
    Crystallisation::gI().refreshItem();
    AutoUse::gI().UseItemAuto();
    chores.refreshZones();
    chores.spinWheel();
    chores.revive();
    chores.harvestBeans();
    chores.watchConnection();
    chores.jiggle();
    chores.keepFlag();
    chores.dodgeBoss();
    chores.focusBoss();
    chores.attackFocus();
    VerifiedTicker::gI().UpdateNotifTichXanh();
}

void ModFunc::showHintOnce() {
    // Holds only on ticks that divide by 1200, such as 1200 or 2400, so the hint can be some time
    // in coming. Clearing the flag also keeps the second pass of the same tick from repeating it.
    if (thongBao && GameCanvas::gI().gameTick % HINT_PERIOD_TICKS == 0) {
        thongBao = false;
        GameScr::gI().chatVip(std::string(thongbaoVIPne));
    }
}

void ModFunc::updateStopControls() {
    // Comes before the key test, because the button has to work without the key.
    Crystallisation::gI().UpdateAutoPhaLeStopButtonTouch();
    if (!Play::isStopKeyPressed())
        return;
    IntrinsicReroll::gI().stop();
    // The journey hears its own notice, and ends.
    if (AutoXmap::gI().IsXmapRunning)
        Play::notify("Đã hủy Xmap");
}

void ModFunc::onReturnToLogin() {
    Crystallisation::gI().switchOff();
    IntrinsicReroll::gI().stop();
    isAutoVQMM = false;
    PickMob::gI().cancelGoBack();
    EquipmentSets::gI().stopWearing();
    Chores::gI().forgetPet();
}

bool ModFunc::MapBKQ() {
    const int map = TileMap::gI().mapID;
    return map >= FIRST_BLACK_STAR_MAP && map <= LAST_BLACK_STAR_MAP;
}

void ModFunc::Log(std::string_view text) const {
    if (isDebugEnable)
        Client::current().engine().log().info(text);
}

} // namespace kav
