/*
 * Checks what the map paints: the background layers behind the view and the tiles in front of
 * them. Each test enters a map with the background or grid it needs, draws into the test's picture
 * and reads pixels back, or compares the layer positions that the entry worked out.
 */
#include "world/map/FlatWorld.h"

#include "client/platform/mGraphics.h"
#include "client/world/map/MapBackground.h"

namespace kav {
namespace {

using testing::ElementsAre;

constexpr int UNPAINTED = 0xFF00FF;

class MapPaintTest : public FlatWorld {
protected:
    static MapBackground& background() { return MapBackground::gI(); }

    int pixelsLeftByBackground() {
        draw([](mGraphics& g) {
            // The whole view starts in a marker colour, so whatever still has it afterwards was
            // never covered.
            g.setColor(UNPAINTED);
            g.fillRect(0, 0, canvas().w, canvas().h);
            background().paintBGGameScr(g);
        });
        return countPixels({0, 0, canvas().w, canvas().h}, UNPAINTED);
    }
};

TEST_F(MapPaintTest, EveryBackgroundCoversTheViewFromAnyHeight) {
    for (int type = 0; type <= 20; ++type) {
        enter({.background = type});
        // Type 20 may lack layer pictures but must cover the view all the same.
        for (const MapBackground::Layer& layer : background().layers)
            EXPECT_TRUE(layer.image || type == 20) << "type " << type;
        // The camera is put above the map, inside it and below its 480 pixels.
        for (const int height : {-100, 180, 900}) {
            screen().cmy = height;
            EXPECT_EQ(pixelsLeftByBackground(), 0) << "type " << type << " from " << height;
        }
    }
}

TEST_F(MapPaintTest, LayersAreStackedByTheirHeights) {
    enter({.background = TileMap::TRAIDAT_RUNG});
    const auto& layers = background().layers;
    const int nearest = 200 - layers[0].h + 120;
    const int above = nearest - layers[1].h;
    // The last three offsets count from the same line, not from one another. Layers 100 and 60
    // high would give nearest 220 and above 160, hence 220, 200, 110, 85 and 0.
    EXPECT_THAT(background().yb, ElementsAre(nearest, above + 40, above - 50, above - 75, 0));
    EXPECT_EQ(canvas().transY, 7);
    EXPECT_EQ(layers[0].colorBotton, 0x2F7D55);
}

TEST_F(MapPaintTest, OddBackgroundsDoNotSpoilTheEntry) {
    enter({.background = 99});
    EXPECT_EQ(background().skyColor, 0x18B0F8) << "the first sky";

    enter({.background = -5});
    EXPECT_EQ(background().typeBg, 99) << "the last one stays";

    enter({.background = TileMap::KELDO_CITY, .variant = 100});
    EXPECT_EQ(background().layers.size(), 2);
    EXPECT_EQ(pixelsLeftByBackground(), 0);
}

TEST_F(MapPaintTest, ATileWithoutAPictureOnANarrowMapIsLeftOut) {
    receive(Cmd::MAP_INFO, bytesOf({.at = {30, 24}}));
    // Four by two tiles, with F0 in the top row having no picture.
    receive(Cmd::NOT_MAP, "0A 04 02  00 01 F0 00  01 01 01 01");
    constexpr int GREEN = 0x00FF00;
    map().imgTile = {Image::createRGBImage(Table<int>(48 * 48, GREEN), 48, 48)};
    draw([](mGraphics& g) { map().paintTilemap(g); });

    EXPECT_EQ(pixel({30, 10}), GREEN);
    // Tile 2 covers x from 48 to 71 and stays empty. The map ends at 4 * 24 = 96, and nothing may
    // be painted beyond it.
    EXPECT_EQ(pixel({54, 10}), 0);
    EXPECT_EQ(countPixels({96, 0, 400, 100}, GREEN), 0) << "no row wraps";
}

} // namespace
} // namespace kav
