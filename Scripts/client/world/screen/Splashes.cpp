/*
 * Animates up to two splashes at a time. start takes a free slot or refuses, update moves each
 * splash and frees its slot at the end, and paint shows the frame that fits its age. Without load
 * the splashes still run their course but nothing is drawn.
 */
#include "client/world/screen/Splashes.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

constexpr int UPDATES_PER_FRAME = 2;

} // namespace

Splashes& Splashes::gI() {
    return perClient<Splashes>();
}

void Splashes::load() {
    for (int frame = 0; frame < imgSplash.size(); ++frame) {
        // Only frames still absent are loaded, so repeated calls are cheap.
        if (!imgSplash[frame])
            imgSplash[frame] = GameCanvas::loadImage(text::concat("/e/sp", frame, ".png"));
    }
}

bool Splashes::start(Point at, int dir) {
    for (std::optional<Splash>& slot : slots_) {
        if (!slot) {
            slot = Splash{at, dir, 0};
            return true;
        }
    }
    return false;
}

void Splashes::update() {
    for (std::optional<Splash>& slot : slots_) {
        if (!slot)
            continue;
        slot->at = slot->at + Point{4 * slot->dir, -1};
        // Three frames of two updates end a splash at age 6. paint therefore sees ages 0 to 5, and
        // age / 2 stays within frames 0 to 2.
        if (++slot->age == UPDATES_PER_FRAME * imgSplash.size())
            slot.reset();
    }
}

void Splashes::paint(mGraphics& g) const {
    for (const std::optional<Splash>& slot : slots_) {
        const Ref<Image> image = slot ? imgSplash[slot->age / UPDATES_PER_FRAME] : nullptr;
        if (image)
            g.drawRegion(image, 0, 0, image->getWidth(), image->getHeight(),
                         slot->dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR, slot->at.x, slot->at.y,
                         StaticObj::VCENTER_HCENTER);
    }
}

bool GameScr::startSplash(int x, int y, int dir) {
    return Splashes::gI().start({x, y}, dir);
}

} // namespace kav
