/*
 * Turns a background type into what the painter needs: parallax layers with speeds and colours,
 * the y of their tops, and the places and pictures of clouds and suns. loadBG runs the steps in a
 * fixed order because they feed each other: the sky colour stands in for missing pictures, the
 * layers' heights give their tops, and the tops place suns and clouds. The steps read the member
 * typeBg and the map's bgType, so both must be settled first. A reload with the same type and
 * variant keeps the present scenery.
 */
#include "client/world/map/MapBackground.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/Main.h"
#include "client/platform/Client.h"
#include "client/platform/Cout.h"
#include "client/platform/Res.h"
#include "client/platform/Rms.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/world/effects/BackgroudEffect.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

using PerLayer = FixedTable<int, MapBackground::MAX_LAYERS>;

/// How a type's layers move. Each list begins with the nearest layer.
struct Motion {
    int layers;
    int transY;
    PerLayer speed;
    PerLayer deltaY;
    // Added to moveX each time the layer is painted, before the shift by speed, so the same drift
    // looks slower on a farther layer. In TRAIDAT_DAORUA the third layer has drift 2 and speed 3:
    // one pixel every four frames.
    PerLayer drift{};
};

// Larger shifts move less, so distance grows along the list: with the camera at x 800, speeds 1, 2
// and 3 scroll by 400, 200 and 100 pixels.
constexpr PerLayer USUAL{1, 2, 3, 7, 8};
constexpr PerLayer DEEP{1, 3, 5, 7, 8};
constexpr Motion OTHER_TYPES{4, 12, DEEP, {2, 3, 4, 6}};
// Indexed by the type's number, so the order of the rows is the key. The layer count of a row must
// match the list of overlaps for that type in getYBackground.
constexpr FixedTable<Motion, 20> MOTIONS{{
    OTHER_TYPES,                                 // TRAIDAT_DOINUI
    {4, 7, USUAL, {1, 2, 3, 6}},                 // TRAIDAT_RUNG
    {5, 12, USUAL, {1, 2, 5, 8, 10}, {0, 0, 2}}, // TRAIDAT_DAORUA
    {3, 12, USUAL, {0, 0, 2}},                   // TRAIDAT_DADO
    {4, 12, USUAL, {1, 2, 3, 7}, {0, 1}},        // VORNA_DOINUI
    {4, 12, USUAL, {4, 6, 10, 15}},              // VORNA_THUNGLUNG
    {5, 12, USUAL, {2, 3, 4, 7, 10}, {2}},       // VORNA_RUNG
    {4, 12, USUAL, {3, 4, 5, 6}},                // VORNA_DAO
    {4, 8, USUAL, {1, 2, 4, 8}},                 // KELDO_DOINUI
    {4, 12, USUAL, {2, 3, 5, 8}},                // KELDO_RUNG
    {2, 12, USUAL, {0, 2}},                      // KELDO_CITY
    {3, 7, {1, 2, 0}, {2, 3, 6}},                // KELDO_NIGHT
    {3, 12, USUAL, {2, 3, 4}, {2, 1}},           // OLMOVEK
    {2, 12, USUAL, {5}},                         // TIME_ROOM
    OTHER_TYPES,                                 //
    {2, 12, USUAL, {2, 3}},                      // HELL
    OTHER_TYPES,                                 // MEREK
    OTHER_TYPES,                                 //
    OTHER_TYPES,                                 //
    {5, 12, USUAL, {1, 2, 5, 8, 10}, {0, 2, 1}}, // THE_HELL
}};

constexpr FixedTable RAINY_TYPES{TileMap::TRAIDAT_RUNG, TileMap::VORNA_DOINUI, TileMap::KELDO_NIGHT};
/// This variant shows the same pictures whatever the type.
constexpr int FIXED_VARIANT = 100;
constexpr FixedTable FIXED_PICTURES{"/bg/b100.png", "/bg/b100.png", "/bg/b82-1.png", "/bg/b93.png"};
constexpr int RAISED_ARENA_MAP = 103;
constexpr int LAST_TWO_SUN_MAP = 89;

