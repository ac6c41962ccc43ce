/*
 * Keeps the dust puffs of one client and draws them. startDust and addDustEff describe a puff and
 * leave it to add, which may refuse it; update then ages and moves the puffs and removes the old
 * ones, and paint derives the picture row from the age.
 */
#include "client/world/character/Dust.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/StaticObj.h"
#include "client/world/character/BodyFrames.h"
#include "client/world/map/TileMap.h"

namespace kav {

namespace {

// Four frames of two steps give a puff a life of eight steps.
constexpr int FRAMES = 4;
constexpr int STEPS_PER_FRAME = 2;
constexpr std::size_t MAX_PUFFS = 32;
constexpr Size PUFF{12, 10};
constexpr Size CLOUD{40, 12};

struct DustPictures {
    Ref<Image> imgDust = GameCanvas::loadImage("/mainImage/imgDust.png");
    Ref<Image> imgDustCloud = GameCanvas::loadImage("/mainImage/imgDustCloud.png");
};

} // namespace

Dust& Dust::gI() {
    return perClient<Dust>();
}

void Dust::startDust(int dir, int x, int y) {
    add({.at = {x, y}, .drift = -dir});
}

void Dust::addDustEff(Kind kind, Point feet) {
    const TileMap& map = TileMap::gI();
    // A landing needs ground directly under the feet, one pixel down; the other kinds accept it up
    // to 20 pixels down.
    const bool isGroundNear = map.tileTypeAt(feet.x, feet.y + (kind == LANDING ? 1 : 20), TileMap::T_TOP);
    if (isGroundNear)
        add({.at = {feet.x, TileMap::tileYofPixel(feet.y + 20)}, .isCloud = kind != RUNNING});
}

/// Callers raise dust on every step; a young puff nearby stands for the new one.
void Dust::add(Puff puff) {
    // An equal puff blocks a new one during its first four steps, half its life, and within a
    // tile's reach.
    const auto standsFor = [&](const Puff& other) {
        return other.isCloud == puff.isCloud && other.drift == puff.drift && other.age < FRAMES &&
               Rect{other.at.x, other.at.y, 0, 0}.grown(TileMap::size).contains(puff.at);
    };
    // A puff that is refused is lost, not queued.
    if (!GameCanvas::gI().lowGraphic && puffs_.size() < MAX_PUFFS &&
        std::none_of(puffs_.begin(), puffs_.end(), standsFor))
        puffs_.push_back(puff);
}

void Dust::update() {
    for (Puff& puff : puffs_) {
        ++puff.age;
        puff.at.x += puff.drift;
    }
    // Removal at age 8 keeps paint inside the picture: the oldest puff left has age 7, and 7 / 2
    // gives row 3, the last one.
    std::erase_if(puffs_, [](const Puff& puff) { return puff.age >= FRAMES * STEPS_PER_FRAME; });
}

void Dust::paint(mGraphics& g) const {
    const auto& pictures = perClient<DustPictures>();
    for (const Puff& puff : puffs_) {
        const Size size = puff.isCloud ? CLOUD : PUFF;
        // The rows lie one below the other: at age 5 the row is 2, so a puff is cut out at y 20
        // and a cloud at y 24.
        g.drawRegion(puff.isCloud ? pictures.imgDustCloud : pictures.imgDust, 0, puff.age / STEPS_PER_FRAME * size.h,
                     size.w, size.h, facingTransform(puff.drift), puff.at.x, puff.at.y + 1, StaticObj::BOTTOM_HCENTER);
    }
}

} // namespace kav
