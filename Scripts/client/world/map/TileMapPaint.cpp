/*
 * Paints the part of the current map that the camera sees. `paintTilemap` draws the ground with
 * what lies beneath it, or bare outlines while a map is loading or the reduced mode is on;
 * `paintOutTilemap` draws the water surfaces in a call of its own and records the water line. Both
 * visit the cells through `forEachVisibleCell` and take what they draw from the grid and pictures
 * held by `TileMap`.
 */
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/StaticObj.h"
#include "client/platform/mGraphics.h"
#include "client/world/character/Char.h"
#include "client/world/effects/BackgroudEffect.h"
#include "client/world/effects/BgItem.h"
#include "client/world/items/ItemMap.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

constexpr int SIZE = TileMap::size;
constexpr int UNSEEN_TILE_SET = 13;

/// Visits the cells of the map that the camera sees, column by column.
template <class Visit>
void forEachVisibleCell(const TileMap& map, const GameScr& screen, Visit visit) {
    // The ends are cut to the grid because a column past the width would show cells of the next
    // row. The starts are taken as the screen gives them.
    const int endX = std::min(screen.gssxe, map.tmw);
    const int endY = std::min(screen.gssye, map.tmh);
    for (int x = screen.gssx; x < endX; ++x) {
        for (int y = screen.gssy; y < endY; ++y)
            visit(x, y);
    }
}

int tileAt(const TileMap& map, int x, int y) {
    return map.maps.valueOr(y * map.tmw + x);
}

void paintFrame(mGraphics& g, const Ref<Image>& strip, int frame, int x, int y) {
    // Frames lie one below the other, 24 pixels each, so frame 3 starts at 72.
    g.drawRegion(strip, 0, frame * SIZE, SIZE, SIZE, mGraphics::TRANS_NONE, x, y, StaticObj::TOP_LEFT);
}

/// An empty cell, or a tile without a picture, draws nothing.
void paintTile(mGraphics& g, const TileMap& map, int tile, int x, int y) {
    if (tile == 0)
        return;
    // Tiles count from 1 and pictures from 0: tile 5 is picture 4, or the part of the strip that
    // starts at 96. A strip 240 pixels high ends with tile 10, and tile 11 draws nothing.
    if (map.imgTile.size() != 1)
        g.drawImage(map.imgTile.valueOr(tile - 1), x, y);
    else if (tile * SIZE <= map.imgTile[0]->getHeight())
        paintFrame(g, map.imgTile[0], tile - 1, x, y);
}

void paintOutlines(mGraphics& g, const TileMap& map, const GameScr& screen) {
    const auto isSurface = [&](int x, int y) { return (map.tileTypeAt(x, y) & TileMap::T_TOP) != 0; };
    g.setColor(ModFunc::terrainBorderColor);
    forEachVisibleCell(map, screen, [&](int x, int y) {
        // Leaves out what rises up to two cells above a surface: with the surface in row 10, tiles
        // in rows 8 and 9 get no outline, while one in row 7 does.
        const bool standsOnGround = !isSurface(x, y) && (isSurface(x, y + 1) || isSurface(x, y + 2));
        if (tileAt(map, x, y) != 0 && !standsOnGround)
            g.drawRect(x * SIZE, y * SIZE + 8, SIZE, SIZE);
    });
}

void paintCells(mGraphics& g, const TileMap& map, const GameScr& screen) {
    // Four frames of two ticks each: tick 13 gives 13 % 8 = 5, which is frame 2.
    const int fallFrame = GameCanvas::gI().gameTick % 8 / 2;
    const int centreX = screen.cmx + screen.gW2;
    forEachVisibleCell(map, screen, [&](int x, int y) {
        const int type = map.tileTypeAt(x, y);
        // The outermost columns are left to `paintTilemap`, which fills them from their
        // neighbours.
        if (x == 0 || x == map.tmw - 1 || (type & TileMap::T_OUTSIDE))
            return;
        const int px = x * SIZE;
        const int py = y * SIZE;
        if (type & (TileMap::T_WATERFALL | TileMap::T_TOPFALL)) {
            // The fall takes the place of the cell's own tile. T_WATERFALL wins when both bits are
            // set.
            paintFrame(g, type & TileMap::T_WATERFALL ? map.imgWaterfall : map.imgTopWaterfall, fallFrame, px, py);
            return;
        }
        // In this set only the falls above and the two border columns are drawn.
        if (map.tileID == UNSEEN_TILE_SET)
            return;

        const int tile = tileAt(map, x, y);
        if (type & TileMap::T_TREE) {
            // Trees pass a little slower than the ground.
            paintTile(g, map, tile, centreX + (px - centreX) * (SIZE - 2) / SIZE, py);
            return;
        }
        paintTile(g, map, tile, px, py);
        // A second copy one pixel lower carries the tile over the seam beneath it.
        if (type & TileMap::T_DOWN1PIXEL)
            paintTile(g, map, tile, px, py + 1);
    });
}

void paintColumnAs(mGraphics& g, const TileMap& map, const GameScr& screen, int column, int model) {
    // Lets a map one column wide pass, where both models, 1 and -1, lie outside.
    if (model < 0 || model >= map.tmw)
        return;
    for (int y = screen.gssy; y < screen.gssye; ++y)
        paintTile(g, map, tileAt(map, model, y), column * SIZE, y * SIZE);
}

} // namespace

void TileMap::paintTilemap(mGraphics& g) {
    const GameScr& screen = GameScr::gI();
    if (ModFunc::GI().GiamDungLuong || Char::shared().isLoadingMap) {
        paintOutlines(g, *this, screen);
        return;
    }

    // This layer and the item auras come first so that the ground covers them.
    BgItem::paintLayer(g, 1);
    for (const Ref<ItemMap>& item : screen.vItemMap)
        item->paintAuraItemEff(g);
    paintCells(g, *this, screen);
    // The left border column is in view only while the camera is less than one cell from the edge;
    // it is painted with the tiles of column 1.
    if (screen.cmx < size)
        paintColumnAs(g, *this, screen, 0, 1);
    if (screen.cmx > screen.cmxLim)
        paintColumnAs(g, *this, screen, tmw - 1, tmw - 2);
}

void TileMap::paintOutTilemap(mGraphics& g) {
    const GameCanvas& canvas = GameCanvas::gI();
    if (canvas.lowGraphic)
        return;

    const Ref<Image>& water = tileID == 5 ? imgWaterlowN : tileID == 8 ? imgWaterlowN2 : imgWaterflow;
    const bool isAnimated = isWaterEff();
    forEachVisibleCell(*this, GameScr::gI(), [&](int x, int y) {
        if (!(tileTypeAt(x, y) & T_WATERFLOW))
            return;
        if (!isAnimated) {
            // Still water is frame 0 drawn twice, 1 and 3 pixels above the cell.
            paintFrame(g, water, 0, x * size, y * size - 1);
            paintFrame(g, water, 0, x * size, y * size - 3);
            return;
        }
        // Moving water reaches half a cell above its own cell and changes between two frames every
        // four ticks.
        const int top = y * size - 12;
        paintFrame(g, water, canvas.gameTick % 8 / 4, x * size, top);
        // The first water cell painted sets the line for the whole map: one in row 10 gives 228,
        // and the effect is placed at 243. While the value is not 0, no second effect is added.
        // Still water never gets here.
        if (yWater == 0) {
            yWater = top;
            BackgroudEffect::addWater(yWater + 15);
        }
    });
    BackgroudEffect::paintWaterAll(g);
}

} // namespace kav
