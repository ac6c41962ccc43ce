#pragma once

#include "sandbox/Server.h"
#include "sandbox/world/Terrain.h"

namespace sandbox {

inline constexpr int MAP_COUNT = 165;
inline constexpr int ZONE_COUNT = 3;
inline constexpr FixedTable VILLAGES{0, 7, 14};
inline constexpr FixedTable HOMES{21, 22, 23};
inline constexpr FixedTable STATIONS{24, 25, 26};
/// On the ground of every terrain but the cliffs.
inline constexpr Point START_POINT{200, 408};

struct Exit {
    int target = 0;
    Rect area;
    /// Entered by choice, where any other exit is walked through.
    bool isEntrance = false;
    bool isOffline = false;
};

struct Map {
    std::string name;
    int planet = 0;
    int background = 0;
    Terrain terrain{Terrain::VILLAGE};
    Table<Exit> exits;
};

/// Names every map and links them with exits.
void installMaps(Server& server);
Map& mapOf(Server& server, int id);

} // namespace sandbox
