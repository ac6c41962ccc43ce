// Where two things of the heads-up display would meet, the one painted later stands aside, and leaves the other whole.
#include "world/map/FlatWorld.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/Overlay.h"
#include "client/Mod/ScreenButtons.h"
#include "client/frame/TabController.h"
#include "client/platform/Image.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Paint.h"
#include "client/world/data/Skill.h"
#include "client/world/screen/Hud.h"
#include "client/world/screen/Lottery.h"
#include "client/world/screen/Ticker.h"
#include "client/world/screen/TouchControls.h"

namespace kav {
namespace {

// Most tests here compare pictures. An area is painted by its owner alone and then by the owner
// and the later painter together; equal pictures mean that the later one left the area whole. That
// would also hold if the later one drew nothing, so a second check paints it alone and expects its
// own area to differ from black. Bounds are asked for anew after each change of state, since they
// depend on what is shown.
class HudLayout : public FlatWorld {
protected:
    /// Runs the check in both windows of a PC.
    void inEachWindow(const std::function<void()>& check) {
        // The large window is the one the test starts with, so only the small one needs a fresh
        // start. The game is left in the small window afterwards.
        for (const bool isSmall : {false, true}) {
            SCOPED_TRACE(isSmall ? "720 x 320" : "1024 x 600");
            if (isSmall) {
                startAs(smallWindow());
                arrive();
            }
            check();
        }
    }

    /// Runs the check in the game on both phones and in the PC's small window.
    void onEachSmallScreen(const std::function<void()>& check) {
        // The screens are visited in this order and the last one stays, so code after the call
        // runs in the PC's small window.
        for (const RigOptions& options : {phone(), phone({800, 480}), smallWindow()}) {
            SCOPED_TRACE(testing::PrintToString(options.screen));
            startAs(options);
            arrive();
            check();
        }
    }

