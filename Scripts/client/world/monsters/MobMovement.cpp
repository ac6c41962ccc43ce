/*
 * Advances a monster one tick at a time as a state machine. runStatus calls the handler of the
 * current status, and the handlers change position, choose the animation and set the next status
 * themselves. Walking and standing alternate, while a wound ends in walking, standing or flyOff.
 * The counter p1 is shared by several states with different meanings, a waiting time in some and a
 * falling speed in others, so it must be read together with status.
 */
#include "client/world/monsters/Mob.h"

#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/map/TileMap.h"

#include <algorithm>
#include <cstdlib>

namespace kav {

namespace {

constexpr int BLINK_TICKS = 15;
/// A monster keeps still while its target is this near.
constexpr int GUARD_DISTANCE = 81;
constexpr int NOTICE_DISTANCE = 39;
constexpr int WIDEST_FAST_MOVER = 30;

} // namespace

void Mob::runStatus() {
    const bool isStunned = holdEffID != 0 || blindEff || sleepEff;
    // This tests a numeric range, so reordering the status constants would change which states a
    // stun suspends.
    if (isStunned && status >= MA_STANDWAIT && status <= MA_WALK)
        return;
    switch (status) {
    case MA_DEADFLY:
        return updateDeadFly();
    case MA_STANDWAIT:
        return updateStandWait();
    case MA_ATTACK:
        return updateAttack();
    case MA_STANDFLY:
        return updateStandFly();
    case MA_WALK:
        return isFreez ? hover() : updateMobWalk();
    case MA_FALL:
        return updateFall();
    case MA_INJURE:
        return updateInjure();
    default:
        return;
    }
}

// p1 is the speed of the fall, p2 that of the drift, and p3 counts down from the first bounce.
void Mob::updateDeadFly() {
    isDisable = isDontMove = isFire = isIce = isWind = false;
    y += p1;
    // On even ticks the drift shrinks by one until its size is 1: a p2 of -4 goes to -3, -2, -1
    // and stays there.
    if (gameTick() % 2 == 0 && std::abs(p2) >= 2)
        p2 += p2 > 0 ? -1 : 1;
    x += p2;
    showHurtFrame(true);
    if (isDie || y > TileMap::gI().pxh) {
        vanish();
        return;
    }
    if (isGround(x, y)) {
        // The rebound is capped at 4 pixels a tick, so a fall of 7 becomes -4 and one of 3 becomes
        // -3.
        p1 = -std::min(p1, 4);
        if (p3 == 0)
            p3 = BLINK_TICKS;
    } else {
        ++p1;
    }
    // The countdown already drops on the tick of the first bounce; isDie is set on the 15th tick
    // and the next call makes the monster vanish.
    if (p3 >= 1 && --p3 == 0)
        isDie = true;
}

void Mob::vanish() {
    enterStatus(MA_INHELL);
    isDie = false;
    x = y = 0;
    timeStatus = 0;
    hp = getTemplate()->hp;
    if (isMobMe)
        removePet(mobId);
}

void Mob::updateStandWait() {
    timeStatus = 0;
    checkFrameTick(sequence(STAND));
    ++p1;
    const auto target = targetPoint();
    const bool isGuarding = target && std::abs(target->x - x) <= GUARD_DISTANCE;
    const int type = moveType();
    const bool isKnownType = type >= TYPE_DUNG && type <= TYPE_BAY_DAU;
    // The wait depends on mobId so that neighbours don't set off together: monster 7 walks once p1
    // reaches 18, or 2 if it is a flyer.
    if (isKnownType && !isGuarding && p1 > (isFlyer() ? mobId % 3 : mobId % 10 + 10))
        status = MA_WALK;
    if (target && gameTick() % (std::abs(p1 % 20) + 10) == 0)
        dir = target->x > x ? 1 : -1;
    // This must follow the switch to MA_WALK above, because it overrides it until the forced wait
    // has run out.
    if (forceWait >= 1) {
        --forceWait;
        status = MA_STANDWAIT;
    }
}

void Mob::updateStandFly() {
    timeStatus = 0;
    if (++p1 > 40 + mobId % 5) {
        y -= 2;
        status = MA_WALK;
        p1 = 0;
    }
}

void Mob::updateMobWalk() {
    if (injureThenDie) {
        flyOff(5, injureBy ? 8 * injureBy->cdir : 0);
        return;
    }
    if (isIce || isDontMove || isWind) {
        checkFrameTick(sequence(STAND));
        return;
    }
    const auto kind = getTemplate();
    if (isFlyer())
        fly(*kind);
    else if (kind->type >= TYPE_DI && kind->type <= TYPE_LET)
        walkOnGround(*kind);
    else if (templateId == ROOTED_TEMPLATE)
        checkFrameTick(sequence(STAND));
    else
        frame = 0;
}

void Mob::walkOnGround(const MobTemplate& kind) {
    // Slow monsters lose a pixel on odd ticks: speed 2 moves 2, 1, 2, 1, and speed 1 moves only
    // every other tick.
    const int step = kind.speed >= 3 ? kind.speed + mobId % 2 : std::max(kind.speed - gameTick() % 2, 0);
    x += dir * step;
    if (x > xFirst + kind.rangeMove)
        dir = -1;
    else if (x < xFirst - kind.rangeMove)
        dir = 1;

    const int toPlayer = Char::myCharz()->cx - x;
    if (std::abs(toPlayer) <= NOTICE_DISTANCE && std::abs(x - xFirst) < kind.rangeMove) {
        dir = toPlayer < 0 ? -1 : 1;
        // A player closer than 20 pixels makes the monster back off by 10: at a distance of 5 to
        // the right it ends up 15 away.
        if (std::abs(toPlayer) < 20)
            x -= 10 * dir;
        status = MA_STANDWAIT;
        forceWait = 20;
    }
    checkFrameTick(sequence(w <= WIDEST_FAST_MOVER ? MOVE_FAST : MOVE));
}

void Mob::fly(const MobTemplate& kind) {
    const int phase = gameTick() % 10;
    const int step = kind.speed + mobId % 2;
    x += dir * step;
    // The height changes on only 7 ticks out of 10, which makes the flight flatter than the step
    // suggests.
    if (phase >= 3)
        y += dirV * step;

    if (std::abs(x - xFirst) > kind.rangeMove) {
        dir = x > xFirst ? -1 : 1;
        status = MA_STANDWAIT;
        p1 = 0;
        forceWait = gameTick() % 20 + 20;
    }
    if (y > yFirst + 24)
        dirV = -1;
    else if (y < yFirst - 20 - phase)
        dirV = 1;

    if (kind.type == TYPE_BAY && isGround(x, y)) {
        dirV = -1;
        // Perching is possible only in phases 6 to 9; p1 restarts because updateStandFly counts
        // the rest with it.
        if (phase >= 6) {
            y = TileMap::tileYofPixel(y);
            status = MA_STANDFLY;
            p1 = 0;
        }
    }
    checkFrameTick(sequence(MOVE));
}

void Mob::hover() {
    constexpr FixedTable BOB{0, -1, -2, -2, -1, 0, 1, 1};
    // Each table entry lasts two ticks, so a full bob takes 16. Only the drawing offset fy
    // changes, and y stays put.
    if (isFlyer())
        fy = BOB[++hoverStep / 2 % BOB.size()];
}

void Mob::updateFall() {
    timeStatus = 0;
    y += ++p1;
    if (y >= yFirst) {
        y = yFirst;
        status = MA_WALK;
        p1 = 0;
    }
}

void Mob::updateInjure() {
    showHurtFrame(false);
    // The local reference keeps the attacker available after injureBy is cleared below.
    const Ref<Char> attacker = injureBy;
    if (--timeStatus > 0) {
        // The push is tested before it is made, so a wound can't shove the monster out of its
        // walking range.
        if (attacker && moveType() != TYPE_DUNG && std::abs(x + 2 * attacker->cdir - xFirst) < rangeMove())
            x += 2 * attacker->cdir;
        return;
    }
    injureBy = nullptr;
    if (hp == 0 || (attacker && injureThenDie)) {
        flyOff(3, attacker ? 2 * attacker->cdir : 0);
        return;
    }
    enterStatus(MA_WALK);
    if (attacker) {
        dir = attacker->cx > x ? -1 : 1;
        if (std::abs(x - attacker->cx) < 24)
            status = MA_STANDWAIT;
    }
}

} // namespace kav
