/*
 * Drives the login form from typed text to the bytes the server receives and the records left on
 * the device. The fixture starts connected, and its two helpers fill the form in, one by way of
 * the start screen's button and one by the register action. The tests then play the server's part:
 * they look at the request, answer it with receive() and check the screen, the dialog or the
 * records. A record that steers a login, such as userAo0, has to be saved before the step that
 * reads it.
 */
#include "login/LoginTest.h"

#include "client/login/ChooseCharScr.h"
#include "client/login/LoginScr.h"
#include "client/login/RegisterScreen.h"
#include "client/platform/Rms.h"
#include "client/ui/Dialog.h"
#include "client/ui/TField.h"

namespace kav {
namespace {

using testing::HasSubstr;

class LoginForm : public LoginTest {
protected:
    static LoginScr& form() { return *canvas().loginScr; }

    // Return in the password field sends no login yet; that takes a later tap on the start
    // screen's button. So a test can look at the state between typing and sending.
    void enterAccount(std::string_view user, std::string_view password) {
        tapButton("Đổi tài khoản");
        typeInto(form().tfUser, user);
        press(engine::Key::Tab);
        step();
        type(password);
        press(engine::Key::Return);
    }

    // Sets the texts directly, blanks included, so that the form's own trimming is put to the
    // test. The outcome of the centre key, a complaint or a question to confirm, is read from the
    // message dialog.
    void askToRegister(std::string_view user, std::string_view password) {
        canvas().loginForm()->actRegister();
        form().switchToMe();
        form().tfUser->setText(user);
        form().tfPass->setText(password);
        step();
        tapCenterKey();
    }
};

TEST_F(LoginForm, ATypedAccountLogsInByPlayAndIsRemembered) {
    Rms::saveRMSString("userAo0", "g7");
    enterAccount("abcde", "pw");
    EXPECT_EQ(lastLogin(), "");
    tapButton("Chơi TK: abcde");
    EXPECT_THAT(server().received(Cmd::NOT_LOGIN),
                HasPayload("00 00 05 61 62 63 64 65 00 02 70 77 00 05 34 2E 38 2E 34 00"));

    // The password field is changed after the request has gone out. The record must still say
    // "pw", so what is saved is what was sent and not what the field holds when the answer comes.
    form().tfUser->setFocus(false);
    form().tfPass->setFocus(true);
    type("x");
    acceptLogin();
    EXPECT_TRUE(canvas().isCurrent<ChooseCharScr>());
    EXPECT_EQ(record("pass"), "pw");
    EXPECT_EQ(record("userAo0"), "");
    EXPECT_EQ(record("accManager"), "abcde$pw$Mio$9$12$13$1");
}

TEST_F(LoginForm, ALoginThatIsNotToBeRememberedLeavesNoAccountRecords) {
    Rms::saveRMSInt("check", 2);
    enterAccount("abcde", "pw");
    tapButton("Chơi TK");
    acceptLogin();
    EXPECT_EQ(record("acc") + record("pass"), "");
}

TEST_F(LoginForm, ANewGuestSendsNoPasswordAndAReturningOneTheLetter) {
    tapButton("Chơi mới");
    EXPECT_THAT(server().received(Cmd::LOGIN2), testing::SizeIs(1));
    runFor(5000);
    receive(Cmd::LOGIN2, utf("g7"));
    // A new guest has no name until the server's LOGIN2 answer gives one. The login that follows
    // carries that name, an empty password and type 1; after the restart the same name goes out
    // with "k".
    EXPECT_EQ(lastLogin(), "g7//1");
    acceptLogin();
    EXPECT_EQ(record("accManager"), "");

    restart();
    ASSERT_TRUE(stepUntil([] { return canvas().isCurrent<ServerListScreen>(); }));
    tapButton("Chơi tiếp");
    EXPECT_EQ(lastLogin(), "g7/k/1");
}

TEST_F(LoginForm, RegistrationChecksItsFields) {
    const struct {
        const char *user, *password;
        std::string_view answer;
    } cases[] = {
        {" ", "pw", "Bạn chưa nhập số điện thoại hoặc email"},
        {"0912345678", " ", "Bạn chưa nhập mật khẩu"},
        {"a@.b", "pw", "Tên tài khoản phải có ít nhất 5 ký tự"},
        {"0912345", "pw", "Số điện thoại phải có 8 đến 12 chữ số, bắt đầu bằng 0 hoặc 84"},
        {"912345678", "pw", "Số điện thoại phải có 8 đến 12 chữ số, bắt đầu bằng 0 hoặc 84"},
        {"0912345678901", "pw", "Số điện thoại phải có 8 đến 12 chữ số, bắt đầu bằng 0 hoặc 84"},
        {"abc@def", "pw", "Địa chỉ email không hợp lệ. Hãy viết theo mẫu ten@example.com hoặc ten@example.org"},
        {"84123456", "pw", "Số điện thoại: 84123456 Mật khẩu: **"},
        {"a@b.c", "secret", "Email: a@b.c Mật khẩu: ******"},
    };
    for (const auto& [user, password, answer] : cases) {
        askToRegister(user, password);
        EXPECT_THAT(dialogText(), HasSubstr(std::string(answer))) << user;
    }
    // Even the two accepted cases send nothing, because the request waits for the dialog to be
    // confirmed.
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(LoginForm, AGuestBecomesTheNamedAccountOnlyWhenTheServerAgrees) {
    Rms::saveRMSString("userAo0", "g7");
    askToRegister(" 0912345678 ", "pw ");
    tap(canvas().currentDialog->left);
    EXPECT_THAT(server().received(Cmd::NOT_LOGIN),
                HasPayload("01" + utf("0912345678") + utf("pw") + utf("g7") + utf("k")));

    // A first byte of 00 refuses the registration: its text is shown, no account is recorded and
    // the next login is still the guest's. With 01 the account is recorded, the guest's name is
    // emptied and the named login goes out at once.
    receive(Cmd::REGISTER, "00" + utf("Đã có"));
    EXPECT_EQ(dialogText(), "Đã có");
    EXPECT_EQ(record("acc"), "");
    form().doLogin();
    EXPECT_EQ(lastLogin(), "g7/k/1");

    startScreen().switchToMe();
    receive(Cmd::REGISTER, "01");
    EXPECT_EQ(record("acc"), "0912345678");
    EXPECT_EQ(record("userAo0"), "");
    EXPECT_EQ(lastLogin(), "0912345678/pw/0");
}

TEST_F(LoginForm, ALoginThatIsPutOffOutlastsTheWatchdogAndGoesOutOnce) {
    enterAccount("abcde", "pw");
    tapButton("Chơi TK");
    receive(Cmd::LOGIN_DE, "00 28");
    // Drops the login already sent, so that the later count covers the postponed one alone. Hex 28
    // is 40: nothing may go out in the first 39 seconds, and one login must have gone out 5
    // seconds later.
    server().clear();
    runFor(39'000);
    EXPECT_TRUE(canvas().isCurrent<LoginScr>());
    EXPECT_TRUE(isLoadingShown());
    EXPECT_EQ(lastLogin(), "");
    runFor(5000);
    EXPECT_THAT(server().received(Cmd::NOT_LOGIN), testing::SizeIs(1));
}

TEST_F(LoginForm, OnlyFailureOneSendsTheNamedAccountAgain) {
    enterAccount("abcde", "pw");
    receive(Cmd::LOGINFAIL, "00");
    EXPECT_EQ(lastLogin(), "");
    receive(Cmd::LOGINFAIL, "01");
    EXPECT_EQ(lastLogin(), "abcde/pw/0");
}

TEST_F(LoginForm, TheDetailsFormSendsBothFieldsAndItsExitReconnects) {
    receive(Cmd::USER_INFO, "00");
    RegisterScreen& details = *canvas().registerScr;
    typeInto(details.tfUser, "me");
    tap(details.center);
    EXPECT_EQ(dialogText(), "Vui lòng điền đầy đủ thông tin");
    tap(canvas().currentDialog->center);

    typeInto(details.tfPass, "pw");
    tap(details.center);
    // utf() ends in a space and the payload's hex does not, so one is added to let the last field
    // match.
    EXPECT_THAT(toHex(server().received(Cmd::USER_INFO).at(0).payload) + " ", HasSubstr(utf("me") + utf("pw")));
    tap(canvas().currentDialog->center);

    tap(details.left);
    runFor(500);
    // The fixture's own connection is the first attempt and the one after leaving the form is the
    // second.
    EXPECT_EQ(server().attempts().size(), 2U);
    EXPECT_EQ(startScreen().testConnect, ServerListScreen::CONNECTED);
}

} // namespace
} // namespace kav