/// "/bg/" + name, in the current map's variant.
Ref<Image> loadVariant(const std::string& name) {
    const int variant = TileMap::gI().bgType;
    return MapBackground::loadImageRMS(
        text::concat("/bg/", name, variant != 0 ? text::concat("-", variant) : "", ".png"));
}

Ref<Image> loadSun(int number) {
    return loadVariant(text::concat("sun", number));
}

int topColour(const Image& image) {
    return image.getRGB(image.w / 2, 0, 1, 1)[0];
}

int bottomColour(const Image& image) {
    return image.getRGB(image.w / 2, image.h - 1, 1, 1)[0];
}

// A type without an entry in SKYCOLOR takes the top colour of its layer 3 picture in the current
// variant; if that is missing too, entry 0 is used.
int skyColourOf(int type) {
    if (StaticObj::SKYCOLOR.has(type))
        return StaticObj::SKYCOLOR[type];
    const Ref<Image> sky = loadVariant(text::concat("b", type, 3));
    return sky ? topColour(*sky) : StaticObj::SKYCOLOR[0];
}

} // namespace

MapBackground& MapBackground::gI() {
    return perClient<MapBackground>();
}

Ref<Image> MapBackground::loadImageRMS(const std::string& path) {
    const std::string zoom = text::concat("x", mGraphics::shared().zoomLevel);
    if (Ref<Image> own = Image::find(text::concat(Main::res, "/", zoom, GameCanvas::cutPng(path))))
        return own;
    // The record's key is the zoom and the bare file name: at zoom level 2, /bg/b63.png is looked
    // up as x2b63.png. The folder is dropped, so pictures in different folders need different
    // names. A record that gives no image falls through to the log.
    if (const auto record = Rms::loadRMS(zoom + path.substr(path.rfind('/') + 1))) {
        if (Ref<Image> stored = Image::createImage(ByteView(*record)))
            return stored;
    }
    Cout::LogError("Loi ham khong tim thay a: " + path);
    return nullptr;
}

int MapBackground::farthestColorTop() const {
    return layers.empty() ? StaticObj::SKYCOLOR[StaticObj::SKYCOLOR.size() - 1] : layers.back().colorTop;
}

void MapBackground::loadBG(int typeBG) {
    TileMap& map = TileMap::gI();
    isLoadBGok = true;
    BackgroudEffect::shared().yfog = map.pxh - (typeBg == TileMap::OLMOVEK ? 100 : 160);
    BackgroudEffect::clearImage();
    if (RAINY_TYPES.contains(typeBG) && Res::random(0, 2) == 0)
        BackgroudEffect::addEffect(BackgroudEffect::TYPE_MUA);
    // A negative type, or one already loaded in the same variant, leaves the layers alone. The
    // lines above have run even then.
    if (typeBG < 0 || (typeBG == map.lastBgID && map.bgType == map.lastType))
        return;

    map.lastBgID = typeBg = typeBG;
    map.lastType = map.bgType;
    isBoltEff = false;
    layers.clear();
    imgSun = imgCaycot = nullptr;
    // Set before the layers, because loadLayer gives this colour to a layer without a picture.
    skyColor = skyColourOf(typeBg);

    GameCanvas& canvas = GameCanvas::gI();
    const Motion& motion = MOTIONS.has(typeBg) ? MOTIONS[typeBg] : OTHER_TYPES;
    canvas.transY = typeBg == TileMap::TRAIDAT_DOINUI && map.bgType == 2 ? 8 : motion.transY;
    addExtras();
    // The layers stay empty here, which is what makes the painter choose its plain look, built
    // around this one picture. The extras above are loaded at either setting.
    if (canvas.lowGraphic) {
        tam = loadImageRMS("/bg/b63.png");
        return;
    }

    for (int index = 0; index < motion.layers; ++index) {
        Layer layer = loadLayer(index);
        layer.speed = motion.speed[index];
        layer.deltaY = motion.deltaY[index];
        layer.moveXSpeed = motion.drift[index];
        layer.moveX = layer.moveXSpeed != 0 ? 1 : 0;
        layers.push_back(std::move(layer));
    }
    getYBackground();
    placeClouds();
    placeSuns();
    paintBG = true;
}

