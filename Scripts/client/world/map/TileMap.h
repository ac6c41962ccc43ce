#pragma once

#include "client/platform/MyVector.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <string>

namespace kav {

class BgItem;
class Image;
class mGraphics;
class myReader;
class Waypoint;

/// The current map: its identity, its grid of tiles and its exits. Positions are map pixels unless said otherwise.
class TileMap {
public:
    static TileMap& gI();

    static constexpr int size = 24;

    // Tile-type bits; a cell may carry several.
    static constexpr int T_EMPTY = 0;
    static constexpr int T_CENTER = 1 << 0;
    static constexpr int T_TOP = 1 << 1;
    static constexpr int T_LEFT = 1 << 2;
    static constexpr int T_RIGHT = 1 << 3;
    static constexpr int T_TREE = 1 << 4;
    static constexpr int T_WATERFALL = 1 << 5;
    static constexpr int T_WATERFLOW = 1 << 6;
    static constexpr int T_TOPFALL = 1 << 7;
    static constexpr int T_OUTSIDE = 1 << 8;
    static constexpr int T_DOWN1PIXEL = 1 << 9;
    static constexpr int T_BRIDGE = 1 << 10;
    static constexpr int T_UNDERWATER = 1 << 11;
    static constexpr int T_SOLIDGROUND = 1 << 12;
    static constexpr int T_BOTTOM = 1 << 13;
    static constexpr int T_DIE = 1 << 14;
    static constexpr int T_HEBI = 1 << 15;
    static constexpr int T_BANG = 1 << 16;
    static constexpr int T_JUM8 = 1 << 17;
    static constexpr int T_NT0 = 1 << 18;
    static constexpr int T_NT1 = 1 << 19;
    /// What a read outside the grid gives. Masked, it shows T_RIGHT and the water bits.
    static constexpr int NO_CELL = 1000;

    // Background types, the values of `bgID`.
    static constexpr int TRAIDAT_DOINUI = 0;
    static constexpr int TRAIDAT_RUNG = 1;
    static constexpr int TRAIDAT_DAORUA = 2;
    static constexpr int TRAIDAT_DADO = 3;
    static constexpr int VORNA_DOINUI = 4;
    static constexpr int VORNA_THUNGLUNG = 5;
    static constexpr int VORNA_RUNG = 6;
    static constexpr int VORNA_DAO = 7;
    static constexpr int KELDO_DOINUI = 8;
    static constexpr int KELDO_RUNG = 9;
    static constexpr int KELDO_CITY = 10;
    static constexpr int KELDO_NIGHT = 11;
    static constexpr int OLMOVEK = 12;
    static constexpr int TIME_ROOM = 13;
    static constexpr int HELL = 15;
    static constexpr int MEREK = 16;
    static constexpr int THE_HELL = 19;

    /// A character's home is this map plus its gender.
    static constexpr int FIRST_HOME_MAP = 21;

    /// The tiles with one of these numbers get these type bits.
    struct TileRule {
        int type = 0;
        Table<int> tiles;
    };

    // Identity
    int mapID = 0;
    int zoneID = 0;
    int planetID = 0;
    int bgID = 0;
    int bgType = 0; ///< The background's variant.
    std::string mapName;
    bool isMapDouble = false;
    int lastBgID = -1; ///< With `lastType`: the background whose pictures are loaded.
    int lastType = -1;

    // Grid
    int tmw = 0;
    int tmh = 0;
    int pxw = 0;
    int pxh = 0;
    Table<int> maps;  ///< Tile numbers, row by row; 0 is an empty cell.
    Table<int> types; ///< Type bits, indexed like `maps`.
    int tileID = 0;   ///< The tile set, counted from 1.
    int lastTileID = -1;
    Table<Table<TileRule>> tileRules; ///< By tile set - 1.

    MyVector<Waypoint> vGo;
    MyVector<BgItem> vItemBg;
    MyVector<BgItem> vCurrItem;

    // Pictures
    Table<Ref<Image>> imgTile; ///< One per tile number, or a single vertical strip.
    Ref<Image> imgWaterfall, imgTopWaterfall, imgWaterflow, imgWaterlowN, imgWaterlowN2;
    Ref<Image> bong; ///< The shadow under everything that stands on the map.
    Ref<Image> imgLight;
    int yWater = 0; ///< The water line; 0 until a water tile has been painted.

    // Lookups never fail. No coordinate is clamped: an x beyond the width wraps into the next row.
    bool tileTypeAt(int px, int py, int mask) const;
    /// Of a cell given in tiles.
    int tileTypeAt(int x, int y) const;
    int tileTypeAtPixel(int px, int py) const { return tileTypeAt(px / size, py / size); }
    void setTileTypeAtPixel(int px, int py, int bits);
    void killTileTypeAt(int px, int py, int bits);
    static constexpr int tileXofPixel(int px) { return px / size * size; }
    static constexpr int tileYofPixel(int py) { return py / size * size; }

    bool isHomeMap() const;
    bool isTrainingMap() const;
    bool isOfflineMap() const;
    bool isInAirMap() const;
    bool isVoDaiMap() const;
    bool isDoubleMap() const;
    bool isWaterEff() const;
    bool mapPhuBang() const;

    /// Takes a grid in the map file's format. Answers false, and changes nothing, when it is cut short.
    bool loadGrid(myReader& file);
    /// False when the application has no such map.
    bool loadMapFromResource(int id);
    /// Gives the cells their types. A tile set without rules ends the application.
    void loadMap(int tileId);
    void loadMainTile();
    void loadTileImage();
    void loadBg();

    void paintTilemap(mGraphics& g);
    /// The water surfaces.
    void paintOutTilemap(mGraphics& g);

private:
    int cellAt(int x, int y) const { return y * tmw + x; }
    void getTile();
};

/// Whether a pixel of the current map is ground that one can stand on.
inline bool isGround(int px, int py) {
    return TileMap::gI().tileTypeAt(px, py, TileMap::T_TOP);
}

} // namespace kav
