/*
 * Builds the graph of map links for a journey and translates between map names and ids. The first
 * Update loads the ordinary links and, if a capsule can be used, opens it; later calls wait for
 * its list of destinations and add them as links from the current map. AutoXmap's
 * IsShowPanelMapTrans is lowered for that wait, and finding it raised again is taken as the
 * arrival of the list.
 */
#include "client/Mod/XMAP/XmapData.h"

#include "client/Mod/Play.h"
#include "client/Mod/XMAP/AutoXmap.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/character/Task.h"
#include "client/world/data/GameData.h"
#include "client/world/items/Item.h"
#include "client/world/map/TileMap.h"

namespace kav {
namespace {

constexpr int CAPSULE_LIST_TIMEOUT_MS = 5000;
constexpr std::string_view RETURN_ROW = "Về chỗ cũ: ";

Ref<Item> usableCapsule() {
    if (Play::IsMyCharDie())
        return nullptr;
    const auto vip = Play::findItem(XmapData::ID_ITEM_CAPSULE_VIP);
    return vip ? vip : Play::findItem(XmapData::ID_ITEM_CAPSULE);
}

} // namespace

XmapData& XmapData::GI() {
    return perClient<XmapData>();
}

std::string XmapData::GetMapName(int id) {
    const std::string name = GameData::gI().mapNames.valueOr(id);
    return name.empty() ? TileMap::gI().mapName : name;
}

int XmapData::GetMapID(std::string_view name) {
    const auto& names = GameData::gI().mapNames;
    const std::string wanted = Play::normalised(name);
    // Going down from the top makes the highest id win. A name that is blank once normalised skips
    // the loop, so it cannot match an unnamed map.
    for (int id = names.size() - 1; id >= 0 && !wanted.empty(); --id) {
        if (Play::normalised(names[id]) == wanted)
            return id;
    }
    return -1;
}

int XmapData::GetIdMapFromName(std::string_view row) {
    const int gender = Char::myCharz()->cgender;
    // Home and station ids follow the gender: for gender 2 they are 21 + 2 = 23 and 24 + 2 = 26.
    if (row == "Về nhà")
        return ID_MAP_HOME_BASE + gender;
    if (row == "Trạm tàu vũ trụ")
        return ID_MAP_TTVT_BASE + gender;

    const std::string name = text::replace(row, RETURN_ROW, "");
    if (text::contains(row, RETURN_ROW)) {
        // The remembered map is tried first because maps may share a name, and the scan below
        // would settle for the lowest id.
        if (const int returnMap = AutoXmap::gI().IdMapCapsuleReturn; GetMapName(returnMap) == name)
            return returnMap;
        if (name == "Rừng đá")
            return -1;
    }
    for (int id = 0; id < GameData::gI().mapNames.size(); ++id) {
        if (GetMapName(id) == name)
            return id;
    }
    return -1;
}

void XmapData::Update() {
    auto& travel = AutoXmap::gI();
    if (IsLoadingCapsule) {
        if (travel.IsShowPanelMapTrans)
            LoadLinkMapCapsule();
        else if (!capsuleWait_.isDue(CAPSULE_LIST_TIMEOUT_MS))
            return;
        travel.IsShowPanelMapTrans = true;
        IsLoading = IsLoadingCapsule = false;
        return;
    }

    const auto me = Char::myCharz();
    MyLinkMaps = LoadLinkMapBase(me->cgender, me->taskMaint ? me->taskMaint->taskId : -1);
    const auto capsule = usableCapsule();
    // Without a capsule the graph is complete after this one call.
    IsLoading = IsLoadingCapsule = static_cast<bool>(capsule);
    if (capsule) {
        // Flag and clock are reset before the capsule is used, so that leftovers of an earlier
        // wait cannot end this one.
        travel.IsShowPanelMapTrans = false;
        capsuleWait_.restart();
        Play::useBagSlot(capsule->indexUI);
    }
}

void XmapData::clear() {
    MyLinkMaps.reset();
    IsLoading = IsLoadingCapsule = false;
    AutoXmap::gI().IsShowPanelMapTrans = true;
}

void XmapData::LoadLinkMapCapsule() {
    // The index operator adds an entry for a map that has no ordinary links. Capsule links go to
    // the end, so NextMap, which takes the first match, prefers an ordinary link to the same map.
    auto& links = MyLinkMaps.value()[TileMap::gI().mapID];
    const auto& rows = Panel::shared().mapNames;
    for (int row = 0; row < rows.size(); ++row) {
        if (const int id = GetIdMapFromName(rows[row]); id != -1)
            links.push_back({id, TypeMapNext::Capsule, {row}});
    }
}

} // namespace kav
