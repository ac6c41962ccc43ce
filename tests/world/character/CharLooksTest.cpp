/*
 * Checks how a character is drawn and when its mount comes and goes. The drawing tests set ids on
 * a figure, paint it, and then count pixels or look for the picture requests the client sent. The
 * mount tests hold the character in the air one step at a time, so the distance flown is simply
 * the difference between two given x values.
 */
#include "client/platform/Image.h"
#include "client/platform/SmallImage.h"
#include "client/platform/mGraphics.h"
#include "client/world/items/Item.h"
#include "support/Hex.h"
#include "world/character/CharacterTest.h"

namespace kav {
namespace {

using testing::Contains;

class CharLooks : public CharacterTest {
protected:
    void hover(int x, int height) {
        me().cx = x;
        me().cy = GROUND - height;
        me().cvx = me().cvy = 0;
        me().statusMe = Char::A_FLY;
        step();
    }
};

TEST_F(CharLooks, APartIsPlacedByItsFrameAndMirroredAboutTheFeet) {
    constexpr int ICON = 5, WHITE = 0xFFFFFF;
    const int zoom = mGraphics::shared().zoomLevel;
    SmallImage::gI().imgNew[ICON] =
        makeRef<Small>(Image::createRGBImage(Table<int>(16 * zoom * zoom, WHITE), 4 * zoom, 4 * zoom), ICON);
    GameData::gI().parts[0] = makeRef<Part>(Part{.pi = {{ICON, 2, -1}}});
    Char figure;
    figure.body = figure.leg = 30000;

    // With direction 1 the picture spans x 89 to 93; mirrored about the feet at 100 that becomes
    // 107 to 111, while its top stays at 65.
    for (const auto& [dir, left] : {std::pair{1, 89}, {-1, 107}}) {
        draw([&, dir = dir](mGraphics& g) { figure.paintCharBody(g, 100, 100, dir, Pose::STAND, true); });
        EXPECT_EQ(countPixels({left, 65, 4, 4}, WHITE), 16 * zoom * zoom) << dir;
    }
}

TEST_F(CharLooks, ATwoFrameHeadAlternatesEveryFourSteps) {
    me().head = 542;
    ASSERT_TRUE(stepUntil([] { return me().getFHead() == 542; }));
    // Waiting for 542 and then for 543 stops on the first step of the second frame, so three more
    // steps complete its four and the next one turns back.
    ASSERT_TRUE(stepUntil([] { return me().getFHead() == 543; }));
    step(3);
    EXPECT_EQ(me().getFHead(), 543);
    step();
    EXPECT_EQ(me().getFHead(), 542);
}

TEST_F(CharLooks, ANewHatIsAskedForAndEveryFramePaintsWithMissingPictures) {
    receive(Cmd::OPTION_HAT, "00 00 01");
    draw([](mGraphics& g) { me().paint(g); });
    receive(Cmd::OPTION_HAT, "00 00 02");
    me().bag = me().idAuraEff = me().idEff_Set_Item = me().cFlag = 9;
    me().cHPFull = 0;
    me().cTypePk = Char::PK_TUDO;
    // The frame runs from -1 to CharInfo.size(), one beyond each end of the table, so painting
    // must also bear indexes that have no entry.
    for (me().cf = -1; me().cf <= CharInfo.size(); ++me().cf)
        draw([](mGraphics& g) { me().paint(g); });

    for (const char* sheet : {"hat_sau_2", "hat_truoc_2", "hat_truoc_ngang_2"}) {
        const Packet name = Packet().utf(sheet);
        EXPECT_THAT(server.requests(), Contains(request(Cmd::GET_IMG_BY_NAME, toHex(name.bytes())))) << sheet;
    }
}

TEST_F(CharLooks, AMountComesAfterALongFlightCatchesUpAndLeavesOnLanding) {
    const auto saddle = me().arrItemBody[9] = makeRef<Item>();
    saddle->template_ = ItemTemplates::get(349);
    const Mount& mount = me().mount;
    hover(300, 12);
    // The flight is counted from x 300, the last low place: at 369 it is 69 pixels long and still
    // too short, at 370 it is 70 and calls the mount.
    hover(369, 100);
    EXPECT_FALSE(mount.isStartMount);
    me().cdir = 1;
    hover(370, 100);
    EXPECT_TRUE(mount.isStartMount && !mount.isMount);
    EXPECT_EQ(mount.kind, Mount::Kind::Vip);

    me().mount.xMount = 200;
    hover(100, 100);
    EXPECT_TRUE(mount.isMount);
    EXPECT_TRUE(stepUntil([&] { return mount.isEndMount; }));
    EXPECT_TRUE(stepUntil([&] { return !mount.isEndMount; }));
    EXPECT_FALSE(mount.isStartMount);
}

TEST_F(CharLooks, TheSpecialMountPutOnInMidFlightAsksForItsFrames) {
    const auto saddle = me().arrItemBody[9] = makeRef<Item>();
    saddle->template_ = ItemTemplates::get(349);
    hover(300, 12);
    hover(400, 100);
    ASSERT_TRUE(me().mount.isStartMount);
    // The mount has already started here, so the request must come from the change of saddle in
    // mid-air, not from a new take-off.
    saddle->template_ = ItemTemplates::get(532);
    hover(400, 100);
    hover(400, 100);
    EXPECT_THAT(server.received(Cmd::REQUEST_NPCTEMPLATE), HasPayload("32"));
}

} // namespace
} // namespace kav
