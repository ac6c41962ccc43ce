/*
 * Tests the list of saved accounts in its stored form, in the manager screen and in the automatic
 * login. The state they share is the record "accManager", where "|" parts the accounts and "$"
 * their fields. Tests save that record first, then act through the screens or the server and
 * compare what is stored afterwards. An account changes only through a login the server accepted
 * or through the manager's own form.
 */
#include "login/LoginTest.h"

#include "client/Mod/ModFunc.h"
#include "client/login/AccountManagerScreen.h"
#include "client/login/AutoLogin.h"
#include "client/login/LoginScr.h"
#include "client/login/SavedAccounts.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/ui/Dialog.h"
#include "client/ui/TField.h"

namespace kav {
namespace {

using Layout = AccountManagerScreen::Layout;

class Accounts : public LoginTest {
protected:
    static AccountManagerScreen& manager() { return AccountManagerScreen::gI(); }

    void openManagerWith(std::string_view stored) {
        Rms::saveRMSString("accManager", stored);
        tapButton("Quản Lý");
    }

    // Writes the account straight into the records, then shows the start screen again so that its
    // button offers it.
    void play(std::string_view user, std::string_view password) {
        Rms::saveRMSString("acc", user);
        Rms::saveRMSString("pass", password);
        startScreen().switchToMe();
        tapButton("Chơi TK");
    }

    void refuse() {
        receive(Cmd::DIALOG_MESSAGE, utf("Sai"));
        tap(canvas().currentDialog->center);
    }

