/*
 * Starts the client, hands web addresses to the engine and ends the program. Start-up settles the
 * zoom level first, gives both sessions the same handler, prepares the canvas and leaves the
 * splash screen as the current one.
 */
#include "client/frame/GameMidlet.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/Main.h"
#include "client/frame/MotherCanvas.h"
#include "client/frame/SplashScr.h"
#include "client/net/Controller.h"
#include "client/net/Session.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "engine/Engine.h"

namespace kav {

namespace {

/// The scheme is the engine's to check.
bool hasHost(std::string_view address) {
    const std::size_t slashes = address.find("://");
    if (slashes == std::string_view::npos)
        return false;
    std::string_view authority = address.substr(slashes + 3);
    authority = authority.substr(0, authority.find_first_of("/?#\\"));
    // Drops any user part: "u@h:80" leaves "h:80". Without an '@', rfind gives npos, and adding 1
    // wraps to 0, which keeps the whole text.
    const std::string_view hostAndPort = authority.substr(authority.rfind('@') + 1);
    // A port alone, as in ":80", is not a host.
    return !hostAndPort.empty() && hostAndPort.front() != ':';
}

} // namespace

GameMidlet& GameMidlet::gI() {
    return perClient<GameMidlet>();
}

void GameMidlet::initGame() {
    MotherCanvas::checkZoomLevel(ScaleGUI::gI().WIDTH, ScaleGUI::gI().HEIGHT);

    auto& controller = Controller::gI();
    Session_ME::gI().setHandler(controller);
    Session_ME2::gI().setHandler(controller);

    auto& canvas = GameCanvas::gI();
    canvas.initGame();

    SplashScr::LoadImg();
    auto& splash = SplashScr::gI();
    splash.loadSplashScr();
    canvas.currentScreen = refOf(&splash);
}

void GameMidlet::platformRequest(std::string_view url) {
    // An address without a host, or of more than one word, is dropped without a message.
    if (const std::string address = text::trim(url); hasHost(address) && text::isOneWord(address))
        Client::current().engine().openWebAddress(address);
}

void GameMidlet::exit() {
    // On this client type a request to quit does nothing.
    if (Main::gI().typeClient == Main::WINDOWSPHONE)
        return;
    mSystem::gcc();
    notifyDestroyed();
}

void GameMidlet::notifyDestroyed() {
    Main::exit();
}

} // namespace kav
