#include "login/LoginTest.h"

#include "client/frame/GameMidlet.h"
#include "client/frame/Main.h"
#include "client/frame/MotherCanvas.h"
#include "client/login/LoginScr.h"
#include "client/platform/Rms.h"
#include "client/platform/mGraphics.h"
#include "client/ui/Command.h"
#include "client/ui/InfoMe.h"
#include "client/ui/InputDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/TField.h"
#include "client/ui/panel/Panel.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"
#include "support/InGame.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ClientTest, TheZoomLevelFollowsTheScreensArea) {
    const auto zoomOf = [](int w, int h) {
        MotherCanvas::checkZoomLevel(w, h);
        return mGraphics::shared().zoomLevel;
    };
    // The area decides, not the shape: 479,999 x 1 lies one pixel below 800 x 600 = 480,000, where
    // zoom 2 begins. Even 3840 x 2160 gets no more than 2 here.
    EXPECT_THAT((std::vector{zoomOf(479'999, 1), zoomOf(800, 600), zoomOf(3840, 2160)}), ElementsAre(1, 2, 2));
    reset(phone());
    // A phone has limits of its own. 480 x 320 = 153,600 still gives 1 and one pixel more gives 2,
    // while 960 x 720 = 691,200 and 1920 x 1080 = 2,073,600 are themselves the first areas of 3
    // and 4.
    EXPECT_THAT((std::vector{zoomOf(480, 320), zoomOf(153'601, 1), zoomOf(691'199, 1), zoomOf(960, 720),
                             zoomOf(1920, 1079), zoomOf(1920, 1080)}),
                ElementsAre(1, 2, 2, 3, 3, 4));
}

TEST_F(AppTest, OnlyAPcsFirstClientWipesAfterAChangeOfZoomAndVersion) {
    // Makes the records look as if another version had last run at zoom 1. JXmap is the witness:
    // it is gone after a wipe and still there without one.
    const auto age = [] {
        Rms::saveRMSInt("JXmap", 1);
        Rms::saveRMSInt("lastZoomlevel", 1);
        Rms::DeleteStorage("4.8.4");
    };
    age();
    showTab(1);
    EXPECT_TRUE(Rms::exists("JXmap"));
    EXPECT_EQ(Rms::loadRMSInt("4.8.4"), 1);

    // The second client has just written the version record again, so the records must be aged
    // anew before the first client starts on them.
    age();
    restart();
    EXPECT_FALSE(Rms::exists("JXmap"));
    EXPECT_EQ(Rms::loadRMSInt("lastZoomlevel"), 2);

    reset(phone());
    age();
    start();
    EXPECT_TRUE(Rms::exists("JXmap"));
}

TEST_F(AppTest, OnlyPlainWebAddressesReachTheBrowser) {
    // All but the last are refused: no address, another scheme, no host, a user and port without a
    // host, a space or control character inside, and a scheme that is not at the front. The last
    // loses only the blanks around it and keeps its capitals.
    for (const char* address : {"", "ftp://a.test/", "http://", "http:///x", "http://u@:80/", "http://a.test/a b",
                                "http://a.test/\x7F", "a.test/http://b", " HTTPS://a.test/?a=1;b\n"})
        GameMidlet::platformRequest(address);
    EXPECT_THAT(openedAddresses, ElementsAre("HTTPS://a.test/?a=1;b"));
}

using ScreenManager = LoginTest;

TEST_F(ScreenManager, AWaitWithoutADeadlineGetsThirtySecondsInAHiddenTab) {
    canvas().loginForm()->switchToMe();
    showTab(1);
    // The second tab stays in front, while the wait is started and watched in the first client.
    // 29,000 ms lie within the thirty seconds, and 2000 more go past them.
    enter(0);
    canvas().startWaitDlg();
    runFor(29'000);
    EXPECT_TRUE(canvas().isCurrent<LoginScr>());
    runFor(2000);
    EXPECT_TRUE(canvas().isCurrent<ServerListScreen>());
}

TEST_F(ScreenManager, TheTickWrapsAndOnlyThenReportsAnIdleForm) {
    canvas().loginForm()->switchToMe();
    skipTime(20'001);
    // The idle time is already over, yet the step from 9999 reports nothing. Only the next one,
    // which ends with the tick at 0, opens the dialog.
    canvas().gameTick = 9999;
    step();
    EXPECT_EQ(dialogText(), "");
    step();
    EXPECT_EQ(canvas().gameTick, 0);
    EXPECT_EQ(dialogText(), "Máy chủ tắt hoặc mất sóng");
}

TEST_F(ScreenManager, ResumingClosesADialogButAnswersNoQuestion) {
    // A dialog whose left action is CLOSE goes away on resuming. One that would quit stays open,
    // and its action is not performed either.
    for (const int leftAction : {CanvasAction::QUIT, CanvasAction::CLOSE}) {
        canvas().startYesNoDlg("?", leftAction, {}, CanvasAction::NOTHING, {});
        Main::gI().isResume = true;
        step();
        EXPECT_EQ(dialogText(), leftAction == CanvasAction::CLOSE ? "" : "?");
    }
    EXPECT_FALSE(hasQuit());
}

TEST_F(ScreenManager, AScreenThatKeepsFailingDoesNotHideALostConnection) {
    struct Broken : mScreen {
        void update() override { fail("broken"); }
    };
    makeRef<Broken>()->switchToMe();
    server().hangUp();
    step(5);
    EXPECT_TRUE(canvas().isCurrent<ServerListScreen>());
    EXPECT_THAT(takeFailures(), testing::Not(IsEmpty()));
}

TEST_F(ScreenManager, InTheGameARoutineRefusalIsNoDialog) {
    canvas().startOKDlg("Không đủ vàng");
    EXPECT_EQ(dialogText(), "Không đủ vàng");
    canvas().endDlg();

    // Setting the field puts the game screen in front without entering a game. There a text that
    // begins with "không", here in capitals, opens no dialog, while other text still does.
    canvas().currentScreen = refOf(&GameScr::gI());
    canvas().startOKDlg("KHÔNG được");
    EXPECT_EQ(dialogText(), "");
    canvas().startOKDlg("Xin chào");
    EXPECT_EQ(dialogText(), "Xin chào");
}

TEST_F(ScreenManager, TickerTextsTakeTurnsAndEachRestsItsFullTime) {
    canvas().currentScreen = refOf(&GameScr::gI());
    canvas().isLoading = true;
    step(40);
    canvas().messageServer = {"one", "two"};
    // Counts the steps after which the text is on show, from the one that brings it up. A text
    // that does not come up gives 0, and the limit of 1000 ends the loop for one that stays.
    const auto stepsOf = [&](const char* text) {
        int steps = 0;
        for (step(); canvas().thongBaoTest == text && steps < 1000; step())
            ++steps;
        return steps;
    };
    const int first = stepsOf("one");
    EXPECT_GT(first, 300);
    EXPECT_EQ(stepsOf("two"), first);
}

TEST_F(ScreenManager, TheProtectionCodeIsMaskedLimitedAndChecked) {
    const auto enterCode = [&](std::string_view code) {
        canvas().perform(CanvasAction::ASK_PROTECTION_CODE, {});
        step(2);
        type(code);
    };
    // Six digits are typed, but the code travels as a number, and 012345 is only 12345. It is
    // refused and nothing is sent.
    enterCode("012345");
    press(engine::Key::Return);
    EXPECT_EQ(dialogText(), "Mật khẩu phải có độ dài là 6 ký tự.");
    EXPECT_THAT(server().requests(), IsEmpty());

    enterCode("1234567");
    EXPECT_EQ(canvas().inputDlg->tfInput->paintedText(), "******");
    press(engine::Key::Return);
    // The field took six of the seven digits, so the four bytes after 25 are 0x0001E240 = 123456.
    EXPECT_THAT(server().received(Cmd::NOT_MAP), HasPayload("25 00 01 E2 40"));

    server().clear();
    // The question is asked twice, as either answer closes it. The tap declines and sends nothing;
    // Return accepts and sends the 123456 entered before, now after 29.
    canvas().perform(CanvasAction::ASK_CLEAR_PROTECTION, {});
    tap({265, 260});
    EXPECT_EQ(dialogText(), "");
    EXPECT_THAT(server().requests(), IsEmpty());
    canvas().perform(CanvasAction::ASK_CLEAR_PROTECTION, {});
    press(engine::Key::Return);
    EXPECT_THAT(server().received(Cmd::NOT_MAP), HasPayload("29 00 01 E2 40"));
}

TEST_F(ScreenManager, AParameterOfTheWrongKindClosesTheDialogAndSendsNothing) {
    canvas().startOK("?", CanvasAction::ACCEPT_PARTY, "text");
    // The wrong kind shows only when Return performs the action. The dialog still closes, and one
    // failure is noted in place of a request.
    press(engine::Key::Return);
    EXPECT_EQ(dialogText(), "");
    EXPECT_THAT(server().requests(), IsEmpty());
    EXPECT_THAT(takeFailures(), testing::SizeIs(1));
}

TEST_F(ScreenManager, AMenuGroupOpensItsEntriesAndSendsBothChoices) {
    const auto npc = makeRef<Npc>(0, 0, 0, 0, 5, 0);
    Char::myCharz()->npcFocus = npc;
    Menu& menu = *canvas().menu;
    // The outer row must be set before the group opens, because the group's own choice then
    // overwrites the same field. The request carries both: 5 from the Npc, 4 from the outer menu,
    // 1 from the group. The first string of the table makes no entry.
    menu.menuSelectedItem = 4;
    canvas().perform(CanvasAction::NPC_MENU_GROUP, Table<std::string>{"group", "a", "b"});
    ASSERT_EQ(menu.menuItems.size(), 2);
    menu.menuSelectedItem = 1;
    menu.performSelect();
    EXPECT_THAT(server().requests(), HasPayload("05 04 01"));
}

TEST_F(InGame, ALossDropsTheWorldChatBoxsPendingOpeningOfTheLog) {
    auto& canvas = GameCanvas::gI();
    // A tap on the world-chat box opens the message log a few steps later.
    GameScr::gI().info2->timeDelay = 5;
    server.hangUp();
    ASSERT_TRUE(stepUntil([&] { return canvas.isCurrent<ServerListScreen>(); }, 50));
    canvas.endDlg();

    world.enterGame(0);
    // Ten steps outlast the delay of 5, so an opening left over from the lost game would have
    // shown the panel by now.
    step(10);
    EXPECT_FALSE(canvas.panel->isShow);
}

} // namespace
} // namespace kav
