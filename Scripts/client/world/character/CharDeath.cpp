/*
 * Carries a character through dying, the reset flight and revival, using statusMe and the step
 * values cp1 to cp3. startDie and setResetPoint zero cp1 and store the target in cp2 and cp3; the
 * two update functions then take one flight step per call until it reports arrival, and switch to
 * A_DEAD or A_STAND. liveFromDead clears the three values and refills health.
 */
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharEffects.h"
#include "client/world/character/CharSteps.h"
#include "client/world/combat/SkillRules.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/screen/GameScr.h"

#include <cstdlib>

// Death and revival, and the reset to a point, which flies there as the dying do.
namespace kav {

namespace {

/// A hop, then a homing flight to (cp2, cp3); tells whether it has arrived.
bool flyToPoint(Char& c) {
    constexpr int HOP_STEPS = 7;
    c.cf = Pose::HURT;
    c.cx += (c.cp2 - c.cx) / 4;
    // While cp1 runs from 0 to 6 the height changes by -9, -8 and so on to -3, a hop of 42 pixels;
    // after that each step covers a quarter of what is left.
    c.cy += c.cp1 < HOP_STEPS ? c.cp1 - 9 : (c.cp3 - c.cy) / 4;
    ++c.cp1;
    // A whole-number quarter of 3 pixels or less is 0, so the flight would stall just short of its
    // target. The tolerance ends it there, and the exact point is set below.
    if (std::abs(c.cp2 - c.cx) > 3 || std::abs(c.cp3 - c.cy) > 9)
        return false;
    c.cx = c.cp2;
    c.cy = c.cp3;
    return true;
}

} // namespace

void updateCharDeadFly(Char& c) {
    breakStillness(c);
    if (!flyToPoint(c))
        return;
    c.statusMe = Char::A_DEAD;
    if (c.me) {
        GameScr::gI().resetButton();
        Service::gI().charMove();
    }
}

void updateResetPoint(Char& c) {
    // Repeated at each step, so that a walk or touch begun during the flight does not pull against
    // it.
    InfoDlg::gI().hide();
    GameCanvas::gI().clearAllPointerEvent();
    c.currentMovePoint = nullptr;
    if (!flyToPoint(c))
        return;
    c.cp3 = 0;
    c.statusMe = Char::A_STAND;
    Char::shared().ischangingMap = false;
    Service::gI().charMove();
}

void Char::setResetPoint(int x, int y) {
    InfoDlg::gI().hide();
    currentMovePoint = nullptr;
    // At equal height there is no flight, so updateResetPoint will not run for it and the flags
    // must be released here.
    if (cy == y) {
        cx = x;
        shared().ischangingMap = shared().isLockKey = false;
        return;
    }
    statusMe = A_RESETPOINT;
    cp1 = 0;
    cp2 = x;
    cp3 = y;
    if (me) {
        // reportLongMove measures from this point, so it has to be the target and not the start of
        // the flight.
        cxSend = x;
        cySend = y;
    }
}

void Char::startDie(int toX, int toY) {
    isMonkey = 0;
    conditions.isWaitMonkey = false;
    if (me) {
        // A killing hit is on its way, and starts the death when it lands.
        if (isDie)
            return;
        isLockMove = true;
        for (const Ref<Char> other : GameScr::gI().vCharInMap)
            other->killCharId = NOBODY;
        const GameCanvas& canvas = GameCanvas::gI();
        for (const Ref<Panel>& panel : {canvas.panel, canvas.panel2}) {
            if (panel)
                panel->cp = nullptr;
        }
    }
    endRise(*this);
    statusMe = A_DEADFLY;
    cp1 = 0;
    cp2 = static_cast<int16_t>(toX);
    cp3 = static_cast<int16_t>(toY);
    cHP = 0;
    isDie = hasPendingHit = false;
    testCharId = killCharId = NOBODY;
    dropSkill();
    if (me && selectedTemplate(*this) != SkillId::SELF_DESTRUCT)
        stopUseChargeSkill();
    cTypePk = PK_NORMAL;
}

void Char::waitToDie(int x, int y) {
    // Only stores the point; state and health stay as they are until startDie is called.
    wdx = x;
    wdy = y;
}

void Char::liveFromDead() {
    cp1 = cp2 = cp3 = 0;
    statusMe = A_STAND;
    cHP = cHPFull;
    cMP = cMPFull;
    // Has to read isDie before it is cleared below. The key lock is shared, so only the own
    // character may release it.
    if (me && isDie)
        shared().isLockKey = false;
    isDie = hasPendingHit = false;
    ServerEffect::addServerEffect(Spark::REVIVED, refOf(this), 2);
    if (!me)
        return;
    isLockMove = meDead = false;
    GameScr& screen = GameScr::gI();
    screen.center = nullptr;
    screen.isHaveSelectSkill = true;
}

} // namespace kav