void MapBackground::addExtras() {
    if (typeBg == TileMap::TRAIDAT_DOINUI)
        imgCaycot = loadImageRMS("/bg/caycot.png");
    else if (typeBg == TileMap::VORNA_DOINUI)
        BackgroudEffect::addEffect(BackgroudEffect::TYPE_SAMSET);
    else if (typeBg == TileMap::KELDO_RUNG)
        BackgroudEffect::addEffect(BackgroudEffect::TYPE_HANHTINH);
    else if (typeBg == TileMap::HELL)
        Cout::println("HELL");
}

// Tries the picture in the current variant, then the type's layer 0 picture without a variant,
// then settles for a placeholder. Type 3, layer 2, variant 1 means b32-1.png, then b30.png.
// FIXED_VARIANT has no second try.
MapBackground::Layer MapBackground::loadLayer(int index) const {
    Ref<Image> image;
    if (TileMap::gI().bgType == FIXED_VARIANT) {
        if (FIXED_PICTURES.has(index))
            image = loadImageRMS(FIXED_PICTURES[index]);
    } else if (image = loadVariant(text::concat("b", typeBg, index)); !image) {
        image = loadImageRMS(text::concat("/bg/b", typeBg, "0.png"));
    }
    // The placeholder has no image and no size, so it takes no room in the stack and the painter
    // can still fill its band. Testing the width also keeps the painter's scroll % w from dividing
    // by zero.
    if (!image || image->getWidth() < 1)
        return {.colorTop = skyColor, .colorBotton = skyColor};
    return {image, image->getWidth(), image->getHeight(), topColour(*image), bottomColour(*image)};
}

// Needs the layers loaded, since stack reads a height for each overlap; a list longer than the
// layers would index past them. With the ground at 300 and heights of 200 and 100, overlaps 70 and
// 20 give tops of 300 - 200 + 70 = 170 and 170 - 100 + 20 = 90. A negative overlap raises the
// layer and leaves a gap, which the painter's band fills.
void MapBackground::getYBackground() {
    const int ground = GameScr::gI().gH23;
    const auto height = [&](int index) { return layers[index].h; };
    // Sets each layer on top of the one before it, the first on the ground line, and then lowers it by so much.
    const auto stack = [&](std::initializer_list<int> overlaps) {
        int index = 0;
        for (const int overlap : overlaps) {
            yb[index] = (index == 0 ? ground : yb[index - 1]) - height(index) + overlap;
            ++index;
        }
    };

    switch (typeBg) {
    case TileMap::TRAIDAT_DOINUI:
        return stack({70, 20, 30, 50});
    case TileMap::TRAIDAT_RUNG:
        // An overlap containing the layer's own height cancels it: the third top ends up 90 above
        // the second and the fourth 25 above the third, however tall the pictures are.
        return stack({120, 40, height(2) - 90, height(3) - 25});
    case TileMap::TRAIDAT_DAORUA:
    case TileMap::THE_HELL:
        return stack({150, -60, -40, -10, 0});
    case TileMap::TRAIDAT_DADO:
        return stack({10, height(1) + 80, -10});
    case TileMap::VORNA_DOINUI:
        return stack({130, 0, -20, height(3) - 60});
    case TileMap::VORNA_THUNGLUNG:
        return stack({40, 10, 15, 50});
    case TileMap::VORNA_RUNG:
        return stack({100, -30, 10, 15, 15});
    case TileMap::VORNA_DAO:
        return stack({20, 15, 20, height(3) - 30});
    case TileMap::KELDO_DOINUI:
        return stack({height(0) + (TileMap::gI().mapID == RAISED_ARENA_MAP ? -53 : 47), -10, 40, 10});
    case TileMap::KELDO_RUNG:
        return stack({100, 22, 50, 0});
    case TileMap::KELDO_CITY:
        return stack({-45, -10});
    case TileMap::KELDO_NIGHT:
        return stack({60, 5, -15});
    case TileMap::OLMOVEK:
        return stack({height(0) + 40, height(1) - 40, height(2) - 40});
    case TileMap::TIME_ROOM:
        return stack({height(0) - 80, height(1)});
    case TileMap::HELL:
        return stack({height(0) - 20, height(1) - 80});
    default:
        return stack({75, 50, 50, 90});
    }
}

