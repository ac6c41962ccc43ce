/*
 * Steers a homing dart and draws it with its trail. The position belongs to the caller, who passes
 * it in for trail and painting, gives steer the vector to the target and moves by velocity. Trail
 * particles are stored oldest first and vanish when their age runs past the tail pictures.
 */
#include "client/world/combat/DartFlight.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Res.h"
#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/world/combat/Direction.h"
#include "client/world/data/SkillPaint.h"

#include <algorithm>
#include <cstdlib>

namespace kav {

namespace {

// The most degrees that one call of steer turns.
constexpr int TURN = 15;
// Eight pixels per move, gained one pixel at a time: from 2048 it takes six calls of steer.
constexpr int CRUISING_SPEED = 8192;
constexpr int ACCELERATION = 1024;

// An index outside the table draws nothing, so picture lists of different lengths can share one
// particle age.
void paintPicture(mGraphics& g, const Table<int>& pictures, int index, Point at, int transform = 0) {
    if (pictures.has(index))
        SmallImage::drawSmallImage(g, pictures[index], at.x, at.y, transform, StaticObj::VCENTER_HCENTER);
}

} // namespace

// The speed is read from info because kind has been moved from by then; this relies on info being
// declared before va.
DartFlight::DartFlight(Ref<DartInfo> kind, Point toTarget)
    : info(std::move(kind)), angle(Res::angle(toTarget.x, toTarget.y)), va(info->va) {}

int DartFlight::movesPerUpdate() const {
    return std::max(info->nUpdate, 1);
}

void DartFlight::leaveTrail(Point at) {
    if (!info->tail.empty())
        darts.push_back({at});
}

void DartFlight::ageTrail() {
    for (SmallDart& particle : darts)
        ++particle.index;
    std::erase_if(darts, [&](const SmallDart& particle) { return !info->tail.has(particle.index); });
}

void DartFlight::steer(Point toTarget) {
    // Comes before the early return below, so a dart that flies straight on still speeds up.
    if (va < CRUISING_SPEED)
        va += ACCELERATION;
    const int wanted = Res::angle(toTarget.x, toTarget.y);
    const int error = wanted - angle;
    // A dart that has just missed flies on for a while before it turns round.
    if (std::abs(error) >= 90 && toTarget.x * toTarget.x + toTarget.y * toTarget.y <= 64 * 64)
        return;
    // Turns the shorter way round. From 350 to 10 the error is -340, below -180, so the dart turns
    // up by 15 to 365, which fixangle wraps.
    if (std::abs(error) < TURN)
        angle = wanted;
    else
        angle = Res::fixangle(angle + ((error >= 0 && error < 180) || error < -180 ? TURN : -TURN));
}

Point DartFlight::velocity() const {
    return Point{Res::cos(angle), Res::sin(angle)} * va;
}

void DartFlight::paint(mGraphics& g, Point at) const {
    const int tick = GameCanvas::gI().gameTick;
    // The angle runs clockwise on screen, while directionOf wants y upwards. Angle 0 becomes 360,
    // past the last border, and falls back to direction 0.
    const Direction direction = directionOf(360 - angle);
    const int frames = info->headBorder.empty() ? info->head.size() : info->headBorder.size();
    const int frame = tick % std::max(frames, 1);
    const auto paintHead = [&](const Table<Table<int>>& layer) {
        if (layer.has(frame))
            paintPicture(g, layer[frame], direction.picture, at, direction.transform);
    };
    // Only the newer half of the trail gets a border: of 8 particles, those at 4 to 7.
    for (std::size_t i = darts.size() / 2; i < darts.size(); ++i)
        paintPicture(g, info->tailBorder, darts[i].index, darts[i].at);
    paintHead(info->headBorder);
    for (const SmallDart& particle : darts)
        paintPicture(g, info->tail, particle.index, particle.at);
    paintHead(info->head);
    for (const SmallDart& particle : darts) {
        if (Res::paintRandom(100) < info->xdPercent)
            paintPicture(g, tick % 2 == 0 ? info->xd1 : info->xd2, particle.index, particle.at);
    }
}

} // namespace kav
