/*
 * Tests small parts of the client's interface one at a time: the typed parameter of an action,
 * command buttons, the frames around boxes, the sign at a map's exit and the text tables. Buttons
 * report their ids to the stage's `performed` list, so a tap or a direct call is judged by what
 * lands there. The frame test judges pixels instead, by painting over a loud colour and counting
 * what still shows.
 */
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/Paint.h"
#include "client/ui/PopUp.h"
#include "client/ui/mResources.h"
#include "client/world/map/TileMap.h"
#include "ui/WidgetTest.h"

namespace kav {
namespace {

TEST(ActionParamTest, GivesBackOnlyTheKindThatItHolds) {
    struct Base : Object {};
    struct Derived : Base {};
    const auto object = makeRef<Derived>();

    EXPECT_EQ(ActionParam(int16_t{-7}).asInt(), -7);
    EXPECT_EQ(ActionParam(mResources::CLOSE).asText(), "Đóng");
    // A Derived may be asked for as its Base; the way back throws, as the last line shows.
    EXPECT_EQ(ActionParam(object).asRef<Base>(), object);
    EXPECT_EQ(ActionParam(Point{1, 2}).as<Point>(), Point(1, 2));
    EXPECT_TRUE(ActionParam(Ref<Base>()).empty());
    // Nothing is converted: the text "7" is not read as a number.
    EXPECT_ANY_THROW(ActionParam("7").asInt());
    EXPECT_ANY_THROW(ActionParam().asText());
    EXPECT_ANY_THROW(ActionParam(makeRef<Base>()).asRef<Derived>());
}

using CommandTest = WidgetTest;

TEST_F(CommandTest, OnlyATapWithinItsWidthPerformsIt) {
    stage->left = button("Nút", 1);
    stage->left->moveTo(100, 100);
    tap({172, 110}); // Painted, but beyond the 68 pixels that take taps.
    // Neither a drag that leaves the button nor one that ends on it counts as a tap.
    drag({130, 110}, {130, 200});
    drag({130, 200}, {130, 110});
    EXPECT_THAT(stage->performed, IsEmpty());
    // The button starts at x 100, so this tap is exactly 68 pixels in and still counts, while 172
    // was 72 in.
    tap({168, 110});
    step(3);
    EXPECT_THAT(stage->performed, ElementsAre(1));
}

TEST_F(CommandTest, ItsCallbackMayDropIt) {
    Ref<Command> command = button("Nút", 1);
    // The callback clears the test's own reference while `performAction` is still running, and the
    // id must be reported all the same.
    command->action = [&] { command = nullptr; };
    command->performAction();
    EXPECT_THAT(stage->performed, ElementsAre(1));
}

TEST_F(CommandTest, ClicksUnlessItIsUnseenOrATalk) {
    for (const auto& [caption, clicks] : {std::pair{"Nút", 1U}, {"", 0U}, {"Nói chuyện", 0U}}) {
        playedSounds.clear();
        button(caption, 0)->performAction();
        EXPECT_EQ(playedSounds.size(), clicks) << caption;
    }
    EXPECT_THAT(stage->performed, IsEmpty());
}

using FrameTest = WidgetTest;

TEST_F(FrameTest, PicturesAndFillsLeaveNoGap) {
    constexpr int GROUND = 0xFF00FF;
    const std::function<void(mGraphics&, Rect)> frames[] = {
        [](mGraphics& g, Rect r) { Paint::paintPopUp(r.x, r.y, r.w, r.h, g); },
        [](mGraphics& g, Rect r) { Paint::paintFrame(r.x, r.y, r.w, r.h, g); },
        [](mGraphics& g, Rect r) { PopUp::paintPopUp(g, r.x, r.y, r.w, r.h, -1, true); },
        [](mGraphics& g, Rect r) { PopUp::paintPopUp(g, r.x, r.y, r.w, r.h, 0xFFFFFF, false); },
    };
    for (const auto& paintFrame : frames) {
        for (const Rect box : {Rect{20, 20, 150, 55}, {20, 20, 203, 80}}) {
            draw([&](mGraphics& g) {
                // The ground reaches 5 pixels beyond the box, so a spot that the frame leaves out
                // keeps this colour and is counted.
                g.setColor(GROUND);
                g.fillRect(box.grown(5));
                paintFrame(g, box);
            });
            // The two strips together cover the box except for a 6 by 6 square at each corner,
            // where the ground may show. For the box 150 wide, this first one runs from x 26 for
            // 138 pixels.
            EXPECT_EQ(countPixels({box.x + 6, box.y, box.w - 12, box.h}, GROUND), 0);
            EXPECT_EQ(countPixels({box.x, box.y + 6, box.w, box.h - 12}, GROUND), 0);
        }
    }
}

using SignTest = WidgetTest;

TEST_F(SignTest, AnExitsSignStaysOnTheMapAppearsLateAndActsAfterATap) {
    TileMap::gI().tmw = 40;
    PopUp sign("Làng", 950, 200);
    EXPECT_EQ(sign.bounds(), Rect(858, 170, 70, 30));

    sign.isWayPoint = true;
    sign.isPaint = false;
    sign.command = button("", 1);
    sign.timeDelay = 10;
    // These updates outlast the delay of 10 and the command runs just once, yet the sign stays
    // hidden. It shows at the next update, after `cmy` and the character's `cx` have been set.
    for (int i = 0; i < 49; ++i)
        sign.update();
    EXPECT_THAT(stage->performed, ElementsAre(1));
    EXPECT_FALSE(sign.isPaint);
    EXPECT_TRUE(sign.isHide);

    game.cmy = 0;
    Char::myCharz()->cx = 793;
    sign.update();
    EXPECT_TRUE(sign.isPaint);
    EXPECT_FALSE(sign.isHide);
}

using TextTableTest = ClientTest;

TEST_F(TextTableTest, NamesFollowTheClientTypeOfTheLastLoad) {
    mSystem::gI().clientType = 7;
    EXPECT_EQ(mResources::MENUGENDER()[1], "Vorna");
    // Setting `clientType` alone changes no name; the new type takes effect with this load.
    mResources::loadLanguague(mResources::ENGLISH);
    EXPECT_EQ(mResources::MENUGENDER()[1], "Rồng xanh");
    EXPECT_EQ(mResources::hairStyleName()[2][2], "Lunder");
}

} // namespace
} // namespace kav
