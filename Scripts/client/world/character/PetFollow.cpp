/*
 * Lets a pet glide after its owner: follow picks the target, update moves towards it and advances
 * the animation, and paint draws the result.
 */
#include "client/world/character/PetFollow.h"

#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"

namespace kav {

namespace {

constexpr int MAP_MARGIN = 100;
constexpr int STEPS_PER_FRAME = 3;

// Covers a quarter of the distance per step and carries the rest in sixteenths. At distance 1 the
// remainder grows 4, 8, 12, 16, and the fourth step moves one pixel; without it, distances below 4
// would never close.
void ease(int& position, int& remainder, int target) {
    remainder += (target - position) * 4;
    position += remainder >> 4;
    remainder &= 15;
}

} // namespace

void PetFollow::follow(const Char& owner) {
    cmtoX = owner.cx - 20 * Char::myCharz()->cdir;
    cmtoY = owner.cy - 40;
    dir = cmx <= owner.cx ? 1 : -1;
    // On a map narrower than both margins the right limit wins.
    cmtoX = std::min(std::max(cmtoX, MAP_MARGIN), TileMap::gI().pxw - MAP_MARGIN);
}

void PetFollow::update() {
    ease(cmx, remainderX_, cmtoX);
    ease(cmy, remainderY_, cmtoY);
    // An empty table counts as one frame, so the divisor is never zero. Four frames give steps 0
    // to 11, three per frame.
    steps_ = (steps_ + 1) % (STEPS_PER_FRAME * std::max(frames.size(), 1));
}

void PetFollow::paint(mGraphics& g) const {
    const Point at{cmx, cmy + (gameTick() % 10 > 5 ? 1 : 0)};
    if (frameH > 0) {
        paintStripFrame(g, smallID, frames.valueOr(steps_ / STEPS_PER_FRAME), frameH, at, facingTransform(dir),
                        StaticObj::VCENTER_HCENTER);
    } else {
        SmallImage::drawSmallImage(g, smallID, at.x, at.y, facingTransform(dir), StaticObj::VCENTER_HCENTER);
    }
}

} // namespace kav
