/*
 * Keeps the current map's grid, answers questions about its cells and loads its pictures.
 * `loadGrid` takes tile numbers from a resource or from the network and leaves the types blank;
 * `loadMap` then derives the type bits from the rules of the tile set and works out the size in
 * pixels, so it has to follow every new grid. Lookups turn pixels into a cell index and check that
 * index against the table, not the column against the width.
 */
#include "client/world/map/TileMap.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/frame/Main.h"
#include "client/platform/Client.h"
#include "client/platform/Cout.h"
#include "client/platform/MyStream.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/world/map/MapBackground.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/InfoPhuBan.h"

namespace kav {
namespace {

constexpr FixedTable HOME_MAPS{21, 22, 23};
constexpr FixedTable TRAINING_MAPS{39, 40, 41};
constexpr FixedTable AIR_MAPS{45, 46, 48};
constexpr FixedTable ARENA_MAPS{51, 103, 112, 113, 129, 130};
// Repeats all the air maps and arenas, because `isDoubleMap` does not consult their tables. A new
// one must be listed here too, unless the server marks it as double.
constexpr FixedTable DOUBLE_MAPS{45, 46, 48, 51, 52, 103, 112, 113, 115, 117, 118, 119, 120, 121, 125, 129, 130};
constexpr FixedTable STILL_WATER_MAPS{54, 55, 56, 57, 138, 167};

constexpr int PICTURES_PER_SET = 100;

/// The pictures `prefix` + 1 + ".png" and so on; none when the first is missing.
template <class Loader>
Table<Ref<Image>> loadNumbered(const std::string& prefix, Loader load) {
    Table<Ref<Image>> pictures{load(prefix + "1.png")};
    if (!pictures[0])
        return {};
    // Only the first picture decides whether the set exists. A later one that is missing keeps its
    // empty place, so that picture n stays at index n - 1.
    for (int number = 2; number <= PICTURES_PER_SET; ++number)
        pictures.push_back(load(text::concat(prefix, number, ".png")));
    return pictures;
}

} // namespace

TileMap& TileMap::gI() {
    return perClient<TileMap>();
}

bool TileMap::tileTypeAt(int px, int py, int mask) const {
    // Division rounds toward zero, so a pixel at -5 still falls into column 0.
    const int cell = cellAt(px / size, py / size);
    // All bits of the mask must be set: a cell of type T_TOP fails a mask of T_TOP and T_LEFT.
    // Outside the table the answer is false whatever the mask.
    return types.has(cell) && (types[cell] & mask) == mask;
}

int TileMap::tileTypeAt(int x, int y) const {
    // NO_CELL contains T_OUTSIDE but not T_TOP, so a cell beyond the table is skipped by the
    // painter and never counts as ground.
    return types.valueOr(cellAt(x, y), NO_CELL);
}

void TileMap::setTileTypeAtPixel(int px, int py, int bits) {
    if (const int cell = cellAt(px / size, py / size); types.has(cell))
        types[cell] |= bits;
}

void TileMap::killTileTypeAt(int px, int py, int bits) {
    if (const int cell = cellAt(px / size, py / size); types.has(cell))
        types[cell] &= ~bits;
}

bool TileMap::isHomeMap() const {
    return HOME_MAPS.contains(mapID);
}

bool TileMap::isTrainingMap() const {
    return TRAINING_MAPS.contains(mapID);
}

bool TileMap::isOfflineMap() const {
    return isHomeMap() || isTrainingMap();
}

bool TileMap::isInAirMap() const {
    return AIR_MAPS.contains(mapID);
}

bool TileMap::isVoDaiMap() const {
    return ARENA_MAPS.contains(mapID);
}

bool TileMap::isDoubleMap() const {
    return isMapDouble || DOUBLE_MAPS.contains(mapID);
}

bool TileMap::isWaterEff() const {
    return !STILL_WATER_MAPS.contains(mapID);
}

bool TileMap::mapPhuBang() const {
    const Ref<InfoPhuBan>& instance = GameScr::gI().phuban_Info;
    return instance && instance->idmapPaint == mapID;
}

bool TileMap::loadGrid(myReader& file) {
    if (file.available() < 2)
        return false;
    // The format is one byte each for width and height, then one byte per cell. Everything is
    // checked before the first member is assigned, so a refused grid leaves the current map
    // usable.
    const int width = file.readUnsignedByte();
    const int height = file.readUnsignedByte();
    const int cells = file.available();
    if (cells < width * height)
        return false;

    tmw = width;
    tmh = height;
    // Sized by the bytes that are left, not by the area: a 10 by 5 grid followed by 60 bytes gets
    // 60 entries, of which the last 10 stay 0.
    maps = Table<int>(cells);
    types = Table<int>(cells);
    for (int cell = 0; cell < width * height; ++cell)
        maps[cell] = file.readUnsignedByte();
    return true;
}

bool TileMap::loadMapFromResource(int id) {
    auto file = MyStream::readFile(text::concat("/mymap/", id));
    // A file that is cut short counts as absent too, and `MapEntry` then asks the server for the
    // grid.
    return file && loadGrid(*file);
}

void TileMap::loadMap(int tileId) {
    pxw = tmw * size;
    pxh = tmh * size;
    Cout::println(text::concat("load tile ID= ", tileID));
    // Sets count from 1, so tile set 1 uses entry 0, and a tile set of 0 is refused like one past
    // the end.
    if (!tileRules.has(tileId - 1)) {
        Cout::println("Error Load Map");
        GameMidlet::exit();
        return;
    }

    // Rules name their tiles by signed bytes, so a tile above 127 matches none.
    FixedTable<int, 256> typeOfTile;
    // Folding the rules into one table by tile number leaves a single lookup per cell. A tile
    // named by rules of type 2 and type 4 ends up with 6.
    for (const TileRule& rule : tileRules[tileId - 1]) {
        for (const int tile : rule.tiles) {
            if (typeOfTile.has(tile))
                typeOfTile[tile] |= rule.type;
        }
    }
    for (int cell = 0; cell < tmw * tmh; ++cell)
        types[cell] |= typeOfTile[maps[cell]];
}

void TileMap::loadMainTile() {
    // Maps that share a tile set reuse the pictures already loaded.
    if (tileID == lastTileID)
        return;
    getTile();
    lastTileID = tileID;
}

void TileMap::getTile() {
    const std::string set = text::concat("/t/", tileID);
    const int clientType = Main::gI().typeClient;

    Table<Ref<Image>> pictures;
    if (clientType == Main::IP_JB || clientType == Main::IP_APPSTORE)
        pictures = loadNumbered(set + "/", GameCanvas::loadImage);
    if (pictures.empty()) {
        pictures = loadNumbered(set + "$", MapBackground::loadImageRMS);
        // The numbered pictures take the place of the single strip, so its stored copy goes; at
        // zoom 2, tile set 5 has the key "x2t5".
        if (!pictures.empty())
            Rms::DeleteStorage(text::concat("x", mGraphics::shared().zoomLevel, "t", tileID));
    }
    // A lone strip is stored as a table of one, which is how `paintTile` tells it from numbered
    // pictures. When nothing is found, the former pictures stay.
    if (!pictures.empty())
        imgTile = std::move(pictures);
    else if (const Ref<Image> strip = MapBackground::loadImageRMS(set + ".png"))
        imgTile = {strip};
}

void TileMap::loadTileImage() {
    const auto loadOnce = [](Ref<Image>& image, const char* path) {
        if (!image)
            image = MapBackground::loadImageRMS(path);
    };
    loadOnce(imgWaterfall, "/tWater/wtf.png");
    loadOnce(imgTopWaterfall, "/tWater/twtf.png");
    loadOnce(imgWaterflow, "/tWater/wts.png");
    loadOnce(imgWaterlowN, "/tWater/wtsN.png");
    loadOnce(imgWaterlowN2, "/tWater/wtsN2.png");
}

void TileMap::loadBg() {
    bong = GameCanvas::loadImage("/mainImage/myTexture2dbong.png");
    // At zoom 1 and on these two devices `imgLight` stays empty.
    if (mGraphics::shared().zoomLevel != 1 && !Main::isIpod && !Main::isIphone4)
        imgLight = GameCanvas::loadImage("/bg/light.png");
}

} // namespace kav
