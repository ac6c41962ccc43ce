#pragma once

#include "client/login/CredentialsForm.h"
#include "client/platform/Types.h"

#include <string>
#include <string_view>

namespace kav {

/// The login form, which also registers a guest under a name. Every login goes out through it.
class LoginScr : public CredentialsForm {
public:
    struct Shared {
        std::string serverName;
        bool isContinueToLogin = false;

        int timeLogin = 0; ///< Seconds until the login that the server has put off.
        int64_t lastTimeLogin = 0;

        // The registration that waits for the server's answer
        std::string userRe;
        std::string passRe;
    };
    static Shared& shared();

    /// The server has accepted the login: stores or forgets the typed account, confirms it to the saved accounts and
    /// empties the records of the other kind of login.
    static void onLoginAccepted();

    LoginScr();

    bool isLogin2 = false; ///< The login is a guest's.
    bool isCheck = true;   ///< The login is remembered.
    bool isRes = false;    ///< The form registers.
    Ref<Command> cmdCallHotline;

    /// Logs in with the remembered account, or else as this server's guest.
    void doLogin();
    /// Sends a named or a guest's login, as `isLogin2` says.
    void sendLogin(std::string_view user, std::string_view password);
    void savePass();
    void setUserPass();

    void actRegister();
    void actRegisterLeft();
    /// The server has agreed to the registration sent last.
    void onRegistered();
    /// Leaves the game for this form.
    void backToRegister();

    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const ActionParam& p) override;

private:
    /// At its place by the bottom right corner, moved only as far as the screen's edge and the right soft key ask.
    void placeHotline();
    void doMenu();
    void doRegister();
    void doRegister(std::string_view user);
    void storeFields();
    void updateCountdown();
    void updateFirstLogin();
    void updateRegistrationWait();

    Ref<Command> cmdOK;
    Ref<Command> cmdFogetPass;
    Ref<Command> cmdRes;
    Ref<Command> cmdBackFromRegister;
    Ref<Command> cmdMenu;

    bool isRegistering = false;
    int t = 0; ///< Ticks that a registration is waited for, where the platform does not wait for its answer.
};

} // namespace kav