void MapBackground::placeClouds() {
    const int middle = GameScr::gI().gW / 2;
    cloudX = {middle - 40, middle + 40, middle - 100, middle - 80, middle - 120};
    cloudY = {130, 100, 150, 140, 80};
    imgSunSpec.clear();
    if (typeBg == TileMap::OLMOVEK) {
        cloudY = {200, 170, 220, 150, 250};
    } else if (typeBg == TileMap::MEREK) {
        // The painter reads cloudX, cloudY and imgSunSpec with one index, so the three lists must
        // stay equally long. Their heights hang from the top of layer 2.
        cloudX = {90, 170, 250, 320, 400, 450, 500};
        cloudY = {yb[2] + 5, yb[2] - 20, yb[2] - 50, yb[2] - 30, yb[2] - 50, yb[2], yb[2] - 40};
        const Ref<Image> large = loadImageRMS("/bg/sun160.png");
        const Ref<Image> small = loadImageRMS("/bg/sun161.png");
        imgSunSpec = {large, small, large, large, small, small, large};
    }
}

void MapBackground::placeSuns() {
    TileMap& map = TileMap::gI();
    const int width = GameScr::gI().gW;
    const int middle = width / 2;
    const int right = width - width / 3;
    const auto placeOne = [&](Ref<Image> image, Point at) {
        imgSun = std::move(image);
        sun = at;
    };
    const auto placeTwo = [&](int number, Point at, int number2, Point at2) {
        placeOne(loadSun(number), at);
        imgSun2 = loadSun(number2);
        sun2 = at2;
    };

    switch (typeBg) {
    case TileMap::TRAIDAT_DOINUI:
    case TileMap::OLMOVEK:
    case TileMap::MEREK:
        return;
    case TileMap::THE_HELL:
        map.imgWaterflow = loadImageRMS("/tWater/water_flow_32");
        return;
    case TileMap::TRAIDAT_DAORUA:
        map.imgWaterflow = loadImageRMS("/tWater/wts");
        return placeOne(loadImageRMS("/bg/sun0.png"), {middle + 50, yb[4] - 40});
    case TileMap::VORNA_DOINUI:
        return placeOne(loadImageRMS("/bg/sun2.png"), {middle + 30, yb[3]});
    case TileMap::VORNA_THUNGLUNG:
        return placeTwo(8, {middle - 50, yb[3] + 20}, 7, {middle + 20, yb[3] - 30});
    case TileMap::VORNA_RUNG:
        return placeTwo(5, {right, yb[4]}, 6, {right - 100, yb[4] + 20});
    case TileMap::VORNA_DAO:
        return placeTwo(3, {right, yb[3] - 80}, 4, {right - 100, yb[3] - 30});
    case TileMap::KELDO_RUNG:
        return placeTwo(11, {right, yb[4] + 20}, 12, {right - 80, yb[4] + 40});
    case TileMap::KELDO_CITY:
        return placeTwo(13, {right, yb[1] - 30}, 14, {right - 80, yb[1]});
    case TileMap::KELDO_NIGHT:
        // Here imgSun2 is not a sun but a landmark, which the painter draws in front of the
        // nearest layer.
        imgSun2 = loadVariant("b113");
        return placeOne(loadSun(15), {middle - 30, yb[2] - 30});
    case TileMap::KELDO_DOINUI:
        // Maps numbered up to 89 get two suns; higher ones fall through to the single sun numbered
        // after the type.
        if (map.mapID <= LAST_TWO_SUN_MAP)
            return placeTwo(9, {middle - 30, yb[3] + 60}, 10, {middle + 20, yb[3] + 10});
        [[fallthrough]];
    default:
        imgSun2 = nullptr;
        return placeOne(loadSun(typeBg), {right, yb[2] - 30});
    }
}

} // namespace kav
