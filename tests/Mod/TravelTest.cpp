/*
 * Checks route search as a plain function on link maps, then whole journeys by a client that is
 * stepped against a sandbox server. A journey test enters the game on a chosen map, starts a run
 * and in most cases steps until the running flag falls. It then reads the map reached and the
 * packets the server received. Where the sandbox steps back, the test sends the server's answers
 * itself or leaves them out.
 */
#include "Mod/AutomationTest.h"

#include "client/Mod/XMAP/AutoXmap.h"
#include "client/Mod/XMAP/XmapAlgorithm.h"
#include "client/Mod/XMAP/XmapController.h"
#include "client/ui/panel/Panel.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RouteSearch, TakesTheShortestWayThatDoesNotBounceOffTheFuture) {
    // A way holds both ends: from 5 to 5 gives {5}, and no way at all gives an empty list, as from
    // 0 to 22 for gender 0.
    const struct {
        int gender, task, from, to;
        std::vector<int> way;
    } cases[] = {
        {0, 0, 5, 5, {5}},
        {0, 0, 21, 5, {21, 0, 1, 2, 3, 4, 5}},
        {0, 0, 27, 24, {27, 3, 2, 24}},
        {0, 0, 24, 102, {24, 2, 3, 27, 102}},
        {1, 0, 84, 22, {84, 25, 9, 8, 7, 22}},
        {0, 31, 21, 109, {21, 0, 1, 2, 24, 26, 16, 17, 18, 20, 19, 109}},
        {0, 0, 0, 22, {}},
    };
    for (const auto& [gender, task, from, to, way] : cases)
        EXPECT_EQ(XmapAlgorithm::FindWay(XmapData::LoadLinkMapBase(gender, task), from, to).items(), way);
    // The task changes the links: from 21 to 109 the way has 12 maps with task 31 but 33 with task
    // 30.
    EXPECT_EQ(XmapAlgorithm::FindWay(XmapData::LoadLinkMapBase(0, 30), 21, 109).size(), 33);
}

class Travel : public AutomationInWorld {
protected:
    void startOn(int map, sandbox::Slots bag = {}) {
        world.enterGame(0, [&](sandbox::Player& player) {
            player.place.map = map;
            player.bag = bag;
        });
        server.clear();
    }
    // True means that the running flag fell within the limit, which a cancelled run does too, so
    // tests check the map as well.
    bool arrives() {
        return stepUntil([] { return !AutoXmap::gI().IsXmapRunning; }, 3000);
    }
};

TEST_F(Travel, WalksFromHomeThroughExitsAndAPilotWhileHidden) {
    startOn(21);
    XmapController::gI().StartRunToMapId(25);
    showTab(1);
    enter(0);

    ASSERT_TRUE(arrives());
    EXPECT_EQ(mapId(), 25);
    EXPECT_THAT(server.received(Cmd::OPEN_UI_CONFIRM), ElementsAre(request(Cmd::OPEN_UI_CONFIRM, "00 0A 00")));
}

TEST_F(Travel, TheTravelMenusOwnRowsAreNeverSentToAnNpc) {
    startOn(27);
    press('x');
    choose({"Bản đồ", "Tương Lai"});
    ASSERT_TRUE(Panel::shared().mapNames[0].ends_with(" [102]"));
    AutoXmap::gI().SelectMapTrans(0);

    ASSERT_TRUE(arrives());
    EXPECT_EQ(mapId(), 102);
    EXPECT_THAT(server.received(Cmd::OPEN_UI_MENU), HasPayload("00 26"));
    EXPECT_THAT(server.received(Cmd::OPEN_UI_CONFIRM), ElementsAre(request(Cmd::OPEN_UI_CONFIRM, "00 26 01")));
}

TEST_F(Travel, ARowThatNamesTheDestinationIsChosenInTheNpcsPlainMenu) {
    startOn(27);
    world.stepBack();
    XmapController::gI().StartRunToMapId(102);
    ASSERT_TRUE(stepUntil([&] { return !server.received(Cmd::OPEN_UI_MENU).empty(); }));
    server.clear();

    // Rows count from 0, so the third one, which names the destination, is answered with a final
    // 02.
    server.send(Cmd::OPEN_UI_MENU, sandbox::Packet().utf("Kể chuyện").utf("Cửa hàng").utf("Đến Tương lai").bytes());
    runFor(800);
    EXPECT_THAT(server.received(Cmd::OPEN_UI_CONFIRM), HasPayload("00 26 02"));
}

TEST_F(Travel, ANewDestinationReplacesTheRoute) {
    startOn(42);
    XmapController::gI().StartRunToMapId(5);
    ASSERT_TRUE(stepUntil([] { return mapId() == 0; }));
    XmapController::gI().StartRunToMapId(21);

    ASSERT_TRUE(arrives());
    EXPECT_EQ(mapId(), 21);
}

TEST_F(Travel, GoesOnWithoutACapsuleListAndStopsOnQ) {
    startOn(1, {{}, {}, sandbox::Item{sandbox::item::CAPSULE}});
    world.stepBack();
    XmapController::gI().StartRunToMapId(5);

    // The request for the list stays unanswered. No map change goes out in the first 4900, and one
    // has gone by 5200, so the wait ends between the two.
    runFor(4900);
    EXPECT_THAT(server.received(Cmd::USE_ITEM), ElementsAre(request(Cmd::USE_ITEM, "00 01 02")));
    EXPECT_THAT(server.received(Cmd::MAP_CHANGE), IsEmpty());
    runFor(300);
    EXPECT_EQ(server.received(Cmd::MAP_CHANGE).size(), 1u);

    press('q');
    EXPECT_EQ(lastNotice(), "Đã hủy Xmap");
    EXPECT_FALSE(AutoXmap::gI().IsXmapRunning);
}

TEST_F(Automation, ACapsulesListIsUsedUnseen) {
    setBag({{sandbox::item::VIP_CAPSULE}});
    XmapController::gI().StartRunToMapId(5);
    step(3);

    // Rows count from 0, so choosing the second one sends 01.
    receive(sandbox::Packet(Cmd::MAP_TRASPORT).i8(2).utf("Về nhà").utf("").utf("Đảo Tulse").utf(""));
    step(3);
    EXPECT_FALSE(GameCanvas::gI().panel->isShow);
    EXPECT_THAT(server.received(Cmd::MAP_TRASPORT), HasPayload("01"));
}

TEST_F(Travel, TheHopKeysTakeTheLeftCentreAndRightExits) {
    startOn(0);
    // The order matters, as each hop starts where the last ended: 0 to 42, back to 0, then to 21.
    for (const auto& [key, target] : {std::pair{'j', 42}, {'l', 0}, {'k', 21}}) {
        press(key);
        runFor(1000);
        EXPECT_EQ(mapId(), target) << key;
    }
}

TEST_F(Automation, AHopToASideWithoutAnExitOnlyMovesThere) {
    press('k');
    EXPECT_EQ(me().cx, 720);
    EXPECT_THAT(server.received(Cmd::MAP_CHANGE), IsEmpty());
}

} // namespace
} // namespace kav
