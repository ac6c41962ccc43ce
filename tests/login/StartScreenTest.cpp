/*
 * Drives the client's start screen against a fake server, from choosing a server through lost
 * connections, downloads and wipes to a login that the server orders. The two fixture aliases
 * split the tests: ConnectionLoop cases pick a server themselves, while StartScreen cases begin
 * with a connection. Steps and simulated time move the client on, and the checks look at the
 * dialog, the current screen, the stored records and what the server received.
 */
#include "login/LoginTest.h"

#include "client/login/ChooseCharScr.h"
#include "client/login/LoginScr.h"
#include "client/login/ServerScr.h"
#include "client/net/Controller.h"
#include "client/platform/Rms.h"
#include "client/platform/mFont.h"
#include "client/ui/Command.h"
#include "client/ui/Dialog.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ConnectionLoop = FrontTest;

TEST_F(ConnectionLoop, TriesFourTimesThenAsksAndTriesAgainOnNo) {
    server().answer = FakeServer::Answer::Refuse;
    pickServer(0);
    // flagServer counts down from 50, so this steps back to the tick on which the countdown began:
    // with 47 left, three ticks have already gone.
    const int chosenAt = canvas().gameTick - (50 - startScreen().flagServer);
    std::vector<int> attemptTicks;
    stepUntil([&] {
        // resize leaves the entries it already holds and fills just the new ones, so each attempt
        // keeps the tick on which it first showed up.
        attemptTicks.resize(server().attempts().size(), canvas().gameTick - chosenAt);
        return dialogText().ends_with("?");
    });
    EXPECT_THAT(attemptTicks, ElementsAre(50, 150, 250, 350));
    EXPECT_EQ(canvas().gameTick - chosenAt, 450);

    tap(canvas().currentDialog->right);
    // At the first round's pace the fourth attempt falls on tick 350 and the question on tick 450,
    // so 410 steps end between them: eight attempts in all, and no new question yet.
    step(410);
    EXPECT_EQ(server().attempts().size(), 8U);
    ASSERT_TRUE(stepUntil([] { return dialogText().ends_with("?"); }));
    tap(canvas().currentDialog->left);
    EXPECT_TRUE(canvas().isCurrent<ServerScr>());
}

TEST_F(ConnectionLoop, AfterCancellingOnlyThePickerAnswers) {
    pickServer(0);
    tap(canvas().currentDialog->center);
    runFor(5000);
    EXPECT_TRUE(server().attempts().empty());
    // With no connection being tried, the play button must leave the player on this screen; the
    // server button below still opens the picker.
    tapButton("Chơi mới");
    EXPECT_TRUE(canvas().isCurrent<ServerListScreen>());
    tapButton("Máy chủ: Kav TCP");
    pickServerAndConnect(1);
    EXPECT_EQ(server().attempts().back().port, 8081);
}

TEST_F(ConnectionLoop, AGreetingOutlivesTheWaitDialog) {
    // Sent before the client connects, so the greeting arrives while the wait dialog is up, and
    // closing that dialog must not close the greeting with it.
    server().send(Cmd::DIALOG_MESSAGE, utf("Xin chào"));
    pickServerAndConnect();
    EXPECT_EQ(dialogText(), "Xin chào");

    tapButton("Đổi tài khoản");
    tap(canvas().currentDialog->center);
    EXPECT_TRUE(canvas().isCurrent<ServerListScreen>()) << "a tap under the dialog was acted on";
}

using StartScreen = LoginTest;

TEST_F(StartScreen, ALossLeadsHereWithItsMessageAndReconnects) {
    tapButton("Chơi mới");
    // Set by hand so that the loss has a loading state to clear; otherwise the isLoadingShown
    // check would prove nothing.
    canvas().isLoading = true;
    server().hangUp();
    runFor(1000);
    EXPECT_TRUE(canvas().isCurrent<ServerListScreen>());
    EXPECT_FALSE(isLoadingShown());
    EXPECT_EQ(dialogText(), "Máy chủ tắt hoặc mất sóng");
    EXPECT_EQ(startScreen().testConnect, ServerListScreen::CONNECTED);
}

TEST_F(StartScreen, ALossDuringTheDownloadCanOnlyQuit) {
    Controller::gI().isLoadingData = true;
    server().hangUp();
    runFor(3000);
    EXPECT_THAT(dialogText(), HasSubstr("khởi động lại"));
    tap(canvas().currentDialog->center);
    EXPECT_TRUE(hasQuit());
}

