/*
 * Flies a homing shot from its shooter towards the shooter's current target. Each update() makes
 * several small moves, steering anew after each, until the shot is near enough or has used up its
 * moves. endMe() then has the shooter strike and takes the dart away, so the flight must stop
 * right after it. The shooter must outlive the dart, whose link to it is used without a test.
 */
#include "client/world/combat/PlayerDart.h"

#include "client/platform/SoundMn.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/combat/SkillRules.h"
#include "client/world/screen/GameScr.h"

#include <cstdlib>

namespace kav {

namespace {

constexpr int ARRIVAL_DISTANCE = 19;
constexpr int MAX_ITERATIONS = 600;

} // namespace

PlayerDart::PlayerDart(const Ref<Char>& shooter, Ref<DartInfo> kind, Ref<SkillPaint> skill, Point from)
    : skillPaint(std::move(skill)), at(from), charBelong(shooter),
      flight(std::move(kind), Point{shooter->attackTarget()->getX(), shooter->attackTarget()->getY()} - from) {}

void PlayerDart::update() {
    const auto shooter = charBelong.lock();
    const auto target = shooter->attackTarget();
    if (!target) {
        endMe();
        return;
    }
    // Aims 10 pixels to the shooter's side of the target, at half its height: shooter at 100,
    // target at (300, 200) with height 40, aim (290, 180).
    const Point aim{target->getX() + (shooter->cx <= target->getX() ? -10 : 10), target->getY() - target->getH() / 2};
    for (int i = 0; i < flight.movesPerUpdate(); ++i) {
        flight.leaveTrail(at);
        const Point toTarget = aim - at;
        const bool isThere = std::abs(toTarget.x) <= ARRIVAL_DISTANCE && std::abs(toTarget.y) <= ARRIVAL_DISTANCE;
        // life counts moves over all updates, so a shot that cannot catch its target still ends,
        // and hits, at move 600.
        if (++life >= MAX_ITERATIONS || isThere) {
            if (shooter->charFocus && shooter->charFocus->me)
                shooter->charFocus->takePendingHit();
            endMe();
            return;
        }
        flight.steer(toTarget);
        at.x += ((flight.velocity().x >> 10) + toTarget.x) >> 10;
        at.y += ((flight.velocity().y >> 10) + toTarget.y) >> 10;
    }
    flight.ageTrail();
}

void PlayerDart::endMe() {
    const auto shooter = charBelong.lock();
    Charge& charge = shooter->charge;
    const bool wasCharged = charge.isUseSkillAfterCharge;
    if (!wasCharged && isColumnInView(at.x))
        SoundMn::gI().explode_1();
    // Must run while the dart is still set, as setAttack() takes the skill from it.
    shooter->setAttack();
    if (wasCharged) {
        charge.isUseSkillAfterCharge = false;
        if (shooter->me && !shooter->isDeadOrDying())
            shooter->isLockMove = false;
        GameScr::gI().activeSuperPower(at.x, at.y);
    }
    // Cleared ahead of dropSkill(), which would otherwise stop the charge once the dart is gone.
    charge.isCreateDark = false;
    // May release the dart itself, so only locals are used from here on.
    shooter->dart = nullptr;
    shooter->dropSkill();
}

void PlayerDart::paint(mGraphics& g) const {
    flight.paint(g, at);
}

} // namespace kav
