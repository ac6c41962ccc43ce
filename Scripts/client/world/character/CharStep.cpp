/*
 * Runs the whole per-step update of a character in a fixed order, with Char::update as the entry
 * point. Looks and pending hits are settled first, and then a series of checks may end the step
 * early when something else controls the character. If none does, the own character is steered and
 * reported to the server while others replay their moves, and updateState performs the motion.
 * updateAfterState comes last because it overrides the pose and state that the motion chose.
 */
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/mSystem.h"
#include "client/ui/Command.h"
#include "client/ui/Info.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharSteps.h"
#include "client/world/character/PetFollow.h"
#include "client/world/combat/Arrow.h"
#include "client/world/combat/PlayerDart.h"
#include "client/world/effects/Effect.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/ScreenActions.h"

#include <cstdlib>

namespace kav {

namespace {

constexpr int SEALING_STEPS = 151;
constexpr int HP_FLASH_STEPS = 20;
constexpr int NORMAL_HEIGHT = 32;
constexpr int GIANT_HEIGHT = 60;
constexpr int MAP_MARGIN = 10;
constexpr int REPORT_DISTANCE = 70;
constexpr int TELEPORT_ANSWER_MS = 5000;
constexpr Size MENU_BUTTON{60, 50};
constexpr int LABEL_HEIGHT = 18;

/// What the painters and others need of the looks, kept current whatever else the step skips.
void updateLooks(Char& c) {
    c.requestBagImages();
    if (c.isMonkey == 1 || c.isFusion)
        c.ch = GIANT_HEIGHT;
    else if (c.ch == GIANT_HEIGHT)
        c.ch = NORMAL_HEIGHT;
    // A pose without an entry in CharInfo falls back to the head offset of STAND.
    c.cH_new = c.cy - CharInfo[CharInfo.has(c.cf) ? c.cf : Pose::STAND].head.dy;
}

void expireTeleportSkill(Char& c) {
    if (c.telePortSkill && mSystem::currentTimeMillis() - c.telePortSkillSince >= TELEPORT_ANSWER_MS)
        c.telePortSkill = false;
}

void aimCamera(const Char& c) {
    if (!c.cmtoChar)
        return;
    GameScr& screen = GameScr::gI();
    screen.cmtoX = c.cx - screen.gW2;
    screen.cmtoY = c.cy - screen.gH23;
    if (!GameCanvas::gI().isTouchControl)
        screen.cmtoX += c.cdir * screen.gW6;
}

/// Sealed, hidden or swallowed.
bool isOutOfPlay(Char& c) {
    if (c.isVelbor) {
        c.cf = Pose::HURT;
        // The seal lifts on the 151st step, but that step is still skipped. Leaving the seal by
        // other means clears the count below.
        if (++c.countVelbor >= SEALING_STEPS)
            c.isVelbor = false;
        return true;
    }
    c.countVelbor = 0;
    // A held but visible character skips the rest of the step, so the camera has to be aimed here.
    if (c.isGorboHold && !c.isHide)
        aimCamera(c);
    return c.isHide || c.isGorboHold;
}

void dieWithoutHp(Char& c) {
    // Catches others whose health is gone without a death having started. The isDeadOrDying test
    // keeps a running death from being restarted.
    if (!c.me && c.cHP <= 0 && c.clanID != Char::CLAN_GORBO && !c.isDeadOrDying() && !dynamic_cast<Npc*>(&c))
        c.startDie(c.cx, c.cy);
}

void updateBars(Char& c) {
    // dHP stays put for 20 steps after a hit and then closes half the gap per step: from 100
    // towards 40 it goes 70, 55, 48, 44, 42, 41, 40. The minimum of 1 is needed because half of a
    // gap of 1 rounds to 0. A dHP below the real value jumps up to it at once.
    if (c.isInjureHp) {
        if (++c.twHp >= HP_FLASH_STEPS) {
            c.twHp = 0;
            c.isInjureHp = false;
        }
    } else {
        c.dHP = c.dHP > c.cHP ? c.dHP - std::max<int64_t>(1, (c.dHP - c.cHP) / 2) : c.cHP;
    }
    if (c.secondPower >= 1 && secondPassed(c.lastS))
        --c.secondPower;
}

/// Whatever takes the whole step for itself; tells whether something did.
bool updateTakeover(Char& c) {
    // The order sets the priority: a new skill even skips the title and fusion updates, and a
    // pending placement is applied before any standstill is looked at.
    if (c.isPaintNewSkill) {
        c.newSkill.UpdSkillPaint_NEW(c);
        return true;
    }
    if (!c.me && GameScr::gI().notPaint)
        return true;
    updateTitle(c);
    if (c.charFocus && c.charFocus->cy < 0)
        c.charFocus = nullptr;
    updateFusion(c);
    if (c.pendingPos) {
        applyPlacement(c);
        return true;
    }
    soundUpdate(c);
    if (updateStandstill(c))
        return true;
    if (!c.charge.isGathering())
        return false;
    c.charge.updateGathering(c);
    return true;
}

void placeMenuButton(Char& me) {
    const auto player = me.charFocus.lock();
    if (!GameCanvas::gI().isTouch || !player || player->charID < 0) {
        me.cmdMenu = nullptr;
        return;
    }
    if (!me.cmdMenu) {
        me.cmdMenu = makeRef<Command>("MENU", ScreenAction::PLAYER_MENU);
        me.cmdMenu->w = MENU_BUTTON.w;
        me.cmdMenu->h = MENU_BUTTON.h;
    }
    const GameScr& screen = GameScr::gI();
    // Turns map coordinates into screen coordinates, so this has to run on each step. With the
    // player at 300 and the camera at 200, the 60 wide button starts at 70 and is centred on the
    // player.
    me.cmdMenu->x = player->cx - screen.cmx - MENU_BUTTON.w / 2;
    me.cmdMenu->y = player->cy - player->ch - screen.cmy - LABEL_HEIGHT - MENU_BUTTON.h;
}

void updateAttachments(Char& c) {
    if (c.chatInfo)
        c.chatInfo->update();
    if (c.shadowLife > 0)
        --c.shadowLife;
    c.updateSkillPaint();
    if (c.mobMe)
        Mob::updateMobMe(c);
    if (const auto arrow = c.arr)
        arrow->update();
    if (const auto dart = c.dart)
        dart->update();
    updateEffect(c);
}

/// False when the own character has taken an exit.
bool steerOwn(Char& me) {
    if (me.charFocus && !GameScr::gI().vCharInMap.contains(me.charFocus.lock()))
        me.charFocus = nullptr;
    // Keeps the own character 10 pixels inside both side edges; being pushed back also ends its
    // run.
    const int inside = me.cx < MAP_MARGIN ? MAP_MARGIN : std::min(me.cx, TileMap::gI().pxw - MAP_MARGIN);
    if (inside != me.cx) {
        me.cx = inside;
        me.cvx = 0;
    }
    if (!ModFunc::GI().khoamap && takeExit(me))
        return false;
    // Adds both axes, so 50 across and 20 up reach the limit of 70. Falls and points below the
    // last reported height are left out here, and landing sends its own report.
    const int moved = std::abs(me.cx - me.cxSend) + std::abs(me.cy - me.cySend);
    if (me.statusMe != Char::A_FALL && moved >= REPORT_DISTANCE && me.cy <= me.cySend)
        Service::gI().charMove();
    if (me.isLockMove)
        me.currentMovePoint = nullptr;
    updateWalk(me);
    me.searchFocus();
    return true;
}

/// A name that would overlap a neighbour's is not drawn.
void checkHideCharName(Char& c) {
    if (c.charID < 0 || !every(20))
        return;
    const GameScr& screen = GameScr::gI();
    const auto crowdsAsPlayer = [&](const Char& other) {
        const int apart = std::abs(other.cx - c.cx);
        const int higher = c.cy - other.cy;
        // At equal height both characters hide their names when less than 35 pixels apart.
        // Otherwise the lower one gives way, if the other is at most 31 pixels higher and 23 to
        // the side.
        return &other != &c && (higher == 0 ? apart < 35 : higher > 0 && higher <= 31 && apart <= 23);
    };
    const auto crowdsAsNpc = [&](const Char& npc) {
        return &npc != &c && npc.cy == c.cy && std::abs(npc.cx - c.cx) <= 23;
    };
    c.paintName = !screen.vCharInMap.find(crowdsAsPlayer) && !screen.vNpc.find(crowdsAsNpc);
}

void updateAfterState(Char& c) {
    // Runs after the motion state, which has already chosen a pose that HURT must replace.
    if (c.isInjure > 0) {
        c.cf = Pose::HURT;
        --c.isInjure;
    }
    if (c.wdx != 0 || c.wdy != 0) {
        c.startDie(c.wdx, c.wdy);
        c.wdx = c.wdy = 0;
    }
    updateFastMove(c);
    // fy builds up while wobbling in flight and would leave the character drawn off its place
    // afterwards.
    if (c.statusMe != Char::A_FLY)
        c.fy = 0;
    c.charge.updateRecovery(c);
    updateRise(c);
    c.mount.update(c);
    for (const Ref<Effect> effect : c.vEffChar)
        effect->update();
    c.adornments.updateEye(c);
    c.fHead = (c.fHead + 1) % 10001;
}

} // namespace

bool every(int ticks) {
    return gameTick() % ticks == 0;
}

bool secondPassed(int64_t& since) {
    const int64_t now = mSystem::currentTimeMillis();
    if (now - since < 1000)
        return false;
    // The next second counts from now, so a long gap yields one true and not several.
    since = now;
    return true;
}

void Char::update() {
    // Comes before every early return, because others read the height and head position even of a
    // character that skips its step.
    updateLooks(*this);
    settleKillingHit(*this);
    expireTeleportSkill(*this);
    if (isOutOfPlay(*this))
        return;

    UpdateSkill(*this);
    if (petFollow) {
        if (every(3))
            petFollow->follow(*this);
        petFollow->update();
    }
    dieWithoutHp(*this);
    updateBars(*this);
    if (updateTakeover(*this))
        return;

    if (me)
        placeMenuButton(*this);
    if (isShadown)
        updateShadown();
    if (isTeleport)
        return;
    updateAttachments(*this);
    if (updateRestraint(*this))
        return;
    if (cHP >= 1)
        updateBuffs(*this);
    // Uses the position left by the previous step, as the motion follows further down.
    aimCamera(*this);
    tick = (tick + 1) % 100;

    if (!me) {
        checkHideCharName(*this);
        // A queued move is taken up when the last one has ended, which the motion states signal
        // through stop().
        if (isStandingOrIdle())
            replayMoves(*this);
    } else if (!steerOwn(*this)) {
        // An exit was taken, so the motion must not run on.
        return;
    }
    updateState(*this);
    updateAfterState(*this);
}

} // namespace kav
