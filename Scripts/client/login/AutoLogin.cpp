#include "client/login/AutoLogin.h"

#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/login/LoginRecords.h"
#include "client/login/LoginScr.h"
#include "client/login/SavedAccounts.h"
#include "client/login/ServerListScreen.h"
#include "client/platform/Client.h"
#include "client/platform/mSystem.h"
#include "client/ui/TField.h"

namespace kav {

namespace {

constexpr int STEP_PAUSE_MS = 500;

/// Unlike everywhere else, the name's case counts.
std::optional<Account> GetAccWithUsername(const std::string& username) {
    auto& saved = SavedAccounts::gI();
    if (saved.accounts.empty())
        saved.LoadAcc();
    for (const Account& account : saved.accounts) {
        if (!username.empty() && account.username == username)
            return account;
    }
    return std::nullopt;
}

} // namespace

AutoLogin& AutoLogin::gI() {
    return perClient<AutoLogin>();
}

void AutoLogin::setEnabled(bool enabled) {
    ModFunc::GI().isAutoLogin = enabled;
    *this = {};
    lastTimeWait = mSystem::currentTimeMillis();
    if (const Ref<LoginScr>& form = GameCanvas::gI().loginScr; enabled && form)
        accAutoLogin = form->tfUser->text;
}

bool AutoLogin::update() {
    auto& mod = ModFunc::GI();
    if (!mod.isAutoLogin)
        return false;
    mod.dangLogin = true;
    bool isHandled = false;
    guarded("AutoLogin::step", [&] { isHandled = step(); });
    mod.dangLogin = false;
    return isHandled;
}

bool AutoLogin::step() {
    if (waitToNextLogin)
        return true;
    if (!Util::CanDoWithTime(lastTimeWait, STEP_PAUSE_MS))
        return false;
    lastTimeWait = mSystem::currentTimeMillis();
    const auto account = GetAccWithUsername(accAutoLogin);
    if (!account)
        return false;

    auto& canvas = GameCanvas::gI();
    if (canvas.serverScreen->testConnect != ServerListScreen::CONNECTED) {
        canvas.serverScreen->switchToMe();
        return false;
    }
    const Ref<LoginScr> form = canvas.loginForm();
    if (!canvas.isCurrent<LoginScr>()) {
        form->switchToMe();
        return false;
    }

    if (!std::exchange(hasSetUserPass, true)) {
        LoginRecords::store(account->username, account->password);
        form->setUserPass();
    }
    form->doLogin();
    waitToNextLogin = true;
    return true;
}

} // namespace kav
