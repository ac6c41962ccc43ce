/*
 * Runs small repeated tasks for the current client, each behind a setting in `ModFunc` and a timer
 * of its own. The timer is tested after the setting, so a task that is off leaves its timer alone.
 */
#include "client/Mod/Chores.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/Play.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/Input.h"
#include "client/net/Service.h"
#include "client/net/Session.h"
#include "client/platform/Client.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"
#include "client/world/side/CrackBallScr.h"

namespace kav {
namespace {

constexpr int WHEEL_MAP = 45;
constexpr int WHEEL_NPC = 19;
constexpr int64_t GOLD_KEPT_FROM_WHEEL = 200'000'000;
constexpr int WHEEL_SPIN = 2;
constexpr int BALLS_PER_SPIN = 7;

} // namespace

Chores& Chores::gI() {
    return perClient<Chores>();
}

void Chores::refreshZones() {
    if (ModFunc::GI().isUpdateZones && !TileMap::gI().isOfflineMap() && zones_.take(1000))
        Service::gI().openUIZone();
}

void Chores::revive() {
    const auto& hub = ModFunc::GI();
    // Either setting is enough, and both share one timer. It is taken before the check for death,
    // so revival may follow up to a second later.
    if (!(hub.autoWakeUp || hub.autoHoiSinh) || !revive_.take(1000))
        return;
    if (const auto me = Char::myCharz(); Play::IsMyCharDie() || me->meDead || me->isDie)
        Service::gI().wakeUpFromDead();
}

void Chores::watchConnection() {
    auto& hub = ModFunc::GI();
    auto& canvas = GameCanvas::gI();
    // The countdown stands last, so it drops only when the other tests pass: at most once a
    // second, and only on the game screen.
    if (!hub.isCheckLag || !lag_.take(1000) || !canvas.isCurrent<GameScr>() || --hub.currentCheckLag > 0)
        return;
    Session_ME::gI().close();
    Session_ME2::gI().close();
    canvas.onDisconnected(true);
    // Refilled so that the next countdown starts from the full allowance.
    hub.currentCheckLag = ModFunc::SILENT_SECONDS_ALLOWED;
}

void Chores::jiggle() {
    if (!ModFunc::GI().isKOK || !jiggle_.take(500))
        return;
    const auto me = Char::myCharz();
    if (me->charge.isCharge || me->charge.isGathering() || Play::IsMyCharDie())
        return;
    // One step up and one back, each sent to the server, leave the character where it stood.
    for (const int step : {-1, 1}) {
        me->cy += step;
        Service::gI().charMove();
    }
}

void Chores::spinWheel() {
    auto& hub = ModFunc::GI();
    if (!hub.isAutoVQMM || !wheel_.take(1000) || TileMap::gI().mapID != WHEEL_MAP)
        return;
    auto& service = Service::gI();
    if (!GameCanvas::gI().isCurrent<CrackBallScr>()) {
        // This call only asks for the wheel through the menu; spinning waits for a later call that
        // finds its screen open.
        service.openMenu(WHEEL_NPC);
        service.confirmMenu(WHEEL_NPC, 2);
        service.confirmMenu(WHEEL_NPC, 0);
    } else if (Input::gI().isHeld(PolledKey::Q) || Char::myCharz()->xu <= GOLD_KEPT_FROM_WHEEL) {
        // Tested before a spin is sent, so exactly 200,000,000 already stops it. Q is read about
        // once a second and has to be held.
        Play::notify("Đã tắt Auto VQMM (2)");
        hub.isAutoVQMM = false;
    } else {
        service.openMenu(WHEEL_NPC);
        service.SendCrackBall(WHEEL_SPIN, BALLS_PER_SPIN);
    }
}

} // namespace kav
