#include "client/login/LoginScr.h"

#include "BuildSettings.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/frame/Main.h"
#include "client/frame/TabController.h"
#include "client/login/AutoLogin.h"
#include "client/login/Backdrop.h"
#include "client/login/LoginRecords.h"
#include "client/login/SavedAccounts.h"
#include "client/login/ServerListScreen.h"
#include "client/net/GameDataDownload.h"
#include "client/net/Service.h"
#include "client/net/Session.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/ui/Paint.h"
#include "client/ui/TField.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Panel.h"
#include "engine/Engine.h"

#include <algorithm>

namespace kav {

namespace {

enum Action {
    CALL_HOTLINE = 13,
    FORGOT_PASSWORD = 1003,
    SELECT_SERVER = 1004,
    OPEN_WEBSITE = 1005,
    CHECK_REGISTRATION = 2002,
    OPEN_MENU = 2003,
    ENTER_REGISTRATION = 2004,
    STORE_FIELDS = 2008,
    SEND_REGISTRATION = 4000,
    LEAVE_REGISTRATION = 10021,
};

constexpr int NAMED_LOGIN = 0;
constexpr int GUEST_LOGIN = 1;

constexpr int MIN_USER_LENGTH = 5;
constexpr int MIN_PHONE_LENGTH = 8;
constexpr int MAX_PHONE_LENGTH = 12;
constexpr int REGISTRATION_WAIT_TICKS = 20;
constexpr int HOTLINE_FROM_RIGHT = 75;
constexpr int EDGE_MARGIN = 1;

bool countsAsPhone(std::string_view user) {
    return mResources::language() != mResources::INDONESIA && text::parseLong(user);
}

/// What is wrong with a new account; empty when nothing is.
std::string_view registrationComplaint(std::string_view user, std::string_view password) {
    const int length = text::length(user);
    if (user.empty())
        return mResources::userBlank;
    if (password.empty())
        return mResources::passwordBlank;
    if (length < MIN_USER_LENGTH)
        return mResources::accTooShort;
    if (countsAsPhone(user)) {
        const bool hasPrefix = user.starts_with("0") || user.starts_with("84");
        if (!hasPrefix || length < MIN_PHONE_LENGTH || length > MAX_PHONE_LENGTH)
            return mResources::phoneInvalid;
    } else if (!text::contains(user, "@") || !text::contains(user, ".")) {
        return mResources::emailInvalid;
    }
    return {};
}

} // namespace

LoginScr::Shared& LoginScr::shared() {
    return perClient<Shared>();
}

LoginScr::LoginScr()
    : isCheck(LoginRecords::isRemembered()), cmdCallHotline(makeRef<Command>("Gọi hotline", this, CALL_HOTLINE)),
      cmdOK(makeRef<Command>(mResources::OK, this, STORE_FIELDS)),
      cmdFogetPass(makeRef<Command>(mResources::forgetPass, this, FORGOT_PASSWORD)),
      cmdRes(makeRef<Command>(mResources::register_, this, CHECK_REGISTRATION)),
      cmdBackFromRegister(makeRef<Command>(mResources::CANCEL, this, LEAVE_REGISTRATION)),
      cmdMenu(makeRef<Command>(mResources::MENU, this, OPEN_MENU)) {
    placeHotline();
    center = cmdOK;
    left = cmdFogetPass;
    setUserPass();
}

void LoginScr::placeHotline() {
    const auto& canvas = GameCanvas::gI();
    Command& hotline = *cmdCallHotline;
    const Rect painted = hotline.paintedBounds();
    // On a short screen the button's box is lower than its picture, which must still end on the screen.
    hotline.moveTo(std::min(canvas.w - HOTLINE_FROM_RIGHT, canvas.w - painted.w - EDGE_MARGIN),
                   canvas.h - std::max(hotline.h, painted.h));
    // A right soft key, such as the password's clear key, keeps the corner: the button stands above it.
    if (const Rect key = Paint::cmdBarKey(right, TOUCH_RIGHT); key.overlaps(hotline.paintedBounds()))
        hotline.moveTo(hotline.x, key.y - hotline.paintedBounds().h - EDGE_MARGIN);
}

void LoginScr::switchToMe() {
    TabController::gI().updateCharName("", true);
    isRegistering = false;
    CredentialsForm::switchToMe();
}

void LoginScr::setUserPass() {
    if (const std::string user = LoginRecords::user(); !user.empty())
        tfUser->setText(user);
    if (const std::string password = LoginRecords::password(); !password.empty())
        tfPass->setText(password);
}

void LoginScr::doLogin() {
    auto& canvas = GameCanvas::gI();
    const std::string guestId = LoginRecords::guestId();
    std::string user = LoginRecords::user();
    isLogin2 = user.empty() && !guestId.empty();
    if (isLogin2)
        user = guestId;
    if (user.empty())
        return;
    const std::string password = isLogin2 ? std::string(BuildSettings::GUEST_PASSWORD) : LoginRecords::password();
    if (password.empty()) {
        focusField(PASSWORD_FIELD);
        if (!canvas.isTouch)
            right = tfPass->cmdClear;
        return;
    }

    canvas.connect();
    sendLogin(user, password);
    if (Session_ME::gI().isConnected())
        canvas.startWaitDlg();
    else
        canvas.startOKDlg(GameCanvas::noConnectionText());
    focus = USER_FIELD;
    if (!isLogin2)
        actRegisterLeft();
}

void LoginScr::sendLogin(std::string_view user, std::string_view password) {
    if (isLogin2)
        SavedAccounts::gI().setGuestLogin();
    else
        SavedAccounts::gI().SetPendingLogin(user, password);
    Service::gI().login(user, password, GameMidlet::VERSION, isLogin2 ? GUEST_LOGIN : NAMED_LOGIN);
}

void LoginScr::onLoginAccepted() {
    SavedAccounts::gI().confirmLogin();
    const Ref<LoginScr> form = GameCanvas::gI().loginScr;
    if (!form)
        return;
    form->savePass();
    if (form->isLogin2)
        LoginRecords::store("", "");
    else
        LoginRecords::storeGuestId("");
}

void LoginScr::savePass() {
    LoginRecords::storeRemembered(isCheck);
    if (isCheck)
        LoginRecords::store(text::trim(text::toLower(tfUser->text)), text::trim(tfPass->text));
    else
        LoginRecords::store("", "");
}

void LoginScr::storeFields() {
    const std::string user = text::trim(tfUser->text);
    const std::string password = text::trim(tfPass->text);
    LoginRecords::store(user, password);
    SavedAccounts::gI().SetPendingLogin(user, password);

    auto& startScreen = ServerListScreen::gI();
    if (!Session_ME::gI().isConnected())
        startScreen.restartConnecting();
    startScreen.showInCurrentMode();
}

void LoginScr::actRegister() {
    GameCanvas::gI().endDlg();
    isRes = true;
    focusField(USER_FIELD);
}

void LoginScr::actRegisterLeft() {
    if (isLogin2) {
        doLogin();
        return;
    }
    isRes = false;
    focusField(USER_FIELD);
    left = cmdMenu;
}

void LoginScr::doRegister() {
    auto& canvas = GameCanvas::gI();
    const std::string user = text::trim(tfUser->text);
    const std::string password = text::trim(tfPass->text);
    if (const std::string_view complaint = registrationComplaint(user, password); !complaint.empty()) {
        canvas.startOKDlg(complaint);
        return;
    }
    const std::string_view label = countsAsPhone(user) ? mResources::phone : mResources::email;
    const std::string mask(static_cast<std::size_t>(text::length(password)), '*');
    canvas.startYesNoDlg(
        text::concat(mResources::plsCheckAcc, label, ": ", user, "\n", mResources::password, ": ", mask),
        makeRef<Command>(mResources::ACCEPT, this, SEND_REGISTRATION),
        makeRef<Command>(mResources::NO, &canvas, CanvasAction::CLOSE));
}

void LoginScr::doRegister(std::string_view user) {
    auto& canvas = GameCanvas::gI();
    canvas.connect();
    canvas.startWaitDlg(mResources::REGISTERING);

    Shared& login = shared();
    login.userRe = text::trim(user);
    login.passRe = text::trim(tfPass->text);
    Service::gI().requestRegister(login.userRe, login.passRe, LoginRecords::guestId());
    t = REGISTRATION_WAIT_TICKS;
    isRegistering = true;
}

void LoginScr::onRegistered() {
    Shared& login = shared();
    if (!login.userRe.empty()) {
        LoginRecords::store(std::exchange(login.userRe, {}), std::exchange(login.passRe, {}));
        setUserPass();
    }
    isLogin2 = false;
    LoginRecords::storeGuestId("");
    GameCanvas::gI().endDlg();
    doLogin();
}

void LoginScr::backToRegister() {
    auto& canvas = GameCanvas::gI();
    canvas.armLoadingWatchdog();
    ServerListScreen::gI().countDieConnect = 0;
    if (isLogin2) {
        canvas.startYesNoDlg(mResources::note,
                             makeRef<Command>(mResources::YES, canvas.panel, Panel::ACTION_FORGET_ACCOUNT),
                             makeRef<Command>(mResources::NO, canvas.panel, Panel::ACTION_KEEP_ACCOUNT));
        return;
    }
    if (Main::isWindowsPhone)
        GameMidlet::gI().isBackWindowsPhone = true;
    canvas.doResetToLoginScr(refOf(this));
}

void LoginScr::doMenu() {
    auto& canvas = GameCanvas::gI();
    MyVector<Command> entries;
    entries.addElement(makeRef<Command>(mResources::registerNewAcc, this, ENTER_REGISTRATION));
    if (!isLogin2)
        entries.addElement(makeRef<Command>(mResources::selectServer, this, SELECT_SERVER));
    entries.addElement(makeRef<Command>(mResources::forgetPass, this, FORGOT_PASSWORD));
    entries.addElement(makeRef<Command>(mResources::website, this, OPEN_WEBSITE));
    if (Main::gI().isPC)
        entries.addElement(makeRef<Command>(mResources::EXIT, &canvas, CanvasAction::QUIT));
    canvas.menu->startAt(std::move(entries));
}

void LoginScr::update() {
    AutoLogin::gI().update();
    updateCountdown();
    updateFields();
    GameDataDownload::gI().finishWhenComplete();
    Backdrop::scroll();
    if (ChatPopup::shared().currChatPopup)
        return;

    center = isRes ? cmdRes : cmdOK;
    left = isRes ? cmdBackFromRegister : cmdFogetPass;
    updateFirstLogin();
    updateRegistrationWait();
}

void LoginScr::updateCountdown() {
    Shared& login = shared();
    if (login.timeLogin <= 0)
        return;
    auto& canvas = GameCanvas::gI();
    canvas.startWaitDlg();
    const int64_t now = mSystem::currentTimeMillis();
    if (now - login.lastTimeLogin < 1000)
        return;
    login.lastTimeLogin = now;
    canvas.armLoadingWatchdog();
    if (--login.timeLogin == 0)
        doLogin();
}

void LoginScr::updateFirstLogin() {
    auto& main = Main::gI();
    if (main.isPC || Main::isWindowsPhone || main.isMiniApp || Client::current().engine().input().touchKeyboard())
        return;
    if (!text::isBlank(tfUser->text) && !text::isBlank(tfPass->text))
        doLogin();
    main.isMiniApp = true;
}

void LoginScr::updateRegistrationWait() {
    if (!Main::isWindowsPhone || !isRegistering || --t >= 0)
        return;
    isRegistering = false;
    GameCanvas::gI().endDlg();
    ServerListScreen::gI().leaveServer();
}

void LoginScr::updateKey() {
    auto& canvas = GameCanvas::gI();
    placeHotline();
    if (!canvas.isScreenCovered()) {
        const bool isKeypadPhone = mSystem::gI().clientType == mSystem::JAVA;
        if (cmdCallHotline->isPointerPressInside() || (isKeypadPhone && canvas.takeKey(KeySlot::RIGHT_SOFT)))
            cmdCallHotline->performAction();
        updateFormKeys(!isLogin2 || isRes);
    }
    canvas.clearKeyPressed();
}

void LoginScr::paint(mGraphics& g) {
    CredentialsForm::paint(g);
    if (!GameCanvas::gI().isScreenCovered()) {
        placeHotline();
        cmdCallHotline->paint(g);
    }
}

void LoginScr::perform(int idAction, const ActionParam&) {
    switch (idAction) {
    case CALL_HOTLINE:
        if (mSystem::gI().clientType == mSystem::PC)
            mSystem::callHotlinePC();
        break;
    case FORGOT_PASSWORD:
        GameCanvas::gI().startOKDlg(mResources::goToWebForPassword());
        break;
    case SELECT_SERVER:
        ServerListScreen::gI().doUpdateServer();
        ServerListScreen::gI().switchToMe();
        break;
    case OPEN_WEBSITE:
        GameMidlet::platformRequest(BuildSettings::WEB_ADDRESS);
        break;
    case CHECK_REGISTRATION:
        doRegister();
        break;
    case OPEN_MENU:
        doMenu();
        break;
    case ENTER_REGISTRATION:
        actRegister();
        break;
    case STORE_FIELDS:
        storeFields();
        break;
    case SEND_REGISTRATION:
        doRegister(tfUser->text);
        break;
    case LEAVE_REGISTRATION:
        actRegisterLeft();
        break;
    default:
        break;
    }
}

} // namespace kav