TEST_F(StartScreen, ThePlayButtonNamesTheRememberedAccount) {
    const auto captionWith = [](std::string_view user, std::string_view guest) {
        Rms::saveRMSString("acc", user);
        Rms::saveRMSString("userAo0", guest);
        // The screen has to be entered again for the new records to show, because its buttons are
        // built from them. The result joins the caption and the button count, as in "Chơi mới/4";
        // a remembered account or guest adds a fifth button.
        startScreen().switchToMe();
        return startScreen().cmd[0]->caption + "/" + std::to_string(startScreen().cmd.size());
    };
    EXPECT_EQ(captionWith("", ""), "Chơi mới/4");
    EXPECT_EQ(captionWith("", "g7"), "Chơi tiếp/5");
    // Narrow letters, which the button holds.
    EXPECT_EQ(captionWith(std::string(23, 'i'), ""), "Chơi TK: " + std::string(23, 'i') + "/5");
    EXPECT_EQ(captionWith(std::string(24, 'i'), ""), "Chơi TK: " + std::string(23, 'i') + ".../5");

    // Wide letters end sooner, inside the button's rounded ends.
    EXPECT_THAT(captionWith(std::string(23, 'W'), ""), testing::MatchesRegex("Chơi TK: W+\\.\\.\\./5"));
    // Refers to the button built by the last captionWith call, the one with wide letters; another
    // switchToMe could leave the reference dangling.
    const Command& play = *startScreen().cmd[0];
    EXPECT_LE(mFont::tahoma_7b_white.getWidth(play.caption), play.w - 12);
}

TEST_F(StartScreen, TheDownloadButtonIsTheOnlyOneInDownloadMode) {
    receive(Cmd::GET_IMAGE_SOURCE, "00 00000007");
    tap(startScreen().cmd[0]);
    EXPECT_THAT(server().requests(), testing::IsEmpty());

    tap(startScreen().cmdDownload);
    EXPECT_THAT(server().commands(), ElementsAre(Cmd::UPDATE_DATA, Cmd::GET_IMAGE_SOURCE));
    Controller::gI().isLoadingData = true;
    // The same button now cancels: with a download marked as running, a tap closes the connection
    // and clears the mark instead of asking again.
    tap(startScreen().cmdDownload);
    EXPECT_FALSE(server().isOpen());
    EXPECT_FALSE(Controller::gI().isLoadingData);
    EXPECT_TRUE(startScreen().loadScreen);
}

TEST_F(StartScreen, TheWipeAsksFirst) {
    Rms::saveRMSString("accManager", "u$p");
    tap(startScreen().cmdDeleteRMS);
    // Right declines and left confirms. The record must survive the first and be gone after the
    // second, which leaves a dialog whose one key quits.
    tap(canvas().currentDialog->right);
    EXPECT_EQ(record("accManager"), "u$p");
    tap(startScreen().cmdDeleteRMS);
    tap(canvas().currentDialog->left);
    EXPECT_EQ(record("accManager"), "");
    EXPECT_EQ(canvas().currentDialog->center->idAction, CanvasAction::QUIT);
}

TEST_F(StartScreen, TheServerCanOrderALoginElsewhere) {
    Rms::saveRMSString("acc", "u");
    Rms::saveRMSString("pass", "p");
    receive(Cmd::AUTO_SERVER, "02");
    // Order 02 leaves the connection alone, whereas 01 below selects the server at index 1, the
    // one on port 8081.
    EXPECT_TRUE(server().isOpen());

    receive(Cmd::AUTO_SERVER, "01");
    ASSERT_TRUE(stepUntil([] { return Rms::loadRMSInt("svselect") == 1; }));
    EXPECT_EQ(startScreen().tWaitToLogin, 50);
    // One step short of the 50-tick wait there must still be just the first attempt; the four
    // steps after it cover the end of the wait, the connection and the login with the stored name
    // and password.
    step(49);
    EXPECT_EQ(server().attempts().size(), 1U);
    step(4);
    EXPECT_EQ(server().attempts().back().port, 8081);
    EXPECT_EQ(lastLogin(), "u/p/0");
    EXPECT_THAT(server().received(Cmd::FINISH_UPDATE), ElementsAre(request(Cmd::FINISH_UPDATE)));

    // Nothing answers.
    runFor(29'000);
    // The two runs bracket the time limit: loading still shows after 29 seconds without an answer
    // and is gone by 31.
    EXPECT_TRUE(isLoadingShown());
    runFor(2000);
    EXPECT_FALSE(isLoadingShown());
}

} // namespace
} // namespace kav
