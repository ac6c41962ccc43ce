/*
 * update() counts its calls and moves the client along: the logo first, then the settings and the
 * choice of a server, then a wait for the session. At the end of the wait it opens the server list
 * screen if connected, or reports a lost connection. tryFallbackServer() picks another server and
 * may leave the connecting to update() through isConnectDue.
 */
#include "client/frame/SplashScr.h"

#include "client/Mod/Logo.h"
#include "client/Mod/VerifiedTicker.h"
#include "client/frame/GameCanvas.h"
#include "client/login/ServerList.h"
#include "client/login/ServerListScreen.h"
#include "client/login/ServerScr.h"
#include "client/net/Session.h"
#include "client/platform/Client.h"
#include "client/platform/Rms.h"
#include "client/platform/SoundMn.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int LOGO_FRAMES = 30;
constexpr int LAST_FRAME = 150;

void loadChatAndSoundSettings() {
    auto& canvas = GameCanvas::gI();
    // -1 stands for a setting that was not stored, and leaves the present value as it is.
    if (const int hidden = Rms::loadRMSInt("serverchat"); hidden != -1)
        GameScr::gI().isPaintChatVip = hidden == 0;
    if (const int sound = Rms::loadRMSInt("isPlaySound"); sound != -1)
        canvas.isPlaySound = sound == 1;
    if (canvas.isPlaySound)
        SoundMn::gI().loadSound();
    SoundMn::gI().getStrOption();
}

} // namespace

SplashScr& SplashScr::gI() {
    return perClient<SplashScr>();
}

void SplashScr::LoadImg() {
    Logo::gI().LoadLogoImages();
    VerifiedTicker::gI().LoadTickImages();
}

void SplashScr::loadIP() {
    ServerList::gI().selectStored();
    GameCanvas::gI().connect();
}

void SplashScr::update() {
    auto& canvas = GameCanvas::gI();
    canvas.serverScreen->updateDeleteData();
    // Compares before counting, so this runs once, in the 31st update. Setting the counter back to
    // 0 makes it run again.
    if (splashScrStat++ == LOGO_FRAMES) {
        loadChatAndSoundSettings();
        chooseServer();
    }

    const auto& session = Session_ME::gI();
    if (isConnectDue) {
        canvas.connect();
        // Stays due until the session reports that it is connecting or connected.
        isConnectDue = !session.isConnecting() && !session.isConnected();
    }

    if (splashScrStat < LAST_FRAME)
        return;
    if (session.isConnected()) {
        canvas.serverScreen->loadScreen = true;
        canvas.serverScreen->switchToMe();
    } else if (!canvas.resetToLoginScr) {
        // Once the loss has been taken, the start screen follows in this step; a second loss would end the attempt
        // that the start screen begins next.
        mSystem::onDisconnected();
    }
}

void SplashScr::chooseServer() {
    auto& list = ServerList::gI();
    // With no stored choice nothing connects here; the default list is loaded and the player is
    // sent to the server screen.
    if (ServerList::hasStoredChoice()) {
        list.LoadIP();
    } else {
        list.loadDefaultUnchecked();
        GameCanvas::gI().serverScr->switchToMe();
    }
}

void SplashScr::tryFallbackServer() {
    auto& list = ServerList::gI();
    if (list.servers.empty())
        return;
    // Copied before the list is loaded again, because ipSelect may then point at another entry.
    const ServerEntry failed = list.servers.valueOr(list.ipSelect);
    if (list.load(list.linkDefault))
        list.SaveIP();

    const auto fallback = list.takeUntriedFallback();
    // Each fallback is taken only once, so repeated failures end in the restart question instead
    // of going round forever.
    if (!fallback) {
        GameCanvas::gI().askForRestart();
        return;
    }
    list.select(*fallback);
    if (list.servers[*fallback] == failed)
        GameCanvas::gI().connect();
    else
        isConnectDue = true;
}

void SplashScr::paint(mGraphics& g) {
    const auto& canvas = GameCanvas::gI();
    auto& logo = Logo::gI();
    const bool showsLogo = splashScrStat < LOGO_FRAMES;
    // Without an animated logo even the black fill is left out for these first frames.
    if (showsLogo && !logo.HasAnimatedLogo())
        return;

    g.setColor(0x000000);
    g.fillRect(0, 0, canvas.w, canvas.h);
    if (showsLogo) {
        logo.PaintAnimatedLogoCentered(g, canvas.hw, canvas.hh, {0.44F, 0.36F, 200});
    } else {
        canvas.paintShukiren(canvas.hw, canvas.hh, g);
        canvas.serverScreen->paintDeleteData(g);
    }
}

} // namespace kav
