#pragma once

#include "client/Mod/Pacing.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <map>
#include <optional>
#include <string_view>

namespace kav {

enum class TypeMapNext { AutoWaypoint, NpcMenu, NpcPanel, Position, Capsule };

/// One way out of a map.
struct MapNext {
    int MapID = 0;
    TypeMapNext Type = TypeMapNext::AutoWaypoint;
    /// An NPC and the rows to choose, or a capsule's row.
    Table<int> Info;
};

/// Each map's links, in the order that breaks ties between routes.
using LinkMaps = std::map<int, Table<MapNext>>;

/// A choice of the travel menu.
struct GroupMap {
    std::string_view NameGroup;
    Table<int> IdMaps;
};

/// The graph of map links. It depends on the character and its capsules, so each journey builds it anew.
class XmapData {
public:
    static constexpr int ID_MAP_HOME_BASE = 21;
    static constexpr int ID_MAP_TTVT_BASE = 24;
    static constexpr int ID_ITEM_CAPSULE = 193;
    static constexpr int ID_ITEM_CAPSULE_VIP = 194;

    static XmapData& GI();

    /// The links that need no capsule.
    static LinkMaps LoadLinkMapBase(int gender, int taskId);
    static Table<GroupMap> LoadGroupMaps(int gender);

    /// An unknown map reads as the current one.
    static std::string GetMapName(int id);
    /// The last map of that name, whatever its case; -1 for none.
    static int GetMapID(std::string_view name);
    /// The map that a row of the capsule's list leads to; -1 for none.
    static int GetIdMapFromName(std::string_view row);

    /// One step of building the graph, while `IsLoading`.
    void Update();
    /// Drops the graph, and gives up a building that is under way.
    void clear();

    std::optional<LinkMaps> MyLinkMaps;
    bool IsLoading = false;

private:
    void LoadLinkMapCapsule();

    bool IsLoadingCapsule = false;
    Pace capsuleWait_;
};

} // namespace kav
