/*
 * Checks weather and background items by entering maps that contain them and reading pixels back
 * from the painted screen. The weather tests measure how much of the view is covered. The item
 * tests feed templates, picture versions and pictures as messages, then see when a picture is
 * asked for and how it is tinted or mirrored.
 */
#include "client/platform/Image.h"
#include "client/platform/mGraphics.h"
#include "client/world/effects/BackgroudEffect.h"
#include "client/world/effects/BgItem.h"
#include "client/world/map/TileMap.h"
#include "world/effects/Stage.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Weather : public Stage {
protected:
    /// How much of the view the particles cover, in device pixels.
    int coverage() {
        draw([](mGraphics& g) {
            // Particles are placed in map coordinates, so the camera offset has to be taken off
            // before they fall inside the view. Whatever is not black counts as covered.
            g.translate(-screen().cmx, -screen().cmy);
            BackgroudEffect::paintBackAll(g);
            BackgroudEffect::paintFrontAll(g);
        });
        const Size all = capture(wholeScreen()).size();
        return all.w * all.h - countPixels(wholeScreen(), 0x000000);
    }
};

TEST_F(Weather, EveryTypeRunsAndAnUnknownOneLeavesOutNothingElse) {
    // The two unknown types come first; if one of them broke off the loading, the rain after them
    // would be missing.
    Table<int> types{99, -1};
    for (int type = 0; type <= BackgroudEffect::TYPE_SNOWFLAKE; ++type)
        types.push_back(type);
    enterMap({.weather = types});
    step(400);
    paintOnce();
    EXPECT_TRUE(BackgroudEffect::isHaveRain());

    // A map without weather must also reset the shared rain and fog flags left by the last one.
    enterMap();
    EXPECT_FALSE(BackgroudEffect::isHaveRain() || BackgroudEffect::shared().isFog);
}

TEST_F(Weather, RainThatNeverLandsDoesNotThinOut) {
    enterMap({.weather = {BackgroudEffect::TYPE_MUA_FRONT}});
    step(40);
    const int atFirst = coverage();
    ASSERT_GT(atFirst, 0);
    // Long enough for drops to leave the view; if they were not renewed, the coverage would fall
    // below two thirds.
    step(500);
    EXPECT_GT(coverage(), atFirst * 2 / 3);
}

class BackgroundItems : public Stage {
protected:
    static constexpr int PICTURE = 0x30;
    static constexpr int RED = 0xFF0000, BLUE = 0x0000FF;

    /// Template 0 is on layer 1, which is tinted, and template 1 on layer 2. Both use the same picture.
    BackgroundItems() {
        receive(Cmd::ITEM_BACKGROUND, "00 02  00 30 01 00 00 00 00 01 00 00  00 30 02 00 00 00 00 00");
    }

    static Packet item(int kind, int column) { return Packet().i16(kind).i16(column).i16(13); }
    // Kind 7 has no template. It stands between the two valid items, so skipping it wrongly would
    // lose the one in column 13.
    void enterWithBoth() { enterMap({.scenery = {item(0, 11), item(7, 12), item(1, 13)}}); }
    static Bytes square(int colour) { return engine::Bitmap({32, 32}, 0xFF000000 | colour).encodePng(); }
    void deliver(int colour) { receive(Packet(Cmd::BACKGROUND_TEMPLATE).i16(PICTURE).array(square(colour))); }
    int colourAt(int column) {
        paintOnce();
        // Samples 4 pixels inside the item's 32-pixel square, with tiles of 24 and the camera's
        // position taken off.
        return pixel({column * 24 + 4 - screen().cmx, 13 * 24 + 4 - screen().cmy});
    }
};

TEST_F(BackgroundItems, APictureIsAskedForUntilItComesAndTintedAgainWhenItChanges) {
    for (int entry = 0; entry < 2; ++entry) {
        enterWithBoth();
        // Both items need the same picture, yet it is asked for once per entry, and again on the
        // second entry because it has not come.
        EXPECT_THAT(server.received(Cmd::BACKGROUND_TEMPLATE), ElementsAre(request(Cmd::BACKGROUND_TEMPLATE, "00 30")));
    }
    step(100);
    deliver(RED);
    const int tintedRed = colourAt(11);
    EXPECT_EQ(colourAt(13), RED);
    EXPECT_NE(tintedRed, RED);
    EXPECT_GT(tintedRed >> 16, 0x80);

    deliver(BLUE);
    EXPECT_EQ(colourAt(13), BLUE);
    // The red part must nearly vanish; a tinted copy kept from the old picture would still show
    // more than 0x80.
    EXPECT_LT(colourAt(11) >> 16, 0x20);
}

TEST_F(BackgroundItems, AStoredPictureServesUnlessItsVersionIsUnknown) {
    deliver(RED);
    // A picture's version is its byte size modulo 127. The list is indexed by picture number, so
    // it needs PICTURE + 1 entries to reach this one.
    const Table<int> versions(PICTURE + 1, static_cast<int>(square(RED).size() % 127));
    receive(Packet(Cmd::BGITEM_VERSION).list16(versions, &Packet::i8));
    enterMap();
    enterWithBoth();
    EXPECT_THAT(server.received(Cmd::BACKGROUND_TEMPLATE), IsEmpty());

    // This list has a single entry, for picture 0, so the stored picture has no version to compare
    // with and is asked for again.
    receive(Cmd::BGITEM_VERSION, "00 01 00");
    enterMap();
    enterWithBoth();
    EXPECT_THAT(server.received(Cmd::BACKGROUND_TEMPLATE), SizeIs(1));
}

TEST_F(BackgroundItems, MirroringBeginsWithTheFourthCopy) {
    enterMap({.scenery = Table<Packet>(6, item(0, 1))});
    std::vector<int> transforms;
    for (const Ref<BgItem> each : TileMap::gI().vCurrItem)
        transforms.push_back(each->trans);
    // Copies one to three are plain; from the fourth on, every second one is mirrored: the fourth
    // and the sixth.
    EXPECT_THAT(transforms, ElementsAre(0, 0, 0, 2, 0, 2));
}

} // namespace
} // namespace kav
