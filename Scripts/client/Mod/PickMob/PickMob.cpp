/*
 * Holds the settings that the hunt reads, and runs the journey back after a death. Switching the
 * journey on while dead records map, zone and position, starts a job and asks the server for the
 * return to town. The job then harvests the tree, picks up what lies about, travels back, changes
 * zone and turns automatic play on.
 */
#include "client/Mod/PickMob/PickMob.h"

#include "client/Mod/Play.h"
#include "client/Mod/XMAP/XmapController.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/Key.h"
#include "client/net/Service.h"
#include "client/net/Session.h"
#include "client/platform/Client.h"
#include "client/world/character/Char.h"
#include "client/world/items/ItemMap.h"
#include "client/world/items/ItemTime.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/MagicTree.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

using namespace std::chrono_literals;

constexpr int ID_ICON_ITEM_TDLT = 4387;
constexpr int HARVEST = 1;
constexpr int MAP_CHECKS = 150;
constexpr int ZONE_REQUESTS = 30;

bool canHarvest() {
    const auto tree = GameScr::gI().magicTree;
    // Home maps are numbered in the order of cgender, so a value of 2 means the second map after
    // the first home.
    const bool isAtHome = TileMap::gI().mapID == TileMap::FIRST_HOME_MAP + Char::myCharz()->cgender;
    return isAtHome && tree && !tree->isUpdate && tree->currPeas >= 1;
}

bool isWorthWaiting() {
    return Session_ME::gI().isConnected() && PickMob::gI().tanSat;
}

// The destination is passed by value because the job outlives the call that starts it.
Job GoBack(int mapGoback, int zoneGoback, Point spot) {
    const auto& map = TileMap::gI();
    auto& service = Service::gI();

    co_await sleepFor(5s);
    if (canHarvest()) {
        service.magicTree(HARVEST);
        co_await sleepFor(500ms);
        GameCanvas::gI().keyPressedz(KeyCode::FIRE);
        // The job runs before the step that is to see the press.
        co_await sleepFor(0ms);
        GameCanvas::gI().keyReleasedz(KeyCode::FIRE);
        co_await sleepFor(1s);
    }
    // A copy, because the list on the screen can change while the job sleeps between items.
    const MyVector<ItemMap> lyingAbout = GameScr::gI().vItemMap;
    for (const auto& item : lyingAbout) {
        Char::myCharz()->cx = item->x;
        service.charMove();
        co_await sleepFor(1s);
        service.pickItem(item->itemMapID);
        co_await sleepFor(1s);
    }

    XmapController::gI().StartRunToMapId(mapGoback);
    // At most 150 checks of 200 ms, so about 30 seconds; a lost connection or the end of the hunt
    // cuts the wait short.
    for (int check = 0; check < MAP_CHECKS && map.mapID != mapGoback && isWorthWaiting(); ++check)
        co_await sleepFor(200ms);

    const auto isInWrongZone = [&] { return map.mapID == mapGoback && map.zoneID != zoneGoback; };
    for (int request = 0; request < ZONE_REQUESTS && isInWrongZone() && isWorthWaiting(); ++request) {
        co_await sleepFor(1s);
        // The zone may have changed during the second of sleep, so it is checked again before
        // another request.
        if (isInWrongZone())
            service.requestChangeZone(zoneGoback);
    }

    co_await sleepFor(2s);
    if (map.mapID == mapGoback)
        Play::MoveTo(spot.x, spot.y);
    GameScr::gI().isAutoPlay = true;
}

} // namespace

PickMob& PickMob::gI() {
    return perClient<PickMob>();
}

bool PickMob::isAutoTraining() {
    return ItemTime::isExistItem(ID_ICON_ITEM_TDLT);
}

void PickMob::onGoBackSwitched() {
    // Any earlier journey ends first, also when the setting has just been switched off.
    goBack_.cancel();
    if (isGoBack && Play::IsMyCharDie()) {
        // The place is read before the return is requested, since the return takes the character
        // away from it.
        goBack_ = Jobs::gI().start(GoBack(TileMap::gI().mapID, TileMap::gI().zoneID, Char::myCharz()->position()));
        Service::gI().returnTownFromDead();
    }
}

} // namespace kav
