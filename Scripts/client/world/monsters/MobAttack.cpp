/*
 * Plays an attack from the order to the blow. setAttack, strike and attackOtherMob pick the target
 * and enter MA_ATTACK; updateAttack then shows the frames while windUp counts towards the moment
 * the blow lands or a dart leaves. isBusyAttackSomeOne is set from the start until that moment,
 * and landPendingBlow relies on it to settle an attack that another status replaced. During the
 * attack p1 holds the phase, p2 the wind-up count and p3 the reach.
 */
#include "client/world/monsters/Mob.h"

#include "client/platform/SoundMn.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/monsters/MonsterDart.h"
#include "client/world/monsters/Targets.h"
#include "client/world/screen/GameScr.h"

#include <cstdlib>

namespace kav {

namespace {

/// Values of `p1` and `p3` during an attack.
enum Phase { WINDING_UP = 0, LANDED = 1 };
enum Reach { CLOSE = 0, RANGED = 1 };

/// Their attacks shake the screen of their victim; the first one's only from afar.
constexpr int HEAVY_SHOOTER = 88;
constexpr int HEAVY_HITTER = 89;
constexpr int SHAKE_TICK = 5;

} // namespace

std::optional<Point> Mob::targetPoint() const {
    if (const auto character = stillOnMap(cFocus))
        return character->position();
    // A monster in MA_DEADFLY still counts as a target; only MA_INHELL means it has gone.
    if (const Ref<Mob> monster = mobToAttack; monster && monster->status != MA_INHELL)
        return Point{monster->x, monster->y};
    return std::nullopt;
}

void Mob::startAttackOn(Point target) {
    enterStatus(MA_ATTACK);
    isBusyAttackSomeOne = true;
    tick = 0;
    dir = target.x > x ? 1 : -1;
    // With w 20 and h 30, a target 39 pixels aside and 59 above is close, while one 40 aside is
    // ranged. While w or h is 0, every attack is ranged.
    p3 = std::abs(target.x - x) < 2 * w && std::abs(target.y - y) < 2 * h ? CLOSE : RANGED;
}

void Mob::setAttack(const Ref<Char>& target) {
    cFocus = target;
    mobToAttack = nullptr;
    startAttackOn(target->position());
}

void Mob::strike(const Ref<Char>& target, MonsterBlow nextBlow) {
    // A boss plays only the attacks of its own orders.
    if (isBusyAttackSomeOne || isDead() || isBoss || isBigBoss()) {
        // Landing at once leaves the blow stored for the running attack untouched.
        nextBlow.landOn(*target);
        return;
    }
    blow = nextBlow;
    setAttack(target);
}

void Mob::attackOtherMob(const Ref<Mob>& target) {
    if (isDead())
        return;
    // The earlier blow must land before cFocus is cleared, or its victim would be lost.
    if (isBusyAttackSomeOne)
        landBlow();
    cFocus = nullptr;
    mobToAttack = target;
    startAttackOn({target->x, target->y});
    // Steps right up to the target: facing right with w 30, a target at 200 puts it at 170.
    if (p3 == CLOSE)
        x = target->x - dir * w;
}

void Mob::updateAttack() {
    const auto target = targetPoint();
    // Clearing the busy flag drops the blow, so landPendingBlow does not land it later. Once the
    // blow has landed, the animation plays on without a target.
    if (!target && p1 == WINDING_UP) {
        isBusyAttackSomeOne = false;
        enterStatus(MA_STANDWAIT);
        return;
    }
    const FrameSequence frames = sequence(p3 == CLOSE ? ATTACK_CLOSE : ATTACK_RANGED);
    const int length = static_cast<int>(frames.size());
    if (tick < length) {
        frame = frames[tick++];
        if (p3 == CLOSE && gameTick() % 2 == 0 && isColumnInView(x))
            SoundMn::gI().charPunch(false);
    }
    const bool isHeavy = templateId == HEAVY_HITTER || (templateId == HEAVY_SHOOTER && p3 == RANGED);
    if (tick == SHAKE_TICK && isHeavy && cFocus == Char::myCharz())
        GameScr::gI().shock_scr = 2;

    if (p1 == WINDING_UP) {
        // The target is certain here, as a wind-up without one has returned above. With 3 frames
        // the limit is 2, so the blow falls on the third tick, together with the last frame; the
        // fourth tick goes back to MA_STANDWAIT.
        windUp(*target, length - 1);
    } else if (tick >= length) {
        enterStatus(MA_STANDWAIT);
        tick = 0;
    }
}

void Mob::windUp(Point target, int lastFrame) {
    const bool keepsToItsRange = templateId < FIRST_NEWER_TEMPLATE || templateId == ROOTED_TEMPLATE;
    // Beyond its range the monster strikes on the first tick instead of finishing the wind-up.
    const bool isCutShort = keepsToItsRange && std::abs(x - xFirst) > rangeMove();
    // A flyer closes a tenth of the height difference per tick; under 10 pixels the division gives
    // 0.
    if (isFlyer() && !isDontMove)
        y += (target.y - y) / 10;
    if (++p2 > lastFrame || isCutShort) {
        p1 = LANDED;
        if (p3 == RANGED)
            shoot(target);
        else
            landBlow();
    }
    dir = target.x > x ? 1 : -1;
}

void Mob::shoot(Point target) {
    isBusyAttackSomeOne = false;
    const Point from{x + dir * w, y};
    // Uses the template unchecked, which holds because update returns before runStatus when there
    // is none.
    const int dartType = getTemplate()->dartType;
    if (const auto character = stillOnMap(cFocus))
        MonsterDart::addMonsterDart(from, blow, character, dartType);
    else
        MonsterDart::addMonsterDart(from, {}, target, dartType);
}

void Mob::landBlow() {
    // Cleared first, so the same blow cannot be landed again by landPendingBlow.
    isBusyAttackSomeOne = false;
    if (const auto character = stillOnMap(cFocus))
        blow.landOn(*character);
    else if (mobToAttack)
        mobToAttack->setInjure();
}

void Mob::landPendingBlow() {
    if (isBusyAttackSomeOne && status != MA_ATTACK)
        landBlow();
}

} // namespace kav
