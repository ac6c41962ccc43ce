/*
 * Repeats the main login steps on a phone, where fields are chosen by touch and the bottom of the
 * screen serves as keys. The fixture first connects at the default size through its base class,
 * then starts again as a phone and connects anew.
 */
#include "login/LoginTest.h"

#include "client/login/AccountManagerScreen.h"
#include "client/login/LoginScr.h"
#include "client/ui/TField.h"
#include "client/ui/mResources.h"

namespace kav {
namespace {

class PhoneLogin : public LoginTest {
protected:
    PhoneLogin() {
        startAs(phone());
        pickServerAndConnect();
    }
};

TEST_F(PhoneLogin, TheTouchKeyboardFillsTheAccountAndTheCharacterName) {
    tapButton(mResources::change_account);
    typeInto(canvas().loginScr->tfUser, "abcde");
    typeInto(canvas().loginScr->tfPass, "pw");
    tapCenterKey();
    tapButton(mResources::playAcc);
    EXPECT_EQ(lastLogin(), "abcde/pw/0");

    acceptLogin();
    receive(Cmd::CREATE_PLAYER);
    // Types without tapping a field first, so the creation screen must already have its name field
    // in focus.
    type("Bé Na");
    server().clear();
    tapCenterKey();
    const Requests created = server().received(Cmd::NOT_MAP, Cmd::CREATE_PLAYER);
    ASSERT_EQ(created.size(), 1U);
    EXPECT_THAT(toHex(created[0].payload), testing::HasSubstr(utf("Bé Na")));
}

TEST_F(PhoneLogin, TheManagersCloseBoxIsClearOfTheTabButton) {
    tapButton(AccountManagerScreen::TITLE);
    ASSERT_TRUE(canvas().isCurrent<AccountManagerScreen>());
    // The tap must reach the close box: if the tab button lay over its centre, the manager would
    // stay open.
    tap(AccountManagerScreen::Layout().closeBox.center());
    EXPECT_TRUE(canvas().isCurrent<ServerListScreen>());
}

TEST_F(PhoneLogin, TheCharacterPanelEndsOnTheScreen) {
    acceptLogin();
    const std::string character = "00000040 " + utf("Mio") + "0040 0001 0002 0000000000000064";
    receive(Cmd::LOGIN, "03" + character + character + character);
    painting = true;
    step();
    // Beside the rows, the panel's fill goes down to its rim, which is the screen's last line.
    const int margin = canvas().hw - 158;
    // Compares two pixels of one column, at the last line and at half the height. Equal colours
    // would mean that the fill runs off the screen without a rim.
    EXPECT_NE(pixel({margin, canvas().h - 1}), pixel({margin, canvas().hh}));
}

} // namespace
} // namespace kav
