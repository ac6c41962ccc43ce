/*
 * Checks how the clients of several tabs share one engine: which of them update, paint, size the
 * window and quit. Main::gI() and GameCanvas::gI() answer for the client that is entered, so a
 * test enters another one or keeps a reference to look at it. Counts are noted before a switch and
 * compared after a known number of steps.
 */
#include "client/frame/Main.h"

#include "TabManagement.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/TabController.h"
#include "client/platform/Job.h"
#include "client/platform/Rms.h"
#include "client/platform/mGraphics.h"
#include "client/ui/Menu.h"
#include "engine/Graphics.h"
#include "support/RigTest.h"

namespace kav {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class MainTest : public AppTest {
protected:
    int timesLogged(const std::string& line) { return static_cast<int>(std::ranges::count(logLines(), line)); }
};

TEST_F(MainTest, AHiddenTabLetsGoOfItsKeysAndUpdatesWithoutPainting) {
    keyDown(engine::Key::Right);
    ASSERT_TRUE(GameCanvas::gI().keyHold[24]);
    // The reference stays with the first client when gI() moves on to another. The pair below
    // copies its counts, which would otherwise go on changing.
    const Main& first = Main::gI();
    const auto [updates, paints] = std::pair{first.updateCount, first.paintCount};

    TabController::gI().TransferTabIndex(2);
    const int64_t drawCalls = engine().graphics().statistics().drawCalls;
    step(9);
    EXPECT_EQ(engine().graphics().statistics().drawCalls, drawCalls + 1) << "only the old picture is cleared";
    // The hidden client counts all 9 + 91 updates. The new tab's client counts 91, so it begins
    // only after the first nine steps.
    step(91);
    EXPECT_FALSE(GameCanvas::gI().keyHold[24]);
    EXPECT_EQ(first.updateCount, updates + 100);
    EXPECT_EQ(first.paintCount, paints);
    // Going from tab 0 straight to tab 2 starts no client for the tab between them.
    EXPECT_FALSE(TabManagement::gI().clients[1]);
    enter(2);
    EXPECT_EQ(Main::gI().updateCount, 91);
    EXPECT_EQ(Main::gI().paintCount, 91);
}

TEST_F(MainTest, PaintingNeverRunsAheadAndASkippedPaintKeepsThePicture) {
    step(5);
    for (int frame = 0; frame < 10; ++frame)
        engine().runFrame();
    // The ten bare frames bring one paint beyond the updates and no more. The later ones skip
    // painting, and the button's pixel shows that the picture outlives them.
    EXPECT_EQ(Main::gI().paintCount, Main::gI().updateCount + 1);
    EXPECT_NE(pixel({GameCanvas::gI().w - 70, 19}), 0) << "the tab button";
}

TEST_F(MainTest, TheTabMenuSwitchesTabsAndReusesARunningClient) {
    const auto chooseTab = [&](int index) {
        const GameCanvas& canvas = GameCanvas::gI();
        tap({canvas.w - 64, 19});
        // A failed ASSERT leaves only this lambda, not the test that called it.
        ASSERT_TRUE(canvas.menu->showMenu);
        step(15);
        // The three cells are centred on the canvas: index 1 lies at hw, and 0 and 2 one cell to
        // its left and right.
        tap({canvas.hw + (index - 1) * Menu::CELL_SIZE, canvas.h - 30});
        step(30);
        ASSERT_EQ(TabManagement::gI().tabIndex, index);
        enter(index);
    };
    TabController::gI().updateCharName("Bé Na", false);
    chooseTab(1);
    EXPECT_THAT(TabManagement::gI().tabNames, ElementsAre("Tab 1\n[Bé Na]", "Tab 2", "Tab 3"));
    chooseTab(0);

    const int64_t count = Main::gI().count;
    // Indices run from 0 to 2. One outside is ignored, and the running client counts on without a
    // gap.
    for (const int outside : {-1, 3})
        TabController::gI().TransferTabIndex(outside);
    step(10);
    EXPECT_EQ(Main::gI().count, count + 10);
    EXPECT_EQ(TabManagement::gI().tab, TabType::Tab1);
}

TEST_F(MainTest, OnlyTheFirstClientSizesTheWindow) {
    startAs(smallWindow());
    // The second client starts without this record and must still leave the window at 720 x 320
    // and the zoom at 1.
    Rms::DeleteStorage("levelScreenKN");
    showTab(1);
    EXPECT_EQ(engine().screenSize(), (Size{720, 320}));
    EXPECT_EQ(mGraphics::shared().zoomLevel, 1);
}

TEST_F(MainTest, APauseQuitsOnlyDuringAWaitAndEachClientQuitsOnce) {
    startAs(phone());
    showTab(1);
    engine().loop().setPaused(true);
    engine().loop().setPaused(false);
    step();
    EXPECT_FALSE(hasQuit());

    GameCanvas::gI().startWaitDlg();
    engine().loop().setPaused(true);
    step();
    EXPECT_TRUE(hasQuit());
    // The pause has already quit both running clients, so this further call must not add a third
    // line to the log.
    Main::exit();
    EXPECT_EQ(timesLogged("APP QUIT"), 2);
}

Job failTwice() {
    for (int i = 0; i < 2; ++i) {
        // The guard catches the failure, so the job lives on to fail a second time.
        guarded("errand", [] { fail("lost"); });
        co_await sleepFor(100ms);
    }
}

TEST_F(MainTest, JobsRunInAHiddenTabAndARepeatedFailureIsLoggedOnce) {
    showTab(1);
    enter(0);
    Jobs::gI().start(failTwice());
    step(5);
    // Taking the failures empties the list, so the check after the sixth step sees the second one
    // alone. Both are noted there, but the log holds their line once.
    EXPECT_EQ(takeFailures().size(), 1U);
    step();
    EXPECT_THAT(takeFailures(), ElementsAre("errand: lost"));
    EXPECT_EQ(timesLogged("Caught in errand: lost"), 1);
}

} // namespace
} // namespace kav
