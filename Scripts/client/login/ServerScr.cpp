/*
 * Lists the servers as a grid of buttons and hands the chosen one to ServerListScreen. Each switch
 * to the screen rebuilds the buttons, and sort then places them and sets the column and row counts
 * that moveHighlight relies on. A button's action carries the server's index in ServerList, not
 * its place in the grid, so leaving servers out does not change what a button selects. Touch
 * presses and the fire key both end in the button's performAction.
 */
#include "client/login/ServerScr.h"

#include "client/frame/GameCanvas.h"
#include "client/login/Backdrop.h"
#include "client/login/ServerList.h"
#include "client/login/ServerListScreen.h"
#include "client/net/Session.h"
#include "client/platform/SoundMn.h"
#include "client/platform/mSystem.h"
#include "client/ui/Command.h"
#include "client/ui/mResources.h"
#include "client/world/map/TileMap.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int LIST_SERVERS = 98;
/// Plus the server's index.
constexpr int CHOOSE_SERVER = 100;

constexpr int ITEM_WIDTH = 76;
constexpr int GAP = 5;
constexpr int MAX_COLUMNS = 3;

// The remainder runs from 0 to 8; two of the backgrounds are swapped for VORNA_DOINUI.
int randomBackground() {
    const int type = static_cast<int>(mSystem::currentTimeMillis() % 9);
    return type == TileMap::VORNA_THUNGLUNG || type == TileMap::VORNA_RUNG ? TileMap::VORNA_DOINUI : type;
}

} // namespace

ServerScr::ServerScr() {
    TileMap::gI().bgID = randomBackground();
}

void ServerScr::switchToMe() {
    SoundMn::gI().stopAll();
    Backdrop::resetCamera();
    Backdrop::load(TileMap::gI().bgID);
    mScreen::switchToMe();
    listServers();
}

void ServerScr::listServers() {
    const Table<ServerEntry>& servers = ServerList::gI().servers;
    const auto isVietnamese = [](const ServerEntry& server) { return server.language == mResources::VIETNAM; };
    // Without any Vietnamese server the filter is dropped, so the grid is empty only when the
    // table is.
    const bool listsAll = std::none_of(servers.begin(), servers.end(), isVietnamese);

    vecServer.removeAllElements();
    for (int i = 0; i < servers.size(); ++i) {
        // If only servers 0 and 2 pass, they take grid places 0 and 1 but keep the actions 100 and
        // 102.
        if (listsAll || isVietnamese(servers[i]))
            vecServer.addElement(makeRef<Command>(servers[i].name, this, CHOOSE_SERVER + i));
    }
    sort();
}

void ServerScr::sort() {
    const auto& canvas = GameCanvas::gI();
    const int count = vecServer.size();
    const Size pitch{ITEM_WIDTH + GAP, mScreen::shared().cmdH + GAP};
    mainSelect = ServerList::gI().ipSelect;
    // A column takes 76 + 5 = 81 pixels, so three columns need a canvas wider than 243 and at
    // least three buttons.
    numw = canvas.w > MAX_COLUMNS * pitch.w && count >= MAX_COLUMNS ? MAX_COLUMNS : 2;
    // Rounds up, so a last row that is partly filled still counts: 7 buttons in 3 columns make (7
    // + 2) / 3 = 3 rows.
    numh = (count + numw - 1) / numw;

    const Point origin{canvas.hw - numw * pitch.w / 2, canvas.hh - numh * pitch.h / 2};
    for (int i = 0; i < count; ++i)
        vecServer.elementAt(i)->moveTo(origin.x + pitch.w * (i % numw), origin.y + pitch.h * (i / numw));
}

void ServerScr::update() {
    const auto& canvas = GameCanvas::gI();
    Backdrop::scroll();
    if (canvas.isScreenCovered())
        return;
    for (int i = 0; i < vecServer.size(); ++i) {
        const Ref<Command> item = vecServer.elementAt(i);
        if (canvas.isTouch) {
            if (item->isPointerPressInside())
                item->performAction();
        } else {
            // Without touch, the highlighted button blinks: focused for 4 ticks out of every 10.
            item->isFocus = i == mainSelect && canvas.gameTick % 10 < 4;
            // The centre command repeats the highlighted button's action, so both select the same
            // server.
            if (i == mainSelect)
                center = makeRef<Command>(mResources::SELECT, this, item->idAction);
        }
    }
}

void ServerScr::updateKey() {
    auto& canvas = GameCanvas::gI();
    if (!canvas.isScreenCovered() && !vecServer.empty()) {
        // Read first: on a phone the soft keys take this slot too.
        const bool isFired = canvas.takeKey(KeySlot::PAD_FIRE);
        mScreen::updateKey();
        // Has to run before the button is looked up, because it brings mainSelect back into the
        // range of vecServer.
        moveHighlight();
        if (isFired)
            vecServer.elementAt(mainSelect)->performAction();
    }
    canvas.clearKeyPressed();
}

void ServerScr::moveHighlight() {
    const auto& pressed = GameCanvas::gI().keyPressed;
    const int column = mainSelect % numw;
    const int row = mainSelect / numw;
    if (pressed[KeySlot::PAD_LEFT] && column > 0)
        --mainSelect;
    else if (pressed[KeySlot::PAD_RIGHT] && column < numw - 1)
        ++mainSelect;
    else if (pressed[KeySlot::PAD_UP] && row > 0)
        mainSelect -= numw;
    else if (pressed[KeySlot::PAD_DOWN] && row < numh - 1)
        mainSelect += numw;
    // The last row may be short: with 7 buttons in 3 columns, going down from 5 gives 8, which
    // becomes 6. The clamp needs a list that is not empty, which updateKey has checked.
    mainSelect = std::clamp(mainSelect, 0, vecServer.size() - 1);
}

void ServerScr::perform(int idAction, const ActionParam&) {
    auto& list = ServerList::gI();
    if (idAction == LIST_SERVERS) {
        listServers();
    } else if (list.servers.has(idAction - CHOOSE_SERVER)) {
        // Messages still queued were meant for the previous choice, so they are dropped before the
        // new server is selected.
        Session_ME::gI().clearSendingMessage();
        list.ipSelect = idAction - CHOOSE_SERVER;
        ServerListScreen::gI().selectServer();
        ServerListScreen::gI().switchToMe();
    }
}

void ServerScr::paint(mGraphics& g) {
    Backdrop::paintScenery(g);
    if (!vecServer.empty())
        Backdrop::paintLogo(g, vecServer.firstElement()->y - GAP);
    for (const Ref<Command>& item : vecServer)
        item->paint(g);
    mScreen::paint(g);
}

} // namespace kav
