/*
 * Shows a footprint for a limited time: addFeet puts one in the shared vEffectFeet list with an
 * end time, update takes it out once the clock has passed that time, and paint draws it, clipped
 * according to the tiles around it. The two pictures are held once per client.
 */
#include "client/world/effects/EffectFeet.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Image.h"
#include "client/platform/StaticObj.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/world/WorldView.h"
#include "client/world/map/TileMap.h"

namespace kav {

namespace {

constexpr int LONG_CLIP = 100;

struct Footprints {
    Ref<Image> imgFeet1 = GameCanvas::loadImage("/mainImage/myTexture2dmove-1.png");
    Ref<Image> imgFeet3 = GameCanvas::loadImage("/mainImage/myTexture2dmove-3.png");
};

} // namespace

void EffectFeet::addFeet(int x, int y, int trans, int durationMillis, bool isF) {
    const auto print = makeRef<EffectFeet>();
    print->x = x;
    print->y = y;
    print->trans = trans;
    print->isF = isF;
    print->endTime = mSystem::currentTimeMillis() + durationMillis;
    shared().vEffectFeet.addElement(print);
}

void EffectFeet::update() {
    if (mSystem::currentTimeMillis() > endTime)
        shared().vEffectFeet.removeElement(this);
}

int EffectFeet::clipWidth() const {
    const auto& map = TileMap::gI();
    const int left = x - TileMap::size / 2;
    const int right = x + TileMap::size / 2;
    // The tiles are probed one pixel below the print, half a tile to each side, and the first
    // match decides: T_LEFT on the right limits the width to one tile even when the left is empty.
    if (map.tileTypeAt(right, y + 1, TileMap::T_LEFT))
        return TileMap::size;
    if (map.tileTypeAtPixel(left, y + 1) == TileMap::T_EMPTY)
        return LONG_CLIP;
    if (map.tileTypeAtPixel(right, y + 1) == TileMap::T_EMPTY || map.tileTypeAt(left, y + 1, TileMap::T_RIGHT))
        return TileMap::size;
    return 0;
}

void EffectFeet::paint(mGraphics& g) {
    const auto& pictures = perClient<Footprints>();
    const Ref<Image>& picture = isF ? pictures.imgFeet1 : pictures.imgFeet3;
    if (!picture)
        return;
    if (const int width = clipWidth())
        g.setClip(TileMap::tileXofPixel(x), TileMap::tileYofPixel(y - 30), width, LONG_CLIP);
    g.drawRegion(picture, 0, 0, picture->getWidth(), picture->getHeight(), trans, x, y, StaticObj::BOTTOM_HCENTER);
    // The narrower clip would otherwise stay on for whatever is painted next.
    clipToWorldView(g);
}

} // namespace kav
