/*
 * Advances a character by one step of its motion: updateState picks a handler from statusMe, and a
 * handler changes state by writing statusMe, which takes effect on the next step. Handlers move cx
 * and cy by the signed speeds cvx and cvy, with y growing downwards, and then test walls, ceiling
 * and ground. The counters cp1 to cp3 mean something different in each state, so a transition has
 * to clear the ones the next state relies on. The own character reports its position to the
 * server, while other characters follow currentMovePoint and end a move through stop().
 */
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/SoundMn.h"
#include "client/platform/mSystem.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharEffects.h"
#include "client/world/character/CharSteps.h"
#include "client/world/character/Dust.h"
#include "client/world/effects/EffectFeet.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

#include <cstdlib>

namespace kav {

namespace {

constexpr int TILE = TileMap::size;
constexpr int TERMINAL_SPEED = 8;
constexpr int IDLE_STEPS_BEFORE_DROP = 51;
constexpr int PACING_MAP = 50;
constexpr int RISE_HEIGHT = 240;

bool has(int x, int y, int type) {
    return TileMap::gI().tileTypeAt(x, y, type);
}

int towardsZero(int speed) {
    return speed > 0 ? speed - 1 : speed < 0 ? speed + 1 : 0;
}

// Doubles the pace of other characters with isMonkey 1. The own character gets 1 whatever its
// form.
int speedFactor(const Char& c) {
    return !c.me && c.isMonkey == 1 ? 2 : 1;
}

void report() {
    Service::gI().charMove();
}

// stop() has to come first, because it writes A_NOTHING into statusMe and would overwrite A_STAND.
void stand(Char& c) {
    c.stop();
    c.statusMe = Char::A_STAND;
}

// cp1 runs from 0 to 30, a cycle of 31 steps. Values 5 to 14 and 20 to 29 show BREATHE, the rest
// STAND.
void breathe(Char& c) {
    c.cp1 = c.cp1 >= 30 ? 0 : c.cp1 + 1;
    c.cf = c.cp1 % 15 > 4 ? Pose::BREATHE : Pose::STAND;
}

// The 51st idle step in a row forgets the move target. stop() also clears cp3, so a new stop
// restarts the count.
void countIdleSteps(Char& other) {
    if (++other.cp3 >= IDLE_STEPS_BEFORE_DROP) {
        other.cp3 = 0;
        other.currentMovePoint = nullptr;
    }
}

// The body covers cx - chw up to cx + chw - 1, so both probes look at the first pixel outside it.
// A character that merely touches a wall already counts as blocked.
bool isWallAheadAt(const Char& c, int y) {
    return c.cdir == 1 ? has(c.cx + c.chw, y, TileMap::T_LEFT) : has(c.cx - c.chw - 1, y, TileMap::T_RIGHT);
}

// Puts the body flush against the near edge of the wall tile. Call it after a wall was found on
// the cdir side, as it snaps to the tile grid without looking at the tile type.
void stopAtWall(Char& c) {
    c.cvx = 0;
    c.cx = c.cdir == 1 ? TileMap::tileXofPixel(c.cx + c.chw) - c.chw
                       : TileMap::tileXofPixel(c.cx - c.chw - 1) + TILE + c.chw;
}

/// In the air, a wall only pushes back whoever is not yet halfway into it.
void pushOffAirWall(Char& c) {
    const int side = c.cx + c.cdir * c.chw;
    const int edge = TileMap::tileXofPixel(side);
    if (c.cdir == 1 && has(side, c.cy - 1, TileMap::T_LEFT) && c.cx <= edge + TILE / 2) {
        c.cx = edge - c.chw;
        c.cvx = 0;
    } else if (c.cdir != 1 && has(side, c.cy - 1, TileMap::T_RIGHT) && c.cx >= edge + TILE / 2) {
        c.cx = edge + TILE + c.chw;
        c.cvx = 0;
    }
}

/// Keeps another player from overshooting the x of its move.
void cutSpeedToTarget(Char& c) {
    if (c.me || !c.currentMovePoint)
        return;
    const int left = c.currentMovePoint->xEnd - c.cx;
    // The step's move is already done when this runs, so the result limits the next one. With 5
    // pixels left, a speed of 8 becomes 5 and a speed of 3 stays; a speed of -3 points the wrong
    // way and becomes 5, which covers the whole rest at once.
    if (left > 0)
        c.cvx = c.cvx < 0 ? left : std::min(c.cvx, left);
    else if (left < 0)
        c.cvx = c.cvx > 0 ? left : std::max(c.cvx, left);
    else
        c.cvx = 0;
}

/// The plank under the feet sags, and its neighbours spring back.
void updateCharInBridge(const Char& c) {
    if (GameCanvas::gI().lowGraphic)
        return;
    TileMap& map = TileMap::gI();
    // The type is set on two heights, just below the feet and 2 pixels above them, and both have
    // to be cleared again when the walker has moved to the next plank.
    if (has(c.cx, c.cy + 1, TileMap::T_BRIDGE)) {
        map.setTileTypeAtPixel(c.cx, c.cy + 1, TileMap::T_DOWN1PIXEL);
        map.setTileTypeAtPixel(c.cx, c.cy - 2, TileMap::T_DOWN1PIXEL);
    }
    for (const int x : {c.cx - TILE, c.cx + TILE}) {
        if (has(x, c.cy + 1, TileMap::T_DOWN1PIXEL)) {
            map.killTileTypeAt(x, c.cy + 1, TileMap::T_DOWN1PIXEL);
            map.killTileTypeAt(x, c.cy - 2, TileMap::T_DOWN1PIXEL);
        }
    }
}

void makeCompanionPace(const Char& me) {
    const auto companion = GameScr::gI().vCharInMap.elementAt(0);
    if (!companion)
        return;
    // The mark lies 45 pixels to one side of the own character. Once the companion is within 10
    // pixels of it, changePos flips and the next step aims at the other side.
    const int mark = me.cx + (companion->changePos ? 45 : -45);
    if (companion->statusMe != Char::A_RUN)
        companion->moveTo(mark, me.cy, 0);
    companion->lastUpdateTime = mSystem::currentTimeMillis();
    if (std::abs(companion->cx - mark) <= 10)
        companion->changePos = !companion->changePos;
    if (every(100))
        companion->addInfo("Cắc cùm cum");
}

void updateCharStand(Char& c) {
    c.isAttack = c.isAttFly = false;
    breathe(c);
    c.cvx = c.cvy = 0;
    updateCharInBridge(c);
    if (!c.me)
        countIdleSteps(c);
    Adornments::updateSuperEff(c);
    if (c.me && TileMap::gI().mapID == PACING_MAP)
        makeCompanionPace(c);
}

void playRunSound(const Char& c) {
    if (!isColumnInView(c.cx))
        return;
    const bool isNear = c.me || std::abs(c.cx - Char::myCharz()->cx) <= 50;
    if (c.isMonkey != 0)
        SoundMn::gI().monkeyRun();
    else
        SoundMn::gI().charRun(isNear ? 0.1F : 0.05F);
}

void leaveTracks(Char& me) {
    Dust::gI().startDust(me.cdir, me.cx - 8 * me.cdir, me.cy);
    updateCharInBridge(me);
    Dust::gI().addDustEff(Dust::RUNNING, me.position());
    // Prints are spaced by distance and not by time: lastFeetX keeps the x of the last one, and
    // isCF alternates from print to print.
    if (std::abs(me.cx - me.lastFeetX) < EffectFeet::footstepDistance)
        return;
    me.lastFeetX = me.cx;
    EffectFeet::addFeet(me.cx - 12 * me.cdir, me.cy + 16, facingTransform(me.cdir), EffectFeet::footstepDuration,
                        me.isCF);
    me.isCF = !me.isCF;
}

void finishOwnRunStep(Char& me) {
    // The move has already been made, so a runner that entered a wall is set back before its speed
    // fades by one per step.
    if (isWallAhead(me))
        stopAtWall(me);
    me.cvx = towardsZero(me.cvx);
    if (me.cvx == 0) {
        if (me.cx != me.cxSend)
            report();
        me.statusMe = Char::A_STAND;
        me.cBonusSpeed = 0;
    }
    // Checked after the halt above, so that a runner who stops just past a ledge falls instead of
    // standing in the air. The fixed speed of 3 carries it clear of the edge.
    if (!me.isOnGround()) {
        report();
        me.cf = Pose::JUMP;
        me.delayFall = 0;
        me.statusMe = Char::A_FALL;
        me.cvx = 3 * me.cdir;
        me.cp2 = 0;
    }
    leaveTracks(me);
}

void updateCharRun(Char& c) {
    playRunSound(c);
    c.ty = 0;
    breakStillness(c);
    const auto distanceLeft = [&c] { return c.currentMovePoint ? std::abs(c.cx - c.currentMovePoint->xEnd) : 0; };
    const int before = distanceLeft();
    // Each running pose lasts two steps, and the bonus speed ends with each full cycle.
    if (++c.cp1 >= 2 * Pose::RUN_FRAMES) {
        c.cp1 = 0;
        c.cBonusSpeed = 0;
    }
    c.cf = Pose::RUN + c.cp1 / 2;
    const int stride = c.cvx * speedFactor(c);
    // Flowing water halves the stride. The shift rounds down, so 5 becomes 2 and -5 becomes -3.
    c.cx += has(c.cx, c.cy - 1, TileMap::T_WATERFLOW) ? stride >> 1 : stride;

    // Another runner stops once its distance grows, which means it has passed its target. With the
    // target at 100 and a stride of 5, going from 97 to 102 shrinks the distance from 3 to 2, and
    // the step to 107 raises it to 7 and stops the run. Without a target both distances are 0 and
    // this test stays false.
    if (c.me)
        finishOwnRunStep(c);
    else if (isWallAhead(c) || !c.isOnGround() || distanceLeft() > before)
        c.stop();
}

void bumpCeiling(Char& c) {
    // Ends a rise first; otherwise updateRise would set A_JUMP again in the same step and the keys
    // would stay locked.
    endRise(c);
    c.statusMe = Char::A_FALL;
    c.cvy = 1;
    c.cp1 = c.cp2 = 0;
    c.delayFall = 0;
    c.cy = TileMap::tileYofPixel(std::max(c.cy, 0) + 25);
    if (c.me)
        GameCanvas::gI().clearKeyHold();
}

void updateCharJump(Char& c) {
    c.mount.setMountIsStart(c);
    c.ty = 0;
    breakStillness(c);
    Dust::gI().addDustEff(Dust::TAKE_OFF, c.position());
    c.cx += c.cvx;
    c.cy += c.cvy;
    // Upward speed fades by one per step and stops at 0, the top of the jump. Starting from -8 the
    // character climbs 8, 7 and so on down to 1, which is 36 pixels in 8 steps.
    c.cvy = std::min(c.cvy + 1, 0);
    if (c.cy <= 0) {
        c.cy = c.cvy = 0;
        endRise(c);
    }
    cutSpeedToTarget(c);
    pushOffAirWall(c);
    // At the top, the own character and an isAttFly one pass into A_FLY for a short glide, while
    // others stop and become free for their next move.
    if (c.cvy == 0) {
        if (c.me || c.isAttFly)
            c.setCharFallFromJump();
        else
            c.stop();
    }
    if (c.me && takeExit(c))
        return;
    // Comes after the change at the top, so a bumped head overrides the glide with a fall.
    if (hitsCeiling(c))
        bumpCeiling(c);
    if (c.cp3 < 0)
        ++c.cp3;
    c.cf = Pose::JUMP;
    if (!c.me && c.currentMovePoint && c.cy < c.currentMovePoint->yEnd)
        c.stop();
}

void land(Char& c) {
    // The landing test looks 3 pixels below the feet, so the same offset is used here to find the
    // tile whose top the feet are set on.
    c.cy = TileMap::tileYofPixel(c.cy + 3);
    raiseLandingDust(c);
    if (c.me) {
        c.cyStartFall = 0;
        stand(c);
        SoundMn::gI().charFall();
        report();
    } else {
        c.stop();
        c.cf = Pose::STAND;
    }
}

void updateCharFall(Char& c) {
    // While someone holds the character, it hangs where it is and its fall speed is kept.
    if (c.conditions.holder)
        return;
    c.ty = 0;
    // The bottom of the map acts as a floor, even where no ground tile exists.
    if (c.cy + 4 >= TileMap::gI().pxh) {
        c.statusMe = Char::A_STAND;
        if (c.me)
            SoundMn::gI().charFall();
        c.cvx = c.cvy = c.cp3 = 0;
        return;
    }
    if (c.cy % TILE == 0 && c.isOnGround()) {
        c.delayFall = 0;
        if (c.me) {
            report();
            stand(c);
            return;
        }
        c.stop();
        c.cf = Pose::STAND;
        raiseLandingDust(c);
    }
    // Hovers before the real fall. In every ten steps six go up and four go down, so a delay of 40
    // lifts the character by 8 pixels in all before it drops.
    if (c.delayFall > 0) {
        c.cy += --c.delayFall % 10 < 6 ? -1 : 1;
        return;
    }

    c.cx += c.cvx;
    cutSpeedToTarget(c);
    c.cvy = std::min(c.cvy + 1, TERMINAL_SPEED);
    // While a skillPaintRandomPaint is set, the height is held but the fall speed keeps building.
    if (!c.skillPaintRandomPaint)
        c.cy += c.cvy;
    pushOffAirWall(c);
    // A fall that began below the top of a tile passes through it instead of snapping up onto it.
    // A cyStartFall of 0 means that no start was recorded, and then any ground will do.
    const bool fellFromAbove = c.cyStartFall == 0 || c.cyStartFall <= TileMap::tileYofPixel(c.cy + 3);
    // At 4 pixels a step or more the feet can skip the exact tile edge, so ground is looked for
    // slightly ahead. Slower falls rely on the cy % TILE test at the start of the next step.
    if (c.cvy >= 4 && fellFromAbove && isGround(c.cx, c.cy + 3)) {
        land(c);
        return;
    }
    c.cf = !c.me && isGround(c.cx, c.cy + 1) ? Pose::STAND : Pose::FALL;
    if (!c.me && c.currentMovePoint && c.cy > c.currentMovePoint->yEnd)
        c.stop();
}

void updateCharNothing(Char& c) {
    if (c.isInjure <= 0) {
        c.cf = Pose::STAND;
    } else if (c.statusBeforeNothing == Char::A_FLY) {
        c.cx += c.cvx;
    } else if (c.cf <= Pose::BREATHE) {
        c.cp1 = c.cp1 >= 10 ? 0 : c.cp1 + 1;
        c.cf = c.cp1 < 7 ? Pose::BREATHE : Pose::STAND;
    }
    const bool isSupported = isGround(c.cx, c.cy + 1);
    // JUMP and FALL poses are left alone here, so a character in one of them may hang unsupported
    // without entering A_FALL.
    if (c.cf != Pose::JUMP && c.cf != Pose::FALL && !isSupported) {
        c.cvx = c.cvy = 0;
        c.statusMe = Char::A_FALL;
        c.cf = Pose::JUMP;
    }
    if (c.me)
        return;
    // After ten idle steps an unsupported character also sinks by 5 pixels a step, whatever its
    // pose.
    if (c.cp3 >= 10) {
        if (isSupported)
            c.cf = Pose::STAND;
        else
            c.cy += 5;
    }
    countIdleSteps(c);
}

void updateCharAutoJump(Char& c) {
    breakStillness(c);
    // In this state cvx is a plain amount and cdir gives the direction, as set up by setAutoJump.
    // Other states keep the sign in cvx itself.
    c.cx += c.cdir * c.cvx;
    // The speed is read before it is raised. From -10 to -1 that makes ten steps and a climb of 55
    // pixels, after which the first queued move is turned into a fall.
    const int speed = c.cvyJump++;
    c.cy += speed;
    c.cf = c.cp1 == 0 ? Pose::JUMP : Pose::HURT;
    // The last four steps are a somersault.
    if (speed >= -4 && speed <= -1)
        c.cf = Pose::FALL + speed;
    if (speed != -1)
        return;
    c.statusMe = Char::A_NOTHING;
    c.cp1 = c.cp3 = 0;
    c.cvy = 1;
    if (const auto next = c.vMovePoints.elementAt(0))
        next->status = MovePoint::FALL;
}

void checkDelayFallIfTooHigh(Char& c) {
    const int lastRow = (TileMap::gI().tmh - 1) * TILE;
    // Probes six heights, from the feet to five tiles below. Finding ground or passing the last
    // row returns early, so the hover is granted to those high above ground.
    for (int y = c.cy; y <= c.cy + 5 * TILE; y += TILE) {
        if (isGround(c.cx, y) || y > lastRow)
            return;
    }
    c.delayFall = 40;
}

void trimOwnFlight(Char& me) {
    if (std::abs(me.cvx) > 4)
        return;
    // A slow flight without a target may not climb: a negative cvy becomes 0.
    if (!me.currentMovePoint) {
        me.cvy = std::clamp(me.cvy, 0, 16);
        me.cf = Pose::JUMP;
        return;
    }
    const int dx = std::abs(me.cx - me.currentMovePoint->xEnd);
    const int dy = std::abs(me.cy - me.currentMovePoint->yEnd);
    // With dx 60, a dy of 5 is shallow because 60 exceeds 50, and a dy of 40 passes the second
    // test. A dy of 20 fails both and shows JUMP.
    const bool isShallow = dx > 10 * dy || (dy >= 33 && dx >= 49 && dx > dy);
    me.cf = isShallow ? Pose::GLIDE : Pose::JUMP;
}

void trimReplayedFlight(Char& other) {
    // updateCharFly zeroes the speed of others on every ninth step, and this line turns that halt
    // into a slow drift. After 33 slow steps, counted in cp2, the flight becomes a fall.
    if (std::abs(other.cvx) <= 1)
        other.cvx = 2 * speedFactor(other) * other.cdir;
    if (other.cvy != 0)
        other.cf = Pose::JUMP;
    if (std::abs(other.cvx) <= 2 && ++other.cp2 >= 33) {
        other.statusMe = Char::A_FALL;
        other.cvx = other.cvy = 0;
    }
}

void updateLevelFlight(Char& c) {
    ++c.ty;
    wobble(c);
    if (c.ty <= 20)
        return;
    // Renewed on each level step, so a fall that follows a long flight begins with ten steps of
    // hovering.
    c.delayFall = 10;
    if (every(3)) {
        ServerEffect::addServerEffect(Spark::SLIPSTREAM, c.cx + (c.cdir == 1 ? -17 : 27), c.cy + c.fy + 13, 1,
                                      facingTransform(c.cdir));
    }
}

void finishOwnFlightStep(Char& me) {
    me.cvx = towardsZero(me.cvx);
    if (me.cvx == 0 && me.cvy == 0) {
        me.statusMe = Char::A_FALL;
        checkDelayFallIfTooHigh(me);
        report();
    }
    if (isGround(me.cx, me.cy + 20) || isGround(me.cx, me.cy + 40)) {
        // Ground is close, so a level flight skips the hover that may just have been granted. cvy
        // has to be read here, before it is cleared below.
        if (me.cvy == 0)
            me.delayFall = 0;
        me.statusMe = Char::A_FALL;
        me.cyStartFall = me.cvx = me.cvy = me.cp1 = me.cp2 = 0;
        Dust::gI().addDustEff(Dust::TAKE_OFF, me.position());
    }
    me.reportLongMove();
}

void updateCharFly(Char& c) {
    c.mount.setMountIsStart(c);
    // Tested before the move, and cy is kept at least one body height below the top of the map.
    if (hitsCeiling(c)) {
        c.cy = std::max(c.cy, c.ch);
        c.cvx = c.cp2 = 0;
        c.cf = Pose::JUMP;
        c.statusMe = Char::A_FALL;
        c.currentMovePoint = nullptr;
        return;
    }
    if (++c.cp1 >= 9) {
        c.cp1 = c.cBonusSpeed = 0;
        if (!c.me)
            c.cvx = c.cvy = 0;
    }
    c.cf = Pose::GLIDE;
    if (c.me)
        trimOwnFlight(c);
    else
        trimReplayedFlight(c);
    // Probes at the feet, unlike isWallAhead. A level flight cannot get round the wall, so its
    // target is dropped; a climbing or sinking one may still clear it.
    if (isWallAheadAt(c, c.cy - 1)) {
        stopAtWall(c);
        if (c.cvy == 0)
            c.currentMovePoint = nullptr;
    }
    c.cx += c.cvx * speedFactor(c);
    c.cy += c.cvy * speedFactor(c);
    if (!c.mount.isMount && c.cvy == 0)
        updateLevelFlight(c);
    if (c.me)
        finishOwnFlightStep(c);
}

void updatePushedHeight(Char& c) {
    if (c.cvy == 0) {
        if (!c.isOnGround()) {
            c.statusMe = Char::A_FALL;
            c.cvx = c.cdir * (c.cspeed / 2);
            c.cp1 = c.cp2 = 0;
        }
    } else if (c.cvy > 0) {
        // Sinking gains speed on every fifth step and is capped at 3.
        if (c.cvy <= 19 && c.cp1 % 5 == 0)
            ++c.cvy;
        c.cvy = std::min(c.cvy, 3);
        const int top = TileMap::tileYofPixel(c.cy + 3);
        if (isGround(c.cx, c.cy + 3) && c.cy <= top) {
            c.cy = top;
            c.cvx = c.cvy = 0;
        }
    } else {
        // Goes from -1 straight to 1, because 0 would be read as resting and start a fall at the
        // top of the push.
        c.cvy = c.cvy == -1 ? 1 : c.cvy + 1;
    }
}

void updateSkillStand(Char& c) {
    ++c.cp1;
    c.ty = 0;
    if (has(c.cx + c.cdir * c.chw, c.cy - c.chh, c.cdir == 1 ? TileMap::T_LEFT : TileMap::T_RIGHT))
        c.cvx = 0;
    if (c.cy > c.ch && hitsCeiling(c)) {
        if (c.isOnGround()) {
            c.cy = TileMap::tileYofPixel(c.cy);
        } else {
            c.statusMe = Char::A_FALL;
            c.cp1 = c.cp2 = 0;
            c.cvy = 1;
        }
    }
    c.cx += c.cvx;
    c.cy += c.cvy;
    if (c.cy < 0)
        c.cy = c.cvy = 0;
    // Needs the position after the move, since it decides between resting, falling and snapping to
    // the ground.
    updatePushedHeight(c);
    c.cvx = towardsZero(c.cvx);
}

} // namespace

bool hitsCeiling(const Char& c) {
    // The probe lies one tile below the top of the head, so the head may dip into a ceiling tile
    // before it counts as a hit.
    return c.cy < 0 || has(c.cx, c.cy - c.ch + TILE, TileMap::T_BOTTOM);
}

bool isWallAhead(const Char& c) {
    return isWallAheadAt(c, c.cy - c.chh);
}

void raiseDustOnBothSides(const Char& c) {
    Dust& dust = Dust::gI();
    dust.startDust(-1, c.cx + 8, c.cy);
    dust.startDust(1, c.cx - 8, c.cy);
}

void raiseLandingDust(const Char& c) {
    raiseDustOnBothSides(c);
    Dust::gI().addDustEff(Dust::LANDING, c.position());
}

void wobble(Char& c) {
    // The direction flips every ten steps, so fy swings over a range of 10 pixels.
    if (++c.wt >= 10) {
        c.wt = 0;
        c.wy = !c.wy;
    }
    c.fy += c.wy ? -1 : 1;
}

void breakStillness(Char& c) {
    c.conditions.isFreez = false;
    c.charge.breakRecovery(c);
}

void updateState(Char& c) {
    switch (c.statusMe) {
    case Char::A_STAND:
        return updateCharStand(c);
    case Char::A_RUN:
        return updateCharRun(c);
    case Char::A_JUMP:
        return updateCharJump(c);
    case Char::A_FALL:
        return updateCharFall(c);
    case Char::A_DEADFLY:
        return updateCharDeadFly(c);
    case Char::A_NOTHING:
        return updateCharNothing(c);
    case Char::A_AUTOJUMP:
        return updateCharAutoJump(c);
    case Char::A_FLY:
        return updateCharFly(c);
    case Char::SKILL_STAND:
        return updateSkillStand(c);
    case Char::A_DEAD:
        return breathe(c);
    case Char::A_RESETPOINT:
        return updateResetPoint(c);
    default:
        return;
    }
}

void endRise(Char& c) {
    // The exchange makes repeated calls harmless: the shared key lock is released once, when a
    // rise really ends, and not for other characters.
    if (std::exchange(c.isFlyUp, false) && c.me)
        Char::shared().isLockKey = false;
}

// Runs after updateState and overrides its result. On a map 1000 pixels high it renews the speed
// of -8 until cy is 760 or less. The own character then enters A_FALL still moving upwards, while
// others stand at once.
void updateRise(Char& c) {
    if (!c.isFlyUp)
        return;
    if (c.cy > TileMap::gI().pxh - RISE_HEIGHT) {
        c.statusMe = Char::A_JUMP;
        c.cvy = -8;
        if (c.me)
            Char::shared().isLockKey = true;
        return;
    }
    endRise(c);
    c.statusMe = c.me ? Char::A_FALL : Char::A_STAND;
    c.cvy = c.me ? -8 : 0;
}

bool Char::isOnGround() const {
    return isGround(cx, cy);
}

// Leaves currentMovePoint in place, so callers that give up the target have to clear it
// themselves.
void Char::stop() {
    cvx = cvy = cp1 = cp2 = cp3 = 0;
    statusMe = A_NOTHING;
}

void Char::setCharFallFromJump() {
    statusMe = A_FLY;
    cvy = cp1 = cp2 = 0;
    // The start of the fall is recorded before cy is moved to the middle of its tile. The speed of
    // 4 fades by one per flight step, giving a glide of about 10 pixels if nothing else
    // intervenes.
    cyStartFall = cy;
    cvx = 4 * cdir;
    cy = TileMap::tileYofPixel(cy) + TILE / 2;
    reportLongMove();
}

void Char::setAutoJump() {
    // vMovePoints must not be empty here.
    const int distance = vMovePoints.firstElement()->xEnd - cx;
    cp1 = 0;
    cdir = distance >= 1 ? 1 : -1;
    cvyJump = -10;
    cvx = distance <= 6 ? 0 : distance <= 20 ? 3 : 5;
}

} // namespace kav
