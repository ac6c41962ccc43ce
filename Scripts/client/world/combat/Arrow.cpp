/*
 * Flies an arrow from its shooter to the shooter's current target. update looks the target up anew
 * at each step, so the arrow follows a moving or changed one, and it ends on a hit, when its life
 * runs out or when the target is gone. endMe then lets the shooter attack.
 */
#include "client/world/combat/Arrow.h"

#include "client/platform/Res.h"
#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/world/character/Char.h"
#include "client/world/combat/Direction.h"
#include "client/world/data/SkillPaint.h"

#include <cstdlib>

namespace kav {

namespace {

void home(int& position, int& remainder, int aim, int shift) {
    const int distance = aim - position;
    // Within 4 pixels the position jumps onto the aim, which ends the approach exactly there.
    if (std::abs(distance) <= 4) {
        position = aim;
        return;
    }
    remainder += 4 * distance;
    position += remainder >> shift;
    remainder &= 15;
}

Size bodyOf(const Ref<IMapObject>& target) {
    const auto character = target.as<Char>();
    return character ? Size{character->cw, character->ch} : Size{target->getW(), target->getH()};
}

} // namespace

Arrow::Arrow(const Ref<Char>& shooter, Ref<Arrowpaint> kind, Point from)
    : at(from), charBelong(shooter), arrp(std::move(kind)), aim_(from) {}

void Arrow::update() {
    const auto target = charBelong->attackTarget();
    if (!target) {
        endMe();
        return;
    }
    const Size body = bodyOf(target);
    // Aims a quarter of the body's height above the target's position.
    aim_ = {target->getX(), target->getY() - body.h / 4};
    const int shift = (aim_.y - at.y) + (aim_.x - at.x) > 59 ? 4 : 3;
    home(at.x, remainder_.x, aim_.x, shift);
    home(at.y, remainder_.y, aim_.y, shift);
    // For a body 24 by 32, the arrow hits within 6 across and 8 down or up of the aim.
    const bool hits = std::abs(at.x - aim_.x) <= body.w / 4 && std::abs(at.y - aim_.y) <= body.h / 4;
    if (--life <= 0 || hits)
        endMe();
}

void Arrow::endMe() {
    const auto shooter = charBelong.lock();
    // This may release the last reference to the arrow, so nothing after it may use a member; the
    // shooter is held in a local.
    shooter->arr = nullptr;
    shooter->setAttack();
}

void Arrow::paint(mGraphics& g) const {
    // The y difference is reversed because screen y grows downwards.
    const Direction direction = directionOf(Res::angle(aim_.x - at.x, at.y - aim_.y));
    SmallImage::drawSmallImage(g, arrp->imgId[direction.picture], at.x, at.y, direction.transform,
                               StaticObj::VCENTER_HCENTER);
}

} // namespace kav
