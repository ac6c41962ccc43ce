/*
 * Turns the connection flags held by Controller into changes of screens and requests to the
 * server. Both sessions are asked to report first; then six flags are handled in a fixed order,
 * the main session ahead of the second for each kind. Trouble on the second session is ignored
 * once Service has reciveFromMainSession set, and otherwise matters only on certain screens.
 */
#include "client/net/ConnectionEvents.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/login/LoginScr.h"
#include "client/login/ServerList.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Controller.h"
#include "client/net/Service.h"
#include "client/net/Session.h"
#include "client/platform/Client.h"
#include "client/platform/Rms.h"
#include "engine/Engine.h"

#include <utility>

namespace kav {
namespace {

void onMainOpened() {
    const auto& list = ServerList::gI();
    // The check guards the table lookup alone; the rest of the reaction runs even if the selection
    // names no server.
    if (list.servers.has(list.ipSelect)) {
        auto& midlet = GameMidlet::gI();
        midlet.IP = list.servers[list.ipSelect].address;
        midlet.PORT = list.servers[list.ipSelect].port;
    }
    ServerListScreen::gI().testConnect = ServerListScreen::CONNECTED;
    Controller::gI().isLoadingData = false;
    Rms::saveRMSInt("svselect", list.ipSelect);
    Service::gI().setClientType();
    Service::gI().androidPack();
}

void onSecondOpened() {
    Service::gI().setClientType2();
    Service::gI().androidPack2();
}

void onMainLost() {
    // Losses are handled before failures in the same pass, so clearing this flag keeps
    // onMainFailed from reacting as well.
    Controller::gI().events(true).isConnectionFail = false;
    GameCanvas::gI().onDisconnected(true);
}

void onSecondLost() {
    if (Service::gI().reciveFromMainSession)
        return;
    auto& canvas = GameCanvas::gI();
    if (canvas.isCurrent<ServerListScreen>())
        ServerListScreen::gI().cancel();
    // Asks for the current screen again, so it sees whichever one cancel() has left in place.
    if (canvas.isCurrent<LoginScr>()) {
        Controller::gI().events(false).isConnectionFail = false;
        canvas.onDisconnected(false);
    }
}

void logFailure() {
    Client::current().engine().log().info("connect fail");
}

void onMainFailed() {
    logFailure();
    if (Session_ME::gI().isCompareIPConnect())
        GameCanvas::gI().onConnectionFail(true);
}

void onSecondFailed() {
    logFailure();
    if (Service::gI().reciveFromMainSession)
        return;
    auto& canvas = GameCanvas::gI();
    auto& startScreen = ServerListScreen::gI();
    // Unlike a loss, a failure affects this screen only while it is fetching data.
    if (canvas.isCurrent<ServerListScreen>() && startScreen.isGetData) {
        startScreen.testConnect = ServerListScreen::NOT_CONNECTED;
        startScreen.cancel();
    }
    if (canvas.isCurrent<LoginScr>())
        canvas.onConnectionFail(false);
}

void actOn(bool& event, void (*reaction)()) {
    // The flag is cleared before the reaction runs, so if the reaction raises it again, that event
    // is kept for a later pass.
    if (std::exchange(event, false))
        reaction();
}

} // namespace

void reactToConnectionEvents() {
    Session_ME::gI().reportEvents();
    Session_ME2::gI().reportEvents();

    // These are references to Controller's own flags, so what one reaction clears is seen by the
    // checks that follow.
    ConnectionEvents& main = Controller::gI().events(true);
    ConnectionEvents& second = Controller::gI().events(false);
    actOn(main.isConnectOK, onMainOpened);
    actOn(second.isConnectOK, onSecondOpened);
    actOn(main.isDisconnected, onMainLost);
    actOn(second.isDisconnected, onSecondLost);
    actOn(main.isConnectionFail, onMainFailed);
    actOn(second.isConnectionFail, onSecondFailed);
}

} // namespace kav
