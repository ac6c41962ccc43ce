/*
 * Draws a monster in layers: shadow, figure, then the health bar if the own character has it in
 * focus. paint decides what is visible, and paintFigure chooses between a substituted body and the
 * animated frame. Painting the bar also advances its trailing stripe, so the bar's state depends
 * on how often it is painted.
 */
#include "client/world/monsters/Mob.h"

#include "client/platform/Image.h"
#include "client/platform/SmallImage.h"
#include "client/platform/StaticObj.h"
#include "client/platform/mGraphics.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/effects/EffectData.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

struct BarLook {
    Ref<Image> picture;
    int colour;
};

// The lower bounds are inclusive: 60 gives the first look, 59 the second and 29 the last.
BarLook barLookAt(int percent) {
    const auto& screen = GameScr::gI();
    if (percent >= 60)
        return {screen.imgHP_tm_xanh, 0xB6FD36};
    if (percent >= 30)
        return {screen.imgHP_tm_vang, 0xFF8000};
    return {screen.imgHP_tm_do, 0xEC1C24};
}

} // namespace

void Mob::paintFocusArrow(mGraphics& g, int x, int y) {
    g.drawRegion(shared().imgHP, 0, 0, 9, 6, mGraphics::TRANS_NONE, x, y, StaticObj::BOTTOM_HCENTER);
}

void Mob::paint(mGraphics& g) {
    if (isHide || status == MA_INHELL)
        return;
    if (isVelbor) {
        paintFigure(g, xVBR, yVBR);
        return;
    }
    paintShadow(g);
    Rect view = worldView();
    // A figure is drawn upwards from y, so one standing up to 30 pixels below the view may still
    // reach into it.
    view.h += 30;
    const bool blinks = status == MA_DEADFLY && p3 >= 1 && gameTick() % 3 == 0;
    if (!view.contains({x, y}) || !frameData() || blinks)
        return;
    paintFigure(g, x, y + fy);
    paintHpBar(g);
}

void Mob::paintShadow(mGraphics& g) const {
    if (isShadown)
        g.drawImage(TileMap::gI().bong, xSd, ySd, StaticObj::VCENTER_HCENTER);
}

void Mob::paintFigure(mGraphics& g, int atX, int atY) const {
    atY += worldShift();
    if (changBody) {
        const int transform = dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR;
        SmallImage::drawSmallImage(g, smallBody, atX, atY - 9, transform, StaticObj::BOTTOM_HCENTER);
    } else if (const auto data = frameData()) {
        data->paintFrame(g, frame, atX, atY, dir == 1 ? EffectData::PLAIN : EffectData::MIRRORED, 2);
    }
}

void Mob::paintHpBar(mGraphics& g) {
    const Ref<Image>& track = GameScr::gI().imgHP_tm_xam;
    if (Char::myCharz()->mobFocus != this || status == MA_DEADFLY || hp <= 0 || !track)
        return;
    const Rect bar{x - track->getWidth() / 2, y - h - 5, track->getWidth(), track->getHeight()};
    const BarLook look = barLookAt(per);
    // With a track 50 wide, per at 40 and per_tem at 60, the picture covers 20 pixels and the
    // stripe the next 10.
    const int filled = bar.w * per / 100;
    g.drawImage(track, bar.x, bar.y);
    if (per_tem > per) {
        g.setColor(look.colour);
        g.fillRect(bar.x + filled, bar.y + 1, bar.w * per_tem / 100 - filled, bar.h - 2);
        // The stripe shrinks on two ticks out of six, with steps growing to 3: starting from an
        // offset of 0, 60 goes to 59, 57, 54, 51 and stops at per.
        if (gameTick() % 6 > 3) {
            offset = std::min(offset + 1, 3);
            per_tem = std::max(per_tem - offset, per);
        }
    }
    g.drawRegion(look.picture, 0, 0, filled, bar.h, mGraphics::TRANS_NONE, bar.x, bar.y, StaticObj::TOP_LEFT);
}

} // namespace kav
