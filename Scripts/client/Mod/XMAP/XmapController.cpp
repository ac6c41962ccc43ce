/*
 * Drives automatic travel to a target map as a state machine that moves one step per Update call.
 * A run first has the link graph built, then plans a route over it, and then compares the current
 * map with its place on the route to issue a hop, advance the index or flag a failure. The next
 * step consumes that flag and discards both graph and route, so the journey is planned afresh from
 * wherever the character stands.
 */
#include "client/Mod/XMAP/XmapController.h"

#include "client/Mod/Play.h"
#include "client/Mod/XMAP/AutoXmap.h"
#include "client/Mod/XMAP/XmapAlgorithm.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Controller.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/map/TileMap.h"

namespace kav {
namespace {

constexpr int ACTION_SHOW_GROUP = 1;
constexpr int HOP_PAUSE_MS = 500;
constexpr int SETTLE_PAUSE_MS = 100;

bool CanNextMap() {
    return !Char::shared().isLoadingMap && !Char::shared().ischangingMap && !Controller::gI().isStopReadMessage;
}

void ShowPanelXmap(const Table<int>& ids) {
    AutoXmap::gI().IsMapTransAsXmap = true;
    auto& rows = Panel::shared();
    rows.mapNames.clear();
    for (const int id : ids)
        rows.mapNames.push_back(text::concat(XmapData::GetMapName(id), " [", id, "]"));
    rows.planetNames = Table<std::string>(ids.size());

    const auto panel = GameCanvas::gI().panel;
    panel->setTypeMapTrans();
    panel->show();
}

} // namespace

XmapController& XmapController::gI() {
    return perClient<XmapController>();
}

void XmapController::StartRunToMapId(int id) {
    if (id < 0)
        return;
    // A new target makes the old route useless, so the next Update drops it. Asking again for the
    // same target lets the running route go on.
    if (!WayXmap.empty() && id != IdMapEnd)
        IsNextMapFailed = true;
    IdMapEnd = id;
    AutoXmap::gI().IsXmapRunning = true;
}

void XmapController::FinishXmap() {
    AutoXmap::gI().IsXmapRunning = false;
    IsNextMapFailed = false;
    WayXmap.clear();
    XmapData::GI().clear();
    GameCanvas::gI().panel->hide();
}

void XmapController::Update() {
    auto& graph = XmapData::GI();
    if (pause_.IsWaiting() || graph.IsLoading)
        return;
    // This comes before the failure check, so the outcome of a hop is judged only after its 500 ms
    // pause and a further 100 ms, 600 ms at the least.
    if (std::exchange(IsWaitNextMap, false))
        return pause_.Wait(SETTLE_PAUSE_MS);
    if (std::exchange(IsNextMapFailed, false)) {
        graph.clear();
        return WayXmap.clear();
    }
    if (!WayXmap.empty() || plan())
        stepAlongRoute();
}

bool XmapController::plan() {
    auto& graph = XmapData::GI();
    if (!graph.MyLinkMaps) {
        // XmapData::Update does the building; until it lowers this flag, Update above returns
        // early and plan is not called again.
        graph.IsLoading = true;
        return false;
    }
    WayXmap = XmapAlgorithm::FindWay(*graph.MyLinkMaps, TileMap::gI().mapID, IdMapEnd);
    IndexWay = 0;
    if (WayXmap.empty()) {
        Play::notify("Không thể tìm thấy đường đi");
        FinishXmap();
    }
    return !WayXmap.empty();
}

void XmapController::stepAlongRoute() {
    const int here = TileMap::gI().mapID;
    const bool isDead = Play::IsMyCharDie();
    // A character lying dead on the target map has not arrived: it falls through and is sent back
    // to town.
    if (here == WayXmap.back() && !isDead)
        return FinishXmap();

    // With the route {5, 7, 9} and IndexWay 0, map 5 issues the hop to 7. Once the map reads 7 the
    // index becomes 1, and the following step issues the hop to 9. Being on map 3 instead flags a
    // new plan.
    if (here == WayXmap[IndexWay]) {
        if (isDead) {
            Service::gI().returnTownFromDead();
            IsNextMapFailed = IsWaitNextMap = true;
        } else if (CanNextMap()) {
            // The index stays in range: a living character on the last map has already returned
            // above.
            NextMap(WayXmap[IndexWay + 1]);
            IsWaitNextMap = true;
        }
        // Also paces the retries while the map cannot be left yet.
        pause_.Wait(HOP_PAUSE_MS);
    } else if (here == WayXmap.valueOr(IndexWay + 1, -1)) {
        ++IndexWay;
    } else {
        IsNextMapFailed = true;
    }
}

void XmapController::ShowXmapMenu() {
    MyVector<Command> rows;
    for (const GroupMap& group : XmapData::LoadGroupMaps(Char::myCharz()->cgender))
        rows.addElement(makeRef<Command>(group.NameGroup, this, ACTION_SHOW_GROUP, group.IdMaps));
    GameCanvas::gI().menu->startAt(rows);
}

void XmapController::perform(int idAction, const ActionParam& p) {
    if (idAction == ACTION_SHOW_GROUP)
        ShowPanelXmap(p.as<Table<int>>());
}

} // namespace kav
