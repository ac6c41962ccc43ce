// Where two things of the heads-up display would meet, the one painted later stands aside, and leaves the other whole.
#include "world/map/FlatWorld.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/Overlay.h"
#include "client/frame/TabController.h"
#include "client/platform/Image.h"
#include "client/ui/Command.h"
#include "client/ui/Paint.h"
#include "client/world/data/Skill.h"
#include "client/world/screen/Hud.h"
#include "client/world/screen/Lottery.h"
#include "client/world/screen/Ticker.h"
#include "client/world/screen/TouchControls.h"

namespace kav {
namespace {

class HudLayout : public FlatWorld {
protected:
    /// Runs the check in both windows of a PC.
    void inEachWindow(const std::function<void()>& check) {
        for (const bool isSmall : {false, true}) {
            SCOPED_TRACE(isSmall ? "720 x 320" : "1024 x 600");
            if (isSmall) {
                startAs(smallWindow());
                arrive();
            }
            check();
        }
    }

    /// What an area shows when only these painters have drawn, in this order, on black.
    engine::Bitmap paintedBy(Rect area, const std::vector<std::function<void(mGraphics&)>>& painters) {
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
        EXPECT_NE(paintedBy(Lottery::box(), {paintLottery}), paintedBy(Lottery::box(), {}));

        screen().left = screen().cmdMenu; // As a task past the first brings it.
        EXPECT_EQ(paintedBy(button, {paintMenu, paintLottery}), paintedBy(button, {paintMenu}));
        EXPECT_EQ(Lottery::box().y, 45);
        screen().left = nullptr;
        EXPECT_EQ(Lottery::box().origin(), Point(20, 45)) << "with no button there, the box keeps its place";
    });
}

TEST_F(HudLayout, TheTickerRunsRightOfTheSkillKeys) {
    inEachWindow([&] {
        const Ref<Skill> punch = makeRef<Skill>(Skill{.coolDown = 500, .dx = 60, .dy = 40, .manaUse = 1});
        punch->template_ = makeRef<SkillTemplate>(SkillTemplate{.type = SkillTemplate::TYPE_ATTACK});
        screen().onScreenSkill[2] = screen().keySkill[2] = punch;
        const Rect labels = hud::lowerKeyLabels();
        ASSERT_FALSE(labels.empty());

        screen().chatVip("Hội làng đã mở");
        stepUnpainted((canvas().w - labels.x) / 2); // The line's start has reached the labels.
        const auto paintBar = [](mGraphics& g) { hud::paintSelectedSkill(g); };
        const auto paintTicker = [](mGraphics& g) { Ticker::gI().paint(g); };
        EXPECT_EQ(paintedBy(labels, {paintBar, paintTicker}), paintedBy(labels, {paintBar}));
        const Rect strip = Ticker::strip();
        EXPECT_NE(paintedBy(strip, {paintTicker}), paintedBy(strip, {}));
        EXPECT_EQ(Point(strip.right(), strip.bottom()), Point(canvas().w, canvas().h)) << "it keeps the corner";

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
    stepUnpainted((canvas().w - fire.x) / 2 + 10); // The line has begun to pass under the button.
    const auto paintBar = [](mGraphics& g) { hud::paintSelectedSkill(g); };
    const auto paintTicker = [](mGraphics& g) { Ticker::gI().paint(g); };
    EXPECT_EQ(paintedBy(fire, {paintBar, paintTicker}), paintedBy(fire, {paintBar}));
    const Rect strip = Ticker::strip();
    EXPECT_EQ(Point(strip.x, strip.bottom()), Point(0, canvas().h));
    EXPECT_NE(paintedBy(strip, {paintTicker}), paintedBy(strip, {}));

    receive(Cmd::ME_DIE, "00 012C 00F0 0000000000000000");
    ASSERT_TRUE(stepUntil([] { return me().statusMe == Char::A_DEAD; }));
    EXPECT_EQ(Ticker::strip().right(), canvas().w) << "without the button it reaches the corner";
}

TEST_F(HudLayout, OnAStandingPhoneTheTabButtonStandsBelowTheMenuButtonAndTheMapLine) {
    startAs(phone({480, 800}));
    arrive();
    map().mapName = "Trạm tàu vũ trụ";
    const Rect menu = menuButtonArea();
    const Rect line = Overlay::mapLineBounds();
    ASSERT_FALSE(menu.empty());
    ASSERT_FALSE(line.empty());
    const auto paintMenu = [](mGraphics& g) { paintModFucButton(g); };
    const auto paintHub = [](mGraphics& g) { ModFunc::GI().Paint(g); };
    const auto paintTab = [](mGraphics& g) { TabController::gI().paint(g); };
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
    screen().setSkillBarPosition();
    receive(Cmd::ME_DIE, "00 012C 00F0 0000000000000000");
    ASSERT_TRUE(stepUntil([] { return me().statusMe == Char::A_DEAD; }));
    const Rect key = Paint::cmdBarKey(screen().center, mScreen::TOUCH_CENTER);
    ASSERT_FALSE(key.empty());

    const auto paintHub = [](mGraphics& g) { ModFunc::GI().Paint(g); };
    EXPECT_EQ(paintedBy(key, {paintHub}), paintedBy(key, {}));
    const Rect above{0, key.y - 30, canvas().w, 30};
    EXPECT_NE(paintedBy(above, {paintHub}), paintedBy(above, {})) << "the warning is there";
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
        const int belowNotice = hud::scoreBarY();
        canvas().open3Hour = false;
        EXPECT_LT(hud::scoreBarY(), belowNotice) << "without the notice the bar keeps its place";
        receive(Cmd::PHUBANG_INFO, "00 02 01");
    });
}

} // namespace
} // namespace kav
