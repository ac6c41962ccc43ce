/*
 * Runs automated jobs to their end against the sandbox: upgrading an item, rerolling an intrinsic,
 * a journey and a wheel. Each test enters the world, starts its job by chat, panel or call and
 * steps until the job's running flag falls. It then lets more time pass, so that a job that goes
 * on spending or leaves a window open is noticed.
 */
#include "Mod/AutomationTest.h"

#include "client/Mod/IntrinsicReroll.h"
#include "client/Mod/Play.h"
#include "client/Mod/XMAP/AutoXmap.h"
#include "client/Mod/XMAP/XmapController.h"
#include "client/net/Service.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/Combine.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/panel/PanelActions.h"
#include "client/world/items/Item.h"
#include "client/world/side/CrackBallScr.h"
#include "sandbox/belongings/Growth.h"

namespace kav {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// The long jobs from start to end, with the sandbox answering.
class Unattended : public AutomationInWorld {
protected:
    void startOn(int map, int64_t gold = 20'000'000) {
        world.enterGame(0, [&](sandbox::Player& player) {
            player.place.map = map;
            player.gold = gold;
        });
        server.clear();
    }

    // The two steps let the prompt open before the line is typed; Return then submits it.
    void answerPanelPrompt(int action, const ActionParam& p, std::string_view line) {
        GameCanvas::gI().panel->perform(action, p);
        step(2);
        type(line);
        press(engine::Key::Return);
    }

    static void expectNothingLeftOpen() {
        EXPECT_FALSE(GameCanvas::gI().menu->showMenu);
        EXPECT_FALSE(InfoDlg::gI().isShow);
        EXPECT_FALSE(Char::shared().chatPopup);
        EXPECT_FALSE(Char::shared().isLockKey);
    }
};

TEST_F(Unattended, CrystallisationSellsGoldBarsAndPaysForNoStarTooMany) {
    startOn(5, 6'000'000);
    // Both kinds of gems are added up, since the total must fall by exactly 3, whichever kind
    // pays.
    const int gems = world.player().gems + world.player().lockedGems;
    chat("smith");
    step(2);
    choose({"Pha lê hóa"});
    runFor(600);
    ASSERT_TRUE(Combine::gI().isPhaLeCombine());
    answerPanelPrompt(PanelAction::ASK_STARS, Play::findItem(sandbox::item::GLOVES), "4");
    ASSERT_TRUE(hub().isAutoPhaLe);

    ASSERT_TRUE(stepUntil([] { return !hub().isAutoPhaLe; }, 2000));
    EXPECT_EQ(lastNotice(), "Đã đạt 4/4 sao yêu cầu");
    // A further attempt after the stop would show below as a wrong number of stars or gems.
    runFor(10'000);
    EXPECT_EQ(Play::findItem(sandbox::item::GLOVES)->OrvendSoSao(), 4);
    EXPECT_EQ(world.player().gems + world.player().lockedGems, gems - 3);
    EXPECT_THAT(server.received(Cmd::USE_ITEM), testing::Not(IsEmpty()));
    expectNothingLeftOpen();
}

TEST_F(Unattended, TheRerollKeepsTheIntrinsicThatItHasWon) {
    startOn(0);
    Service::gI().confirmMenu(sandbox::MASTER, 0);
    runFor(600);
    answerPanelPrompt(PanelAction::ASK_INTRINSIC, "Chí mạng +5% đến 10%", "8");
    ASSERT_TRUE(IntrinsicReroll::gI().isRunning());

    ASSERT_TRUE(stepUntil([] { return !IntrinsicReroll::gI().isRunning(); }, 5000));
    EXPECT_EQ(lastNotice(), "Mở nội tại Chí mạng 8% thành công!");
    // Taken after the win: gold that is still the same 6000 later shows that no further roll was
    // paid for.
    const int64_t gold = world.player().gold;
    runFor(6000);
    EXPECT_EQ(world.player().gold, gold);
    EXPECT_TRUE(GameCanvas::gI().panel->isShowing(Panel::TYPE_SPEACIALSKILL));
    expectNothingLeftOpen();
}

TEST_F(Unattended, AJourneyTakesTheCapsuleAndWalksTheRest) {
    startOn(1);
    XmapController::gI().StartRunToMapId(9);

    ASSERT_TRUE(stepUntil([] { return !AutoXmap::gI().IsXmapRunning; }, 2000));
    EXPECT_EQ(mapId(), 9);
    // One choice from the capsule's list and a single map change must be enough to get from 1 to
    // 9.
    EXPECT_THAT(server.received(Cmd::MAP_TRASPORT), HasPayload("05"));
    EXPECT_THAT(server.received(Cmd::MAP_CHANGE), SizeIs(1));
    runFor(1000);
    EXPECT_FALSE(GameCanvas::gI().panel->isShow);
    expectNothingLeftOpen();
}

TEST_F(Unattended, TheWheelSpinsUntilTheGoldIsDownToItsReserve) {
    startOn(45, 200'400'000);
    chat("vqmm");

    ASSERT_TRUE(stepUntil([] { return !hub().isAutoVQMM; }));
    EXPECT_EQ(lastNotice(), "Đã tắt Auto VQMM (2)");
    EXPECT_TRUE(GameCanvas::gI().isCurrent<CrackBallScr>());
    // Leaves time for a late spin to show: the count must stay at the three packets sent with this
    // starting gold.
    runFor(3000);
    EXPECT_THAT(server.received(Cmd::LUCKY_ROUND), SizeIs(3));
}

} // namespace
} // namespace kav
