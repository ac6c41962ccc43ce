/*
 * Opens the main and the second session and brings the client back to a usable state when either
 * fails. A lost connection closes both sessions and raises resetToLoginScr, while a failed attempt
 * prepares the login form and the server screen for another try. If data was still loading, both
 * paths end in a request to restart instead. The full cleanup is doResetToLoginScr, which empties
 * the world, hides the widgets and switches to the given screen.
 */
#include "client/frame/GameCanvas.h"

#include "client/Mod/ModFunc.h"
#include "client/frame/GameMidlet.h"
#include "client/frame/SplashScr.h"
#include "client/login/LoginScr.h"
#include "client/login/ServerList.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Controller.h"
#include "client/net/Session.h"
#include "client/platform/Client.h"
#include "client/platform/Cout.h"
#include "client/platform/SmallImage.h"
#include "client/platform/SoundMn.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/Hint.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/effects/BackgroudEffect.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/Effect.h"
#include "client/world/map/MapEntry.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"
#include "client/world/side/CrackBallScr.h"

namespace kav {

namespace {

// Clears both queues whichever session failed, so that messages meant for the old connection do
// not go out over the next one.
void dropUnsentMessages() {
    Session_ME::gI().clearSendingMessage();
    Session_ME2::gI().clearSendingMessage();
}

void closeSessions() {
    Session_ME::gI().close();
    Session_ME2::gI().close();
}

void clearWorld() {
    auto& map = TileMap::gI();
    map.bgType = 0;
    map.lastType = 0;
    map.vCurrItem.removeAllElements();
    MapEntry::gI().reset();
    CrackBallScr::gI().endGame();
    ModFunc::GI().onReturnToLogin();
    Char::clearMyChar();

    auto& game = GameScr::gI();
    game.clearGameScr();
    game.resetAllvector();
    game.textTime.removeAllElements();
    game.isPaint = true;
    game.loadCamera(true, -1, -1);
    game.cmx = 100;

    BackgroudEffect::shared().vBgEffect.removeAllElements();
    EffecMn::gI().vEff.removeAllElements();
    Effect::shared().newEff.clear();
    // Only at zoom level 1 are the small images dropped; at higher levels they are kept across the
    // reset.
    if (!GameCanvas::isHDVersion())
        SmallImage::clearHastable();
}

void hideWidgets(GameCanvas& canvas) {
    InfoDlg::gI().hide();
    ChatPopup::dropTalk();
    ChatPopup::dropQueuedTalk();
    GameScr::gI().info1->hide();
    GameScr::gI().info2->hide();
    Hint::gI().isPaint = false;
    ClanMessage::shared().vMessage.removeAllElements();
    canvas.menu->showMenu = false;
    // The first panel is reset in place because paintWidgets reads it without a null check. The
    // second may be null there and is simply let go.
    canvas.panel->init();
    canvas.panel2 = nullptr;
}

} // namespace

// Does nothing while the main session is connected, so callers need not check first.
void GameCanvas::connect() {
    if (auto& session = Session_ME::gI(); !session.isConnected())
        session.connect(GameMidlet::gI().IP, GameMidlet::gI().PORT);
}

// The second session is not opened when the main one uses a web socket.
void GameCanvas::connect2() {
    if (auto& session = Session_ME2::gI(); !Session_ME::gI().useWebSocket && !session.isConnected())
        session.connect(GameMidlet::gI().IP2, GameMidlet::gI().PORT2);
}

// Losing one session ends both, so the next login starts with two fresh ones. isMain decides which
// event set is reset and whether the server screen's connection state changes.
void GameCanvas::onDisconnected(bool isMain) {
    Controller::gI().events(isMain).isConnectionFail = false;
    dropUnsentMessages();
    closeSessions();
    resetToLoginScr = true;
    // A load cut off halfway is not resumed: the dialog's only button quits. The reset flag is
    // already raised by then.
    if (Controller::gI().isLoadingData) {
        askForRestart();
        return;
    }

    Char::shared().isLoadingMap = false;
    if (isMain)
        serverScreen->testConnect = ServerListScreen::NOT_CONNECTED;
    // Must come before startOKDlg, since endDlg would otherwise take away the message just shown.
    if (isCurrent<ServerListScreen>())
        endDlg();
    startOKDlg(noConnectionText());
}

void GameCanvas::onConnectionFail(bool isMain) {
    // During the splash screen a failure may only lead to a fallback server; the login form and
    // the server screen stay untouched.
    if (isCurrent<SplashScr>()) {
        // A server whose certificate fails stays the chosen one: another would get the saved account, although the
        // player did not choose it.
        if (!Session_ME::gI().isCertificateRejected())
            SplashScr::gI().tryFallbackServer();
        return;
    }

    dropUnsentMessages();
    serverScreen->isWait = false;
    if (Controller::gI().isLoadingData) {
        askForRestart();
        return;
    }

    auto& login = LoginScr::shared();
    login.isContinueToLogin = false;
    if (loginScr)
        resetToLoginScr = true;
    else
        loginForm();
    login.serverName = ServerList::gI().selectedName();

    if (isCurrent<ServerListScreen>()) {
        serverScreen->closeOwnDialog();
        serverScreen->loadScreen = true;
        serverScreen->switchToMe();
    } else {
        serverScreen->countDieConnect = 0;
    }
    Char::shared().isLoadingMap = false;
    if (isMain)
        serverScreen->testConnect = ServerListScreen::NOT_CONNECTED;
}

std::string_view GameCanvas::noConnectionText() {
    // A rejected certificate gets its own text, because in that case the server did answer.
    return Session_ME::gI().isCertificateRejected() ? mResources::khongxacminhchungchi
                                                    : mResources::maychutathoacmatsong;
}

// The steps run under guarded, so a failure skips the rest of them, including the switch to the
// screen. It is then logged.
void GameCanvas::doResetToLoginScr(Ref<mScreen> screen) {
    const bool isComplete = guarded("GameCanvas::doResetToLoginScr", [&] {
        SoundMn::gI().stopAll();
        LoginScr::shared().isContinueToLogin = false;
        isLoading = false;
        Controller::gI().isStopReadMessage = false;
        clearWorld();
        hideWidgets(*this);
        closeSessions();
        screen->switchToMe();
    });
    if (!isComplete)
        Cout::println("Loi tai doResetToLoginScr " + Client::current().failures().last());

    // Stands outside the guarded steps so that connecting starts over even if the cleanup failed.
    serverScreen->restartConnecting();
    serverScreen->testConnect = ServerListScreen::CONNECTING;
    serverScreen->loadScreen = true;
}

} // namespace kav