    /// What an area shows when only these painters have drawn, in this order, on black.
    engine::Bitmap paintedBy(Rect area, const std::vector<std::function<void(mGraphics&)>>& painters) {
        // All painters share one drawing, so a later one covers an earlier one. An empty list
        // gives the black picture that others are compared with.
        draw([&](mGraphics& g) {
            for (const auto& paint : painters)
                paint(g);
        });
        return capture(area);
    }
};

TEST_F(HudLayout, TheLotteryBoxStandsBesideTheMenuButton) {
    inEachWindow([&] {
        const Command& menu = *screen().cmdMenu;
        const Rect button{menu.x, menu.y, menu.img->getWidth(), menu.img->getHeight()};
        const auto paintMenu = [&](mGraphics& g) { menu.paint(g); };
        const auto paintLottery = [](mGraphics& g) { Lottery::gI().paint(g); };
        receive(Cmd::QUAYSO, "01 00 0002 3037 0002 4F4B"); // "07", "OK"
        // Shows that the box is really drawn, without which the comparison with the button below
        // would prove nothing.
        EXPECT_NE(paintedBy(Lottery::box(), {paintLottery}), paintedBy(Lottery::box(), {}));

        screen().left = screen().cmdMenu; // As a task past the first brings it.
        // The button's pixels are the same with and without the box painted over them. The box
        // gives way sideways only: its y stays 45 in both states.
        EXPECT_EQ(paintedBy(button, {paintMenu, paintLottery}), paintedBy(button, {paintMenu}));
        EXPECT_EQ(Lottery::box().y, 45);
        screen().left = nullptr;
        EXPECT_EQ(Lottery::box().origin(), Point(20, 45)) << "with no button there, the box keeps its place";
    });
}

TEST_F(HudLayout, TheMenuButtonShowsItsWholeRimInsideTheScreen) {
    onEachSmallScreen([&] {
        const Command& menu = *screen().cmdMenu;
        const Rect button = hud::menuKeyPicture();
        ASSERT_FALSE(button.empty());
        EXPECT_EQ(button.x, 0) << "it keeps its place at the left edge";
        const auto paintMenu = [&](mGraphics& g) { menu.paint(g); };
        // The picture starts at x 0, so this is its first column of pixels. It must stay black: a
        // rim drawn in that column would look cut off by the screen's edge.
        const Rect edge{0, button.y, 1, button.h};
        EXPECT_EQ(paintedBy(edge, {paintMenu}), paintedBy(edge, {})) << "its rim begins inside the screen";
        EXPECT_NE(paintedBy(button, {paintMenu}), paintedBy(button, {}));
    });
}

TEST_F(HudLayout, TheTickerRunsRightOfTheSkillKeys) {
    inEachWindow([&] {
        const Ref<Skill> punch = makeRef<Skill>(Skill{.coolDown = 500, .dx = 60, .dy = 40, .manaUse = 1});
        punch->template_ = makeRef<SkillTemplate>(SkillTemplate{.type = SkillTemplate::TYPE_ATTACK});
        // The same skill goes into slot 2 of both tables, so that the bar has a key with a label
        // for the ticker to avoid.
        screen().onScreenSkill[2] = screen().keySkill[2] = punch;
        const Rect labels = hud::lowerKeyLabels();
        ASSERT_FALSE(labels.empty());

        screen().chatVip("Hội làng đã mở");
        // The line enters at the right edge and moves 2 pixels a step, so the distance is halved.
        // On a canvas 500 wide with labels at 100, it takes 200 steps to cover the 400 pixels.
        stepUnpainted((canvas().w - labels.x) / 2); // The line's start has reached the labels.
        const auto paintBar = [](mGraphics& g) { hud::paintSelectedSkill(g); };
        const auto paintTicker = [](mGraphics& g) { Ticker::gI().paint(g); };
        EXPECT_EQ(paintedBy(labels, {paintBar, paintTicker}), paintedBy(labels, {paintBar}));
        const Rect strip = Ticker::strip();
        EXPECT_NE(paintedBy(strip, {paintTicker}), paintedBy(strip, {}));
        EXPECT_EQ(Point(strip.right(), strip.bottom()), Point(canvas().w, canvas().h)) << "it keeps the corner";

        // Both slots are emptied again, since the strip may take the whole width only when no key
        // is left to avoid.
        screen().onScreenSkill[2] = screen().keySkill[2] = nullptr;
        EXPECT_EQ(Ticker::strip().x, 0) << "with nothing to meet, it is the whole width";
    });
}

TEST_F(HudLayout, OnThePhoneTheTickerEndsLeftOfTheFireButton) {
    startAs(phone());
    arrive();
    ASSERT_TRUE(screen().isAnalog);
    const Rect fire = fireButtonPicture();
    ASSERT_FALSE(fire.empty());
    screen().chatVip("Hội làng đã mở");
    // Half the distance in steps, as the line moves 2 pixels in each, and 10 more to carry it 20
    // pixels past the button's left edge. Without them the text might not have reached the button,
    // and the comparison would pass for nothing.
    stepUnpainted((canvas().w - fire.x) / 2 + 10); // The line has begun to pass under the button.
    const auto paintBar = [](mGraphics& g) { hud::paintSelectedSkill(g); };
    const auto paintTicker = [](mGraphics& g) { Ticker::gI().paint(g); };
    EXPECT_EQ(paintedBy(fire, {paintBar, paintTicker}), paintedBy(fire, {paintBar}));
    const Rect strip = Ticker::strip();
    EXPECT_EQ(Point(strip.x, strip.bottom()), Point(0, canvas().h));
    EXPECT_NE(paintedBy(strip, {paintTicker}), paintedBy(strip, {}));

    // Death takes the fire button away. Dying lasts some steps, so the strip is measured only once
    // the status is A_DEAD.
    receive(Cmd::ME_DIE, "00 012C 00F0 0000000000000000");
    ASSERT_TRUE(stepUntil([] { return me().statusMe == Char::A_DEAD; }));
    EXPECT_EQ(Ticker::strip().right(), canvas().w) << "without the button it reaches the corner";
}

TEST_F(HudLayout, OnAStandingPhoneTheTabButtonStandsBelowTheMenuButtonAndTheMapLine) {
    startAs(phone({480, 800}));
    arrive();
    // The name is set before the bounds are taken, because the line's extent depends on the text
    // it has to show.
    map().mapName = "Trạm tàu vũ trụ";
    const Rect menu = menuButtonArea();
    const Rect line = Overlay::mapLineBounds();
    ASSERT_FALSE(menu.empty());
    ASSERT_FALSE(line.empty());
    const auto paintMenu = [](mGraphics& g) { paintModFucButton(g); };
    const auto paintHub = [](mGraphics& g) { ModFunc::GI().Paint(g); };
    const auto paintTab = [](mGraphics& g) { TabController::gI().paint(g); };
    // The tab button is painted last in both comparisons, over the menu button and then over the
    // map line, and may change neither.
    EXPECT_EQ(paintedBy(menu, {paintMenu, paintTab}), paintedBy(menu, {paintMenu}));
    EXPECT_EQ(paintedBy(line, {paintHub, paintTab}), paintedBy(line, {paintHub}));
    const Rect tab = TabController::gI().buttonBounds();
    EXPECT_NE(paintedBy(tab, {paintTab}), paintedBy(tab, {}));

    startAs(phone());
    arrive();
    EXPECT_EQ(TabController::gI().buttonBounds().y, 3) << "with room beside them, the button keeps its place";
}

TEST_F(HudLayout, OnAPhoneWithoutTheStickTheHealthWarningStandsAboveTheKeyOfTheDead) {
    startAs(phone());
    arrive();
    screen().isAnalog = 0; // As the settings keep it.
    // Has to follow the change of isAnalog, so that the keys are laid out for a screen without the
    // stick.
    screen().setSkillBarPosition();
    receive(Cmd::ME_DIE, "00 012C 00F0 0000000000000000");
    ASSERT_TRUE(stepUntil([] { return me().statusMe == Char::A_DEAD; }));
    // The key belongs to the centre command, which the dead character has, so it can be measured
    // only after the death above.
    const Rect key = Paint::cmdBarKey(screen().center, mScreen::TOUCH_CENTER);
    ASSERT_FALSE(key.empty());

    const auto paintHub = [](mGraphics& g) { ModFunc::GI().Paint(g); };
    EXPECT_EQ(paintedBy(key, {paintHub}), paintedBy(key, {}));
    // A band 30 pixels high across the whole width, ending where the key begins. Something must be
    // drawn in it, or the untouched key would only show that there was no warning.
    const Rect above{0, key.y - 30, canvas().w, 30};
    EXPECT_NE(paintedBy(above, {paintHub}), paintedBy(above, {})) << "the warning is there";
}

TEST_F(HudLayout, TheHealthWarningLiesOnNothingOfTheDisplay) {
    const auto paintHub = [](mGraphics& g) { ModFunc::GI().Paint(g); };
    for (const RigOptions& options : {RigOptions{}, smallWindow(), phone({400, 240}), phone({720, 320}), phone()}) {
        SCOPED_TRACE(testing::Message() << options.screen
                                        << (options.platform == engine::Platform::Phone ? " phone" : ""));
        startAs(options);
        arrive();
        step(800); // As long as a player would look at it.
        // Collected after the steps above, so that the areas are those of the moment at which the
        // warning is measured.
        std::vector<Rect> display{hud::barsArea(), hud::menuKeyPicture(), hud::clockArea(), Overlay::mapLineBounds(),
                                  TabController::gI().buttonBounds()};
        // The stick takes up room only where it is switched on; elsewhere its area must not count
        // as taken.
        if (screen().isAnalog != 0)
            display.push_back(screen().gamePad.restingArea());
        for (const Rect shown : hud::shownSkillKeys())
            display.push_back(shown);
        for (const Rect button : ScreenButtons::gI().areas())
            display.push_back(button);

        const Rect warning = Overlay::healthWarningBounds();
        // An intersection with the canvas that equals the warning itself means that no part of it
        // lies outside the screen.
        EXPECT_EQ(Rect(0, 0, canvas().w, canvas().h).intersection(warning), warning) << warning;
        for (const Rect taken : display)
            EXPECT_FALSE(warning.overlaps(taken)) << warning << " on " << taken;
        // On a canvas 160 high or lower the warning may be left out, so its presence is demanded
        // only above that.
        if (canvas().h > 160) {
            ASSERT_FALSE(warning.empty()) << "where there is room, it is there";
            EXPECT_NE(paintedBy(warning, {paintHub}), paintedBy(warning, {}));
        }
    }
}

TEST_F(HudLayout, TheScoreBarStandsBelowTheAgeNotice) {
    inEachWindow([&] {
        canvas().open3Hour = true;
        const Rect notice = hud::ageNoticeArea();
        ASSERT_FALSE(notice.empty());
        receive(Cmd::PHUBANG_INFO, "00 00 0005 0001 41 0001 42 00000064 003C 03"); // "A" and "B" for a minute
        ASSERT_TRUE(map().mapPhuBang());

        const auto paintNotice = [](mGraphics& g) { hud::paintAgeNotice(g); };
        const auto paintScore = [](mGraphics& g) { hud::paintPhuBanBar(g); };
        EXPECT_EQ(paintedBy(notice, {paintNotice, paintScore}), paintedBy(notice, {paintNotice}));
        // Kept from the time when the notice is still shown: scoreBarY gives a new answer as soon
        // as open3Hour changes.
        const int belowNotice = hud::scoreBarY();
        canvas().open3Hour = false;
        EXPECT_LT(hud::scoreBarY(), belowNotice) << "without the notice the bar keeps its place";
        receive(Cmd::PHUBANG_INFO, "00 02 01");
    });
}

TEST_F(HudLayout, ALongTalkStandsBelowTheBarsAndScrolls) {
    onEachSmallScreen([&] {
        std::string talk;
        // Eighty sentences are more than the box can hold on any of the three screens, so it has
        // to clip and scroll.
        for (int i = 1; i <= 80; ++i)
            talk += text::concat("Câu thứ ", i, " của một chuyện dài. ");
        ChatPopup::addChatPopupMultiLine(talk, 100000, nullptr);
        step();
        const ChatPopup& box = *ChatPopup::shared().currChatPopup;
        const Rect bars = hud::barsArea();
        ASSERT_FALSE(bars.empty());
        EXPECT_GT(box.cy, bars.bottom());
        EXPECT_EQ(box.cy + box.ch, canvas().h - 20) << "it still stands above its button";
        ASSERT_TRUE(box.isClip) << "the lines that it has no room for scroll";
        // The scroll limit is the text's height less the box's: 12 for each wrapped line and 16
        // for the margins. With 40 lines in a box 200 high that is 480 + 16 - 200 = 296.
        EXPECT_EQ(box.lim, 12 * box.says.size() + 16 - box.ch);
        // The finger moves up, from 30 above the box's lower edge to 10 below its upper one, which
        // brings later lines into view and makes cmyText positive.
        drag({canvas().hw, box.cy + box.ch - 30}, {canvas().hw, box.cy + 10});
        EXPECT_GT(ChatPopup::shared().cmyText, 0);
    });
    // Runs in the small window, the last of the three screens. The short talk takes the place of
    // the long one, and its single line gives a height of 12 + 25 = 37.
    ChatPopup::addChatPopupMultiLine("Chào cháu!", 100000, nullptr);
    step();
    const ChatPopup& shortTalk = *ChatPopup::shared().currChatPopup;
    EXPECT_FALSE(shortTalk.isClip);
    EXPECT_EQ(shortTalk.ch, 12 + 25) << "a short talk keeps its height";
}

TEST_F(HudLayout, ATallBubbleStaysOnTheScreenBelowTheBars) {
    onEachSmallScreen([&] {
        std::string words;
        for (int i = 1; i <= 12; ++i)
            words += text::concat("Lời thứ ", i, " của một câu dài. ");
        me().cx = screen().cmx + 20; // Its bubble would begin left of the screen and far above it.
        me().cy = screen().cmy + 60;
        const Rect bars = hud::barsArea();
        ASSERT_FALSE(bars.empty());
        // The first area ends one row below the bars and spans the canvas, so it also catches a
        // bubble that passes beside them. The second starts right there, where the bubble is
        // expected.
        const Rect above{0, 0, canvas().w, bars.bottom() + 1};
        const Rect below{0, bars.bottom() + 1, bars.w, 40};
        const auto paintWorld = [&](bool withBubble) {
            // Clearing the old words first makes each picture independent of the one before. No
            // step runs between the two, so the world stands still and only the bubble can make
            // them differ.
            me().chatInfo = nullptr;
            if (withBubble)
                me().addInfo(words);
            draw([](mGraphics& g) { screen().paint(g); });
            return std::pair{capture(above), capture(below)};
        };
        const auto [bareAbove, bareBelow] = paintWorld(false);
        const auto [spokenAbove, spokenBelow] = paintWorld(true);
        EXPECT_EQ(spokenAbove, bareAbove) << "nothing of the bubble shows beside or above the bars";
        EXPECT_NE(spokenBelow, bareBelow) << "the bubble shows below them";
    });
}

TEST_F(HudLayout, ALongNoticeFliesBelowTheBars) {
    onEachSmallScreen([&] {
        me().cx = screen().cmx + 60; // Its bubble would stand over the bars.
        me().cy = screen().cmy + 60;
        InfoMe& notices = *screen().info1;
        std::string words;
        for (int i = 1; i <= 6; ++i)
            words += text::concat("Lời thứ ", i, " của một thông báo. ");
        notices.addInfo(words, 0);
        // The speech box is relative to the notice, so it is moved by the notice's own position.
        // It is worked out at each call because the notice is still flying.
        const auto box = [&] { return notices.info.speechBox().moved({notices.cmx, notices.cmy}); };
        // Equal positions alone would not do, as they could be equal before a target is set. A
        // target above 0 and a box that is not empty show that the notice has really arrived.
        ASSERT_TRUE(
            stepUntil([&] { return !box().empty() && notices.cmtoY > 0 && notices.cmy == notices.cmtoY; }, 200));
        const Rect bars = hud::barsArea();
        // Puts the box's x and width at the height of the bars. If they did not overlap there, the
        // notice would have no reason to move down and the next check would mean little.
        ASSERT_TRUE(bars.overlaps({box().x, bars.y, box().w, bars.h})) << "it would meet the bars where it stands";
        EXPECT_GT(box().y, bars.bottom());
        EXPECT_LE(box().bottom(), canvas().h);
    });
}

TEST_F(HudLayout, ABubbleMovesOnlyWhereItWouldLeaveTheScreenOrMeetTheBars) {
    inEachWindow([&] {
        const Rect bars = hud::barsArea();
        ASSERT_FALSE(bars.empty());
        const Rect inTheMiddle{canvas().hw - 50, canvas().hh - 40, 100, 80};
        EXPECT_EQ(hud::keepClearOfBars(inTheMiddle), Point(0, 0));
        // This box leaves the screen at the left and at the top, and would meet the bars. It is
        // moved down below them first, and there the clock is in its way, so it goes right of that
        // too, further than the 30 that the screen's edge asks for.
        const Point shift = hud::keepClearOfBars({-30, -100, 100, 80});
        EXPECT_EQ(-100 + shift.y, bars.bottom() + 1) << "it stands below the bars";
        const Rect clock = hud::clockArea();
        ASSERT_EQ(clock.y, 38) << "the clock lies under the bars";
        EXPECT_EQ(-30 + shift.x, clock.right() + 1) << "and right of the clock there";
        EXPECT_EQ(hud::keepClearOfBars({-30, 200, 100, 80}), Point(30, 0)) << "lower, it only keeps the left edge";
        // This one touches the right edge, clear of the bars, so it only comes down from -20 to 0.
        const Rect besideTheBars{canvas().w - 100, -20, 100, 80};
        EXPECT_EQ(hud::keepClearOfBars(besideTheBars), Point(0, 20)) << "away from the bars it keeps only the top";
    });
}

} // namespace
} // namespace kav
