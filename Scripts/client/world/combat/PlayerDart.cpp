#include "client/world/combat/PlayerDart.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Res.h"
#include "client/platform/SmallImage.h"
#include "client/platform/SoundMn.h"
#include "client/platform/StaticObj.h"
#include "client/world/character/Char.h"
#include "client/world/combat/Direction.h"
#include "client/world/combat/SkillRules.h"
#include "client/world/data/SkillPaint.h"
#include "client/world/screen/GameScr.h"

#include <cstdlib>

namespace kav {

namespace {

constexpr int ARRIVAL_DISTANCE = 19;
constexpr int MAX_ITERATIONS = 600;
constexpr int TURN = 15;
constexpr int CRUISING_SPEED = 8192;
constexpr int ACCELERATION = 1024;

void paintPicture(mGraphics& g, const Table<int>& pictures, int index, Point at, int transform = 0) {
    if (pictures.has(index))
        SmallImage::drawSmallImage(g, pictures[index], at.x, at.y, transform, StaticObj::VCENTER_HCENTER);
}

} // namespace

PlayerDart::PlayerDart(const Ref<Char>& shooter, Ref<DartInfo> kind, Ref<SkillPaint> skill, Point from)
    : skillPaint(std::move(skill)), at(from), charBelong(shooter), info(std::move(kind)), va(info->va) {
    const auto target = shooter->attackTarget();
    angle = Res::angle(target->getX() - at.x, target->getY() - at.y);
}

void PlayerDart::update() {
    const auto shooter = charBelong.lock();
    const auto target = shooter->attackTarget();
    if (!target) {
        endMe();
        return;
    }
    const Point aim{target->getX() + (shooter->cx <= target->getX() ? -10 : 10), target->getY() - target->getH() / 2};
    for (int i = 0; i < std::max(info->nUpdate, 1); ++i) {
        if (!info->tail.empty())
            darts.push_back({at});
        const Point toTarget = aim - at;
        const bool isThere = std::abs(toTarget.x) <= ARRIVAL_DISTANCE && std::abs(toTarget.y) <= ARRIVAL_DISTANCE;
        if (++life >= MAX_ITERATIONS || isThere) {
            if (shooter->charFocus && shooter->charFocus->me)
                shooter->charFocus->takePendingHit();
            endMe();
            return;
        }
        steer(toTarget);
        advance(toTarget);
    }
    for (SmallDart& particle : darts)
        ++particle.index;
    std::erase_if(darts, [&](const SmallDart& particle) { return !info->tail.has(particle.index); });
}

/// A dart that has just missed flies on for a while before it turns round.
void PlayerDart::steer(Point toTarget) {
    const int wanted = Res::angle(toTarget.x, toTarget.y);
    const int error = wanted - angle;
    if (std::abs(error) >= 90 && toTarget.x * toTarget.x + toTarget.y * toTarget.y <= 64 * 64)
        return;
    if (std::abs(error) < TURN)
        angle = wanted;
    else
        angle = Res::fixangle(angle + ((error >= 0 && error < 180) || error < -180 ? TURN : -TURN));
}

void PlayerDart::advance(Point toTarget) {
    if (va < CRUISING_SPEED)
        va += ACCELERATION;
    at.x += ((Res::cos(angle) * va >> 10) + toTarget.x) >> 10;
    at.y += ((Res::sin(angle) * va >> 10) + toTarget.y) >> 10;
}

void PlayerDart::endMe() {
    const auto shooter = charBelong.lock();
    Charge& charge = shooter->charge;
    const bool wasCharged = charge.isUseSkillAfterCharge;
    if (!wasCharged && isOnScreenX(at.x))
        SoundMn::gI().explode_1();
    shooter->setAttack();
    if (wasCharged) {
        charge.isUseSkillAfterCharge = false;
        if (shooter->me && !shooter->isDeadOrDying())
            shooter->isLockMove = false;
        GameScr::gI().activeSuperPower(at.x, at.y);
    }
    charge.isCreateDark = false;
    shooter->dart = nullptr;
    shooter->dropSkill();
}

void PlayerDart::paint(mGraphics& g) const {
    const int tick = GameCanvas::gI().gameTick;
    const Direction direction = directionOf(360 - angle);
    const int frames = info->headBorder.empty() ? info->head.size() : info->headBorder.size();
    const int frame = tick % std::max(frames, 1);
    const auto paintHead = [&](const Table<Table<int>>& layer) {
        if (layer.has(frame))
            paintPicture(g, layer[frame], direction.picture, at, direction.transform);
    };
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