    /// What is stored, as "user:password" pairs.
    static std::string stored() {
        // Loads the shared list anew from the record, so the result shows what was saved and not
        // what was merely held in memory.
        SavedAccounts::gI().LoadAcc();
        Table<std::string> pairs;
        for (const Account& account : SavedAccounts::gI().accounts)
            pairs.push_back(account.username + ":" + account.password);
        return text::join(pairs, " ");
    }
};

TEST_F(Accounts, ADamagedRecordKeepsWhatCanBeRead) {
    // Empty pieces and "broken", which has no password, are dropped. The numbers 70000, "x" and
    // 200 become -1 while the 3 between them stays, and missing fields are filled in the same way.
    Rms::saveRMSString("accManager", "|a%24b$p%7C||broken|c$d$N$70000$x$3$200|");
    SavedAccounts::gI().LoadAcc();
    SavedAccounts::gI().SaveAcc();
    EXPECT_EQ(record("accManager"), "a%24b$p%7C$$-1$-1$-1$-1|c$d$N$-1$-1$3$-1");
}

TEST_F(Accounts, ALoginUpdatesItsAccountButAddsNoSixth) {
    Rms::saveRMSString("accManager", "abc$old|b$2|c$3|d$4|e$5");
    play("Abc", "new");
    acceptLogin();
    play("f", "6");
    acceptLogin();
    // "Abc" finds "abc" whatever the case and changes its password but not its spelling. "f" would
    // be the sixth account, so its accepted login is not stored.
    EXPECT_EQ(stored(), "abc:new b:2 c:3 d:4 e:5");
}

TEST_F(Accounts, ARefusedPasswordIsNeverSaved) {
    Rms::saveRMSString("accManager", "u1$p1|u2$p2");
    play("u1", "bad");
    refuse();
    // Hands over character details after the refusal, as a late answer might. The refused "bad"
    // must no longer be waiting to be saved, or it would replace p1 here.
    SavedAccounts::gI().OnLoginCharInfo("Mio", 9, 12, 13);
    tapButton("Quản Lý");
    tap(Layout().loginButton(1).center());
    EXPECT_EQ(lastLogin(), "u2/p2/0");
    EXPECT_TRUE(canvas().isCurrent<LoginScr>());
    acceptLogin();
    EXPECT_EQ(dialogText(), "");
    EXPECT_EQ(stored(), "u1:p1 u2:p2");

    // Taken after u2's login, which may have added character details, so that the whole record can
    // be compared. The guest's accepted login must not save the account refused just before it.
    const std::string before = record("accManager");
    play("u1", "bad");
    refuse();
    tapButton("Chơi mới");
    receive(Cmd::LOGIN2, utf("g7"));
    acceptLogin();
    EXPECT_EQ(record("accManager"), before);
}

TEST_F(Accounts, TheFormAddsAndEditsAndItsComplaintOutlivesTheEnterKey) {
    openManagerWith("u1$p1");
    tap(Layout().addButton.center());
    step();
    type("U1");
    press(engine::Key::Return);
    // Several steps pass so that the Return that raised the complaint has time to close it by
    // mistake; the dialog must still be up. The next Return is the one that closes it.
    step(3);
    EXPECT_EQ(dialogText(), "Mật khẩu không được để trống!");
    press(engine::Key::Return);
    press(engine::Key::Tab);
    step();
    type("p2");
    tap(Layout().saveButton.center());
    // "U1" counts as the saved "u1", so the case of a name does not make a new account.
    EXPECT_EQ(dialogText(), "Tài khoản này đã tồn tại trong danh sách!");
    press(engine::Key::Return);
    typeInto(manager().tfUser, " u2 ");
    press(engine::Key::Return);
    EXPECT_EQ(stored(), "u1:p1 u2:p2");

    // Rows count from 0, so this is u2. Deleting asks first, and the dialog's left key confirms.
    tap(Layout().editButton(1).center());
    typeInto(manager().tfUser, "u1");
    press(engine::Key::Return);
    tap(Layout().deleteButton(1).center());
    tap(canvas().currentDialog->left);
    EXPECT_EQ(stored(), "u1:p1");
}

TEST_F(Accounts, OneKeyClosesOneThing) {
    openManagerWith("");
    tap(Layout().addButton.center());
    press(engine::Key::F1);
    EXPECT_FALSE(manager().isAddEditOpen);
    EXPECT_TRUE(canvas().isCurrent<AccountManagerScreen>());
    press(engine::Key::F1);
    EXPECT_TRUE(canvas().isCurrent<ServerListScreen>());
}

TEST_F(Accounts, ALongNameEndsInDotsBeforeTheRowsButtons) {
    openManagerWith("HHHHHHHHHHHHHHHHHHHHHHHHHHHHHH$1");
    painting = true;
    step();
    // Only the dots, low on the line, may come near the buttons: no letter is cut there.
    const Rect row = Layout().row(0);
    const Rect beforeButton{Layout().loginButton(0).x - 9, row.y + 7, 5, 6};
    constexpr int ROW_COLOR = 0x4D5C6F;
    const int zoom = mGraphics::shared().zoomLevel;
    // countPixels counts device pixels, so the 5 x 6 area is multiplied by the zoom in both
    // directions: 30 at zoom 1, 120 at zoom 2.
    EXPECT_EQ(countPixels(beforeButton, ROW_COLOR), beforeButton.w * beforeButton.h * zoom * zoom);
}

TEST_F(Accounts, AFullListScrollsAndADragPerformsNothing) {
    openManagerWith("a$1|b$2|c$3|d$4|e$5");
    wheel(-1);
    EXPECT_EQ(manager().scrollY, 24);
    wheel(-5);
    // One notch scrolls by 24; five more would reach 144, but the list ends at 72.
    EXPECT_EQ(manager().scrollY, 72);

    // The layout is asked for at scroll 52, where the drag will end: 20 down from 72. The pointer
    // is then released right on a login button, which must not count as a tap.
    const Point button = Layout(52).loginButton(3).center();
    drag(button - Point{0, 20}, button);
    EXPECT_EQ(manager().scrollY, 52);
    EXPECT_EQ(lastLogin(), "");

    tap(Layout().addButton.center());
    EXPECT_EQ(dialogText(), "Đã lưu tối đa 5 tài khoản!");
}

TEST_F(Accounts, TheAutomaticLoginRetriesAfterARefusalAndAfterALoss) {
    Rms::saveRMSString("accManager", "u1$p1|u2$p2");
    canvas().loginForm()->tfUser->setText("u2");
    AutoLogin::gI().setEnabled(true);
    // Clears before running, so each count covers its own time span. The refusal is sent with
    // send() and not receive(), whose extra steps could let the retry go out before the clearing.
    const auto loginsWithin = [&](int millis) {
        server().clear();
        runFor(millis);
        return server().received(Cmd::NOT_LOGIN, Cmd::LOGIN).size();
    };
    EXPECT_EQ(loginsWithin(5000), 1U);
    EXPECT_EQ(lastLogin(), "u2/p2/0");
    server().send(Cmd::DIALOG_MESSAGE, utf("Sai"));
    EXPECT_EQ(loginsWithin(2000), 1U);
    server().hangUp();
    EXPECT_EQ(loginsWithin(5000), 1U);
    EXPECT_FALSE(ModFunc::GI().dangLogin);
}

TEST_F(Accounts, TheAutomaticLoginWithoutItsAccountLeavesThePlayerAlone) {
    Rms::saveRMSString("accManager", "u1$p1");
    // Differs from the saved "u1" in case alone: the automatic login wants the exact name and
    // otherwise does nothing.
    canvas().loginForm()->tfUser->setText("U1");
    AutoLogin::gI().setEnabled(true);
    runFor(3000);
    EXPECT_TRUE(canvas().isCurrent<ServerListScreen>());
    EXPECT_FALSE(ModFunc::GI().dangLogin);
}

} // namespace
} // namespace kav
