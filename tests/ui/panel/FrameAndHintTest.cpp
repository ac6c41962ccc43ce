/*
 * Checks how the panel answers keys and taps while it moves, what it paints close to its edges,
 * and where the guiding hand points. The painting tests compare captures of one place, painted
 * with and without a single element, and so need no stored picture. The hint tests wait until the
 * hand rests before they read or tap its point. Where a frame test leaves out settle, the next key
 * meets a panel that is still opening or closing, and this timing is part of what is checked.
 */
#include "TabManagement.h"
#include "client/Mod/ModFunc.h"
#include "client/frame/TabController.h"
#include "client/login/LoginScr.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/ui/panel/Clan.h"
#include "client/ui/panel/Hint.h"
#include "client/ui/panel/PanelView.h"
#include "client/ui/panel/Stats.h"
#include "client/world/character/Task.h"
#include "client/world/data/Skill.h"
#include "client/world/map/TileMap.h"
#include "client/world/map/Waypoint.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"
#include "ui/panel/PanelFixture.h"

#include <ranges>

namespace kav {
namespace {

using PanelFrame = PanelFixture;

TEST_F(PanelFrame, AZoneChosenWhileClosingIsRefusedIsNotAskedForAtALaterClose) {
    ModFunc::GI().userOpenZones = true;
    // No settle stands between the message and the tap, so the choice falls into the opening, when
    // a close is refused. The zone must not be kept for a later close to ask for.
    receive(Cmd::OPEN_UI_ZONE, "01 0000020F00");
    tap(rowPoint(panel(), 0));
    settle();
    ASSERT_TRUE(panel().isShowing(Panel::TYPE_ZONE));

    // Forgets the requests made so far, so that only one sent by the two closes below can fail the
    // test. The first F2 steps back from the zones to the main view, and the second closes the
    // panel.
    server.clear();
    press(engine::Key::F2);
    ASSERT_TRUE(panel().isShowing(Panel::TYPE_MAIN));
    press(engine::Key::F2);
    settle();
    EXPECT_FALSE(panel().isShow);
    EXPECT_THAT(server.received(Cmd::ZONE_CHANGE), testing::IsEmpty());
}

TEST_F(PanelFrame, BothPanelsGoByTheSecondOnesKeyOrATapBetweenThem) {
    serve(Cmd::BOX, "01 00");
    // Moves the focus to the second panel, so that the F2 after it is that panel's key and not the
    // first one's.
    press(engine::Key::Right);
    ASSERT_TRUE(canvas().isFocusPanel2);
    press(engine::Key::F2);
    settle();
    EXPECT_FALSE(panel().isShow || canvas().panel2);

    serve(Cmd::BOX, "01 00");
    ASSERT_TRUE(canvas().panel2);
    tap({canvas().hw, canvas().hh});
    settle();
    EXPECT_FALSE(panel().isShow || canvas().panel2);
}

// The settings key toggles the panel itself: on the settings list it closes the panel, however the list was reached.
TEST_F(PanelFrame, TheSettingsKeyClosesTheListThatItOpened) {
    press('v');
    ASSERT_TRUE(panel().isShowing(Panel::TYPE_MODFUNC));
    press('v');
    EXPECT_TRUE(panel().isShowing(Panel::TYPE_MODFUNC)) << "a close during the opening is refused";
    settle();
    press('v');
    settle();
    EXPECT_FALSE(panel().isShow);

    open(Panel::TYPE_MAIN);
    // The capital reaches the client as typed text, and must toggle the panel just as the key
    // press above does.
    type("V");
    ASSERT_TRUE(panel().isShowing(Panel::TYPE_MODFUNC));
    type("V");
    settle();
    EXPECT_FALSE(panel().isShow);

    open(Panel::TYPE_MODFUNC);
    press(engine::Key::F2);
    EXPECT_TRUE(panel().isShowing(Panel::TYPE_MAIN)) << "its close key steps back to the main view";
}

// A tab's rim runs in even rows of one colour each; a caption line that reaches into it breaks them.
TEST_F(PanelFrame, TabCaptionsKeepInsideTheirButtonsRims) {
    constexpr int CORNER = 10;
    open(Panel::TYPE_MAIN);
    ASSERT_EQ(panel().tabCount(), 5);
    const engine::Bitmap tabs = capture({0, 0, panel().W, 80});
    // The capture is in device pixels, while the panel's measures are logical ones. At a zoom of
    // 2, row 52 covers rows 104 and 105 of the bitmap.
    const int zoom = tabs.size().w / panel().W;
    for (int tab = 0; tab < panel().tabCount(); ++tab) {
        // Between the rounded corners.
        const int left = (panel().startTabPos + panel().TAB_W * tab + CORNER) * zoom;
        const int right = (panel().startTabPos + panel().TAB_W * (tab + 1) - 1 - CORNER) * zoom;
        std::vector<int> brokenRows;
        // Three rows of the upper rim and three of the lower one; the caption's own rows between
        // them are left out.
        for (const int row : {52, 53, 54, 74, 75, 76}) {
            for (int y = row * zoom; y < (row + 1) * zoom; ++y) {
                // Each row is compared with its own leftmost pixel, so the rim may have any
                // colours, as long as none changes along a row.
                const auto isOtherColour = [&](int x) { return tabs.at(x, y) != tabs.at(left, y); };
                if (std::ranges::any_of(std::views::iota(left, right), isOtherColour))
                    brokenRows.push_back(y);
            }
        }
        EXPECT_THAT(brokenRows, testing::IsEmpty()) << "tab " << tab;
    }
}

// Keys pressed while the tab menu goes away after a choice must not act in the tab that is being left.
TEST_F(PanelFrame, APanelClosedJustBeforeAQuickSwitchIsClosedWhenItsTabComesBack) {
    showTab(1);
    showTab(2);
    showTab(0);
    press(engine::Key::F1);
    press(engine::Key::F2);
    ASSERT_TRUE(panel().isShow) << "a close during the opening is refused";
    stepUnpainted(16);
    // This close is accepted, but the switch begins before it has been waited for. The tab must
    // still come back with its panel closed.
    press(engine::Key::F2);

    tap(TabController::gI().buttonBounds().center());
    ASSERT_TRUE(canvas().menu->showMenu);
    stepUnpainted(15);
    // Half a cell below the menu's top, in the middle of the screen, lies the cell of tab 1, as
    // the assertion after the loop confirms.
    tap({canvas().hw, canvas().menu->menuY + Menu::CELL_SIZE / 2});
    // F1 opens the panel, so it is pressed only while tab 0 is still current. A press after the
    // switch would rightly open the panel of tab 1 and spoil the check below.
    for (int i = 0; i < 30 && TabManagement::gI().tabIndex == 0; ++i)
        press(engine::Key::F1);
    ASSERT_EQ(TabManagement::gI().tabIndex, 1);
    stepUnpainted(30);
    EXPECT_FALSE(panel().isShow);
    showTab(0);
    step();
    EXPECT_FALSE(panel().isShow);
}

/// The panel on the phone at its two sizes, and in the PC's small window.
class SmallScreenPanel : public PanelFixture, public testing::WithParamInterface<RigOptions> {
protected:
    SmallScreenPanel() : PanelFixture(GetParam()) {}
};

TEST_P(SmallScreenPanel, TheScrollArrowsHideNoSkillLevel) {
    open(Panel::TYPE_MAIN, 2);
    PanelList& list = panel().list();
    ASSERT_GT(list.cmyLim, 60);
    const Rect area = panel().listArea();
    const Rect upArrow{area.right() - 12, area.y + 3, 9, 6};
    const Rect downArrow{area.right() - 12, area.bottom() - 8, 9, 6};
    const auto& skills = me().nClass->skillTemplates;
    // Works out where the panel draws a skill's level: the skills follow six other rows, and the
    // text ends 5 pixels left of the list's right edge. At scroll 0 skill 0 stands at yScroll + 6
    // * ROW_HEIGHT + 3. The intersection cuts off what is scrolled out of view, and is empty if
    // nothing of the level shows.
    const auto levelAt = [&](int skill) {
        const std::string level = text::concat("Cấp: ", me().getSkill(skills[skill])->point);
        const mFont font = mFont::tahoma_7_blue;
        const int top = panel().yScroll + (6 + skill) * Stat::ROW_HEIGHT - list.cmy + 3;
        const int width = font.getWidth(level);
        return Rect{area.right() - 5 - width, top, width, font.getHeight()}.intersection(area);
    };
    // The arrows come from an image that Mob shares, so painting without that image gives the same
    // picture without arrows. The local reference keeps the image alive meanwhile, and it must be
    // put back, or the next painting would lack the arrows too.
    const auto paintPanel = [&](bool withArrows) {
        const Ref<Image> arrows = Mob::shared().imgHP;
        if (!withArrows)
            Mob::shared().imgHP = nullptr;
        draw([&](mGraphics& g) { panel().paint(g); });
        Mob::shared().imgHP = arrows;
    };

    int met = 0;
    for (int scroll = 0; scroll <= list.cmyLim; scroll += 2) {
        // Both are set to one value, so that the list rests at this offset and does not glide on
        // towards an earlier one.
        list.cmy = list.cmtoY = scroll;
        std::vector<Rect> levels;
        for (int skill = 0; skill < skills.size(); ++skill) {
            ASSERT_TRUE(me().getSkill(skills[skill]));
            if (const Rect level = levelAt(skill); !level.empty()) {
                levels.push_back(level);
                // Counts the levels that lie where an arrow may be drawn: the upper one from
                // scroll 25 on, the lower one until the end is reached. If none ever did, the
                // comparisons below would pass without proving anything, which the last check
                // rules out.
                met += (scroll >= 25 && level.overlaps(upArrow)) || (scroll < list.cmyLim && level.overlaps(downArrow));
            }
        }
        // All bare captures are taken before the second painting, which draws over the same
        // screen.
        std::vector<engine::Bitmap> bare;
        paintPanel(false);
        for (const Rect level : levels)
            bare.push_back(capture(level));
        paintPanel(true);
        for (size_t i = 0; i < levels.size(); ++i)
            EXPECT_EQ(capture(levels[i]), bare[i]) << "scrolled to " << scroll << ", the level at " << levels[i];
    }
    EXPECT_GT(met, 0) << "an arrow's own place met a level";
}

TEST_P(SmallScreenPanel, ALongClanNameInTheHeaderEndsLeftOfTheCloseButton) {
    serveClan(0, 0);
    open(Panel::TYPE_MAIN, Panel::CLAN_TAB);
    const Rect button = panel().cmdClose->paintedBounds();
    ASSERT_EQ(panel().cmx, 0) << "the button is shown";
    // The button, and two pixels of the header's ground left of it.
    const Rect guarded{button.x - 2, button.y, button.w + 2, button.h};
    // The same place painted with an empty name serves as the measure: any pixel of a longer name
    // that strays into it makes the two captures differ.
    const auto paintedWith = [&](std::string name) {
        me().clan->name = std::move(name);
        draw([&](mGraphics& g) { panel().paint(g); });
        return capture(guarded);
    };
    const engine::Bitmap unnamed = paintedWith("");
    for (const char* name : {"Hội ĐặngThịHồngNhư", "Hội PhạmQuốcTrưởng"}) {
        ASSERT_GT(panel().X + 60 + mFont::tahoma_7b_white.getWidth(name), button.x) << name << " would reach it";
        EXPECT_TRUE(paintedWith(name) == unnamed) << name;
        // Yet it runs on up to there, shortened.
        const Rect end{guarded.x - 20, 4, 20, mFont::tahoma_7b_white.getHeight()};
        // The 20 pixels left of the guarded place must not be nearly all ground. Of 220 pixels,
        // for instance, fewer than 198 may have the ground's colour, so a name that is cut far too
        // early fails here.
        EXPECT_LT(countPixels(end, 0x987B55), std::ssize(capture(end).pixels()) * 9 / 10) << name;
    }
}

// Only the room left of the close button shortens the header's name: the cut of the clan rows is theirs alone.
TEST_P(SmallScreenPanel, TheHeaderShowsALongClanNameWholeWhereItFits) {
    serveClan(0, 0);
    open(Panel::TYPE_MAIN, Panel::CLAN_TAB);
    const mFont font = mFont::tahoma_7b_white;
    const Rect title{panel().X + 60, 4, panel().cmdClose->x - panel().X - 60, font.getHeight()};
    const auto paintedWith = [&](std::string name) {
        me().clan->name = std::move(name);
        draw([&](mGraphics& g) { panel().paint(g); });
        return capture(title);
    };
    // Many letters, but narrow ones: a cut by the number of letters would shorten this name, while
    // a cut by width leaves it whole.
    const std::string whole(24, 'i');
    ASSERT_LT(font.getWidth(whole) + 3, title.w);
    const engine::Bitmap painted = paintedWith(whole);
    // A header that kept only 23 letters would paint the whole name like one of these two, with
    // dots or without.
    EXPECT_FALSE(painted == paintedWith(std::string(23, 'i') + "..."));
    EXPECT_FALSE(painted == paintedWith(std::string(23, 'i')));
}

INSTANTIATE_TEST_SUITE_P(PhonesAndSmallWindow, SmallScreenPanel,
                         testing::Values(phone(), phone({800, 480}), smallWindow()), [](const auto& info) {
                             // Gives names such as Phone800x480. They may hold only letters,
                             // digits and underscores, and no two may be equal.
                             const RigOptions& options = info.param;
                             return text::concat(options.platform == engine::Platform::Phone ? "Phone" : "Pc",
                                                 options.screen.w, "x", options.screen.h);
                         });

class PhonePanel : public PanelFixture {
protected:
    PhonePanel() : PanelFixture(phone()) {}
};

// The login form sets a drawing shift for its own keyboard, which must stay behind when the form is left.
TEST_F(PhonePanel, AKeyboardOpenedInTheGameLeavesThePanelInPlace) {
    // One step on the login form lets it set its shift; without that there would be nothing to
    // leave behind.
    canvas().loginForm()->switchToMe();
    step();
    GameScr::gI().switchToMe();
    open(Panel::TYPE_MAIN);
    ChatTextField::gI().startChat(&GameScr::gI(), "");
    settle();
    // Without a keyboard the panel would be in place anyway, and the pixel would prove nothing.
    ASSERT_TRUE(engine().input().touchKeyboard());
    EXPECT_EQ(pixel({3, 1}), 0x987B55);
}

class HintPointer : public PanelFixture {
protected:
    /// Steps to an update in which the hand rests, and gives its point.
    Point target() {
        const Hint& hint = Hint::gI();
        Point last;
        int unmoved = 0;
        stepUntil([&] {
            // The exchange stores the new point and hands back the previous one. For the points A,
            // B, B, B, B the counter goes 0, 0, 1, 2, 3, so the wait ends at the third repeat, and
            // any move starts the count again.
            unmoved = std::exchange(last, {hint.x, hint.y}) == Point{hint.x, hint.y} ? unmoved + 1 : 0;
            return unmoved == 3;
        });
        return last;
    }
};

TEST_F(HintPointer, TheFirstStepLeadsTowardsTheExitAndALateTaskHasNoGuide) {
    TileMap::gI().vGo.insertElementAt(makeRef<Waypoint>(900, 360, 924, 408, false, false), 0);
    me().taskMaint = makeRef<Task>(Task{.taskId = 0, .index = 0});
    // The hand is expected 100 pixels short of the exit's left edge at 900, on the near side of
    // it.
    EXPECT_EQ(target(), (Point{800, 400}));
    EXPECT_TRUE(Hint::gI().isPaint && Hint::gI().isCamera);
    settle();

    me().taskMaint->taskId = 4;
    step();
    EXPECT_FALSE(Hint::gI().isPaint || Hint::gI().isPaintArrow);
}

TEST_F(HintPointer, TheMapGuideLeadsThroughThePanelAndOutAgain) {
    TileMap::gI().mapID = TileMap::FIRST_HOME_MAP;
    me().taskMaint = makeRef<Task>(Task{.taskId = 2, .index = 0});
    EXPECT_EQ(target(), GameScr::gI().cmdMenu->bounds().origin() + (Point{0, 13}));

    // Starts one tab away from where the guide leads. The first tap must follow the hand to tab 0,
    // and the second to the entry that opens the map; each time target waits for the hand to rest,
    // as a point read on its way would miss.
    open(Panel::TYPE_MAIN, Panel::INVENTORY_TAB);
    tap(target());
    settle();
    ASSERT_EQ(panel().currentTabIndex, 0);
    tap(target());
    settle();
    ASSERT_EQ(panel().type, Panel::TYPE_MAP);
    EXPECT_EQ(target(), (Point{161, 8})) << "the close button";
}

} // namespace
} // namespace kav
