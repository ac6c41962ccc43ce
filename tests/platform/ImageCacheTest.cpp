/*
 * Follows images from the request to the server, through the local record store, to the screen and
 * out of memory again. SmallImage serves icons by number, from an atlas or one by one, and
 * ImgByName serves frame strips by name. The tests draw or look up an image, then compare both the
 * resulting colour and the list of requests the fake server received. They need a live connection,
 * which the fixture sets up before each test.
 */
#include "client/frame/GameCanvas.h"
#include "client/net/Session.h"
#include "client/platform/ImgByName.h"
#include "client/platform/Rms.h"
#include "client/platform/SmallImage.h"
#include "client/platform/mGraphics.h"
#include "engine/Graphics.h"
#include "support/FakeServer.h"
#include "support/RigTest.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int RED = 0xFF0000;
constexpr int BLUE = 0x0000FF;

/// Red above blue, each half a square of that side in texture pixels.
engine::Bitmap twoFrames(int side) {
    // The bitmap starts all blue, then its first side * side pixels, the upper square, turn red.
    // With side 4 that is 16 of 32 pixels.
    engine::Bitmap pixels({side, 2 * side}, engine::colorOf(BLUE));
    std::ranges::fill(pixels.pixels().first(side * side), engine::colorOf(RED));
    return pixels;
}

class ImageCacheTest : public AppTest {
protected:
    ImageCacheTest() { connect(); }

    void connect() {
        Session_ME::gI().connect("127.0.0.1", 14445);
        // Gives the connection time to come up; whatever was sent meanwhile is then dropped, so a
        // test sees only its own requests.
        stepUnpainted(3);
        server.clear();
    }

    int iconColor(int id) {
        draw([&](mGraphics& g) { SmallImage::drawSmallImage(g, id, 0, 0, 0, 0); });
        return pixel({0, 0});
    }

    int frameColor(int id, int frame) {
        draw([&](mGraphics& g) { SmallImage::drawSmallImage(g, id, frame, 0, 0, 2, 2, 0, 0); });
        return pixel({0, 0});
    }

    // The table must be in the store before init runs, and the atlas picture is put into slot 0
    // only afterwards.
    static void loadAtlas(std::string_view tableHex) {
        Rms::saveRMS("JX_image", hex(tableHex));
        SmallImage::init();
        SmallImage::gI().imgbig.emplace()[0] = Image::createImage(twoFrames(4));
    }

    FakeServer& server = network().server();
};

TEST_F(ImageCacheTest, AnIconIsAskedForOnceAndOutlivesTheSweepInTheRawStore) {
    EXPECT_EQ(iconColor(2), 0);
    SmallImage::setIconCount(3);
    // With a count of 3 the valid ids are 0 to 2, so -1 and 3 send nothing, and the repeated 2 is
    // not asked for again.
    for (const int id : {-1, 3, 2, 2})
        iconColor(id);
    EXPECT_THAT(server.requests(), ElementsAre(request(-67, "00 00 00 02")));
    server.clear();

    // Neither unreadable bytes nor an id past the count may disturb anything; icon 2 can still be
    // filled by a later good answer.
    SmallImage::onIcon(2, hex("01 02"));
    SmallImage::onIcon(3, twoFrames(4).encodePng());
    EXPECT_EQ(iconColor(2), 0);
    SmallImage::onIcon(2, twoFrames(4).encodePng());
    EXPECT_EQ(iconColor(2), RED);
    EXPECT_EQ(frameColor(2, 1), BLUE);

    // The first sweep at this tick keeps the icon and the second one drops it, which also frees
    // its texture.
    GameCanvas::gI().gameTick = 1000;
    SmallImage::update();
    EXPECT_TRUE(SmallImage::gI().imgNew[2]);
    const int64_t textures = engine().graphics().statistics().liveTextures;
    SmallImage::update();
    EXPECT_FALSE(SmallImage::gI().imgNew[2]);
    EXPECT_EQ(engine().graphics().statistics().liveTextures, textures - 1);
    // The colour is checked on the second draw, once the first has made the icon load again. The
    // empty request list shows that it came from the store.
    iconColor(2);
    EXPECT_EQ(iconColor(2), RED);
    EXPECT_THAT(server.requests(), IsEmpty());
}

// Ids 0 and 2 are drawn from the atlas, where frame 1 lies just below frame 0. Id 3, whose row is
// cut short, stays black without a request. Ids 1 and 4 go to the server instead: the row of 1
// lies outside the atlas picture, and 4 has no row.
TEST_F(ImageCacheTest, OnlyRowsThatFitAreDrawnFromTheirAtlas) {
    SmallImage::setIconCount(5);
    loadAtlas("0004  00 0000 0002 0002 0002  00 0100 0000 0002 0002  00 0000 0000 0002 0002  00 00");
    EXPECT_EQ(iconColor(0), BLUE);
    EXPECT_EQ(frameColor(2, 0), RED);
    EXPECT_EQ(frameColor(2, 1), BLUE);
    EXPECT_EQ(iconColor(3), 0) << "its row was cut off";
    EXPECT_THAT(server.requests(), IsEmpty());

    iconColor(1);
    iconColor(4);
    EXPECT_THAT(server.requests(), ElementsAre(request(-67, "00 00 00 01"), request(-67, "00 00 00 04")));
}

TEST_F(ImageCacheTest, ANamedImageIsAskedForEvery200UsesUntilItIsStored) {
    // The request goes out on use 1, uses 2 to 200 stay quiet, and use 201 asks again.
    for (int use = 1; use <= 200; ++use)
        ImgByName::getImagePath("hat");
    EXPECT_THAT(server.requests(), ElementsAre(request(66, "00 03 68 61 74")));
    ImgByName::getImagePath("hat");
    EXPECT_EQ(server.requests().size(), 2U);

    ImgByName::saveRMS("hat", 4, twoFrames(4).encodePng());
    // The frame count is stored as the first byte of the record, so it survives the restart below
    // together with the picture.
    EXPECT_EQ(Rms::loadRMS("2ImgByName_hat").value().at(0), 4);
    restart();
    connect();
    const Ref<MainImage> hat = ImgByName::getImagePath("hat");
    EXPECT_EQ(hat->nFrame, 4);
    EXPECT_EQ(hat->img->size(), (Size{2, 4}));
    EXPECT_THAT(server.requests(), IsEmpty());

    // The limit of 10 is in minutes and exclusive: at exactly 600,000 ms the entry stays, one
    // second later it goes.
    GameCanvas::gI().timeNow += 600'000;
    ImgByName::checkDelHash(10, false);
    EXPECT_EQ(ImgByName::gI().hashImagePath.size(), 1);
    GameCanvas::gI().timeNow += 1000;
    ImgByName::checkDelHash(10, false);
    EXPECT_EQ(ImgByName::gI().hashImagePath.size(), 0);
}

} // namespace
} // namespace kav
