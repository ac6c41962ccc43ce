#include "sandbox/world/Maps.h"

#include <algorithm>

namespace sandbox {
namespace {

// An exit reaches from the ground only as high as its sign allows. A client hangs a sign over the top of the exit's
// rectangle: 24 pixels over a walked-through exit, 16 over an entrance. Each sign's lower edge thus stands 36 pixels
// over the ground, just above a standing figure's head, and below a low phone's top row of buttons and the info bar's
// map line.
constexpr int SIGN_OVER_GROUND = 36;
constexpr int EXIT_HEIGHT = SIGN_OVER_GROUND - 24;
constexpr int ENTRANCE_HEIGHT = SIGN_OVER_GROUND - 16;
constexpr int ENTRANCE_WIDTH = 48;
// On the sky maps and the tower below them a client hangs each sign over the middle of the exit, 48 pixels over its
// bottom near the left end and 24 elsewhere, and takes the exit at any height. On the sky maps it also keeps no exit
// whose top lies below y 150.
constexpr FixedTable SKY_MAPS{45, 46, 48};
constexpr int TOWER_MAP = 47;
constexpr int SKY_EXIT_TOP = 6 * TILE_SIZE;
constexpr int NEAR_LEFT_END = 100;
constexpr int SIGN_RISE_NEAR_LEFT_END = 48;
constexpr int SIGN_RISE = 24;
constexpr FixedTable ENTRANCE_XS{216, 360, 960, 1272};

/// Neighbours in a row are joined both ways.
Table<Table<int>> roads() {
    return {
        {42, 0, 1, 2, 3, 4, 5, 6},
        {43, 7, 8, 9, 11, 12, 13, 10},
        {52, 44, 14, 15, 16, 17, 18, 20, 19},
        {3, 27, 28, 29, 30},
        {2, 24},
        {1, 47, 46, 45},
        {5, 29},
        {47, 111},
        {27, 53, 58, 59, 60, 61, 62, 55, 56, 54, 57},
        {11, 31, 32, 33, 34},
        {9, 25},
        {13, 33},
        {17, 35, 36, 37, 38},
        {16, 26},
        {20, 37},
        {68, 69, 70, 71, 72, 64, 65, 63, 66, 67, 73, 74, 75, 76, 77, 81, 82, 83, 79, 80, 105},
        {102, 92, 93, 94, 96, 97, 98, 99, 100, 103},
        {109, 108, 107, 110, 106},
        {105, 109, 106, 107},
        {108, 105},
        {131, 132, 133},
        {160, 161, 162, 163},
        {139, 140},
        {149, 147, 152, 151, 148},
        {122, 123, 124},
    };
}

std::string nameOf(int id) {
    const std::map<int, std::string_view> landmarks{
        {0, "Làng Nắng Mai"}, {1, "Suối Hoa"},      {2, "Vách Đá Gió"},     {5, "Đảo Tulse"},   {7, "Làng Sương Biếc"},
        {14, "Làng Cát Đỏ"},  {21, "Nhà Nắng Mai"}, {22, "Nhà Sương Biếc"}, {23, "Nhà Cát Đỏ"}, {24, "Bến Trái Đất"},
        {25, "Bến Vorna"},    {26, "Bến Keldo"},    {45, "Đài Mây"},        {84, "Chợ Phiên"},
    };
    constexpr FixedTable LANDS{"Đồi", "Rừng", "Đồng", "Núi", "Hang", "Bãi", "Hồ", "Đèo", "Thác", "Vịnh", "Gò"};
    constexpr FixedTable MOODS{"Thông", "Sao",  "Mây",  "Trăng", "Lau",  "Sim",   "Đom Đóm", "Cầu Vồng",
                               "Mưa",   "Ngọc", "Trúc", "Sấm",   "Chim", "Tuyết", "Lửa"};
    static_assert(LANDS.size() * MOODS.size() == MAP_COUNT);
    if (landmarks.contains(id))
        return std::string(landmarks.at(id));
    return text::concat(LANDS[id % LANDS.size()], ' ', MOODS[id % MOODS.size()]);
}

int planetOf(int id) {
    const auto within = [id](int first, int last) { return id >= first && id <= last; };
    if (within(7, 13) || within(31, 34) || FixedTable{22, 25, 43}.contains(id))
        return 1;
    if (within(14, 20) || within(35, 38) || FixedTable{23, 26, 44, 52, 84, 129}.contains(id))
        return 2;
    return 0;
}

Terrain::Kind terrainOf(int id) {
    if (HOMES.contains(id))
        return Terrain::HOME;
    if (id > 20 || VILLAGES.contains(id))
        return Terrain::VILLAGE;
    return FixedTable{Terrain::VILLAGE, Terrain::RIVER, Terrain::CLIFFS}[id % 7 % 3];
}

Rect standingArea(const Map& map, int x, int width, int height) {
    return {x, map.terrain.groundAt(x).y - height, width, height};
}

void addEntrance(Map& map, int target, bool isOffline = false) {
    const int x = ENTRANCE_XS[std::ranges::count(map.exits, true, &Exit::isEntrance)];
    map.exits.push_back({target, standingArea(map, x, ENTRANCE_WIDTH, ENTRANCE_HEIGHT), true, isOffline});
}

/// At that end of the map while it is free, else as an entrance. An end's exit lies just inside its wall: begun
/// farther in, it would take a walker off the map well before its end.
void addExit(Map& map, int target, bool atRightEdge) {
    const Rect edge =
        standingArea(map, atRightEdge ? map.terrain.width() - 2 * TILE_SIZE : TILE_SIZE, TILE_SIZE, EXIT_HEIGHT);
    if (std::ranges::count(map.exits, edge, &Exit::area) > 0)
        addEntrance(map, target);
    else
        map.exits.push_back({target, edge});
}

/// Raises each exit of a sky map or the tower from below its ground up to the sky, so that its sign, hung from its
/// bottom, stands as low as any other. A right end's exit there is two tiles wide, so that its sign, hung over its
/// middle, stands a tile in from the wall.
void raiseSkyExits(Map& map) {
    const int rightEnd = map.terrain.width() - 2 * TILE_SIZE;
    for (Exit& exit : map.exits) {
        if (exit.area.x == rightEnd)
            exit.area = {rightEnd - TILE_SIZE, exit.area.y, 2 * TILE_SIZE, exit.area.h};
        const int rise = exit.area.x <= NEAR_LEFT_END ? SIGN_RISE_NEAR_LEFT_END : SIGN_RISE;
        const int bottom = map.terrain.groundAt(exit.area.center().x).y - SIGN_OVER_GROUND + rise;
        exit.area = {exit.area.x, SKY_EXIT_TOP, exit.area.w, bottom - SKY_EXIT_TOP};
    }
}

} // namespace

void installMaps(Server& server) {
    auto& maps = server.state<Table<Map>>();
    for (int id = 0; id < MAP_COUNT; ++id) {
        const int planet = planetOf(id);
        const bool isHomeland = HOMES.contains(id) || VILLAGES.contains(id);
        maps.push_back({nameOf(id), planet, planet * 4 + (isHomeland ? 0 : id % 4), Terrain(terrainOf(id))});
        server.catalog.mapNames[id] = maps[id].name;
    }
    for (const auto& road : roads()) {
        for (int i = 1; i < road.size(); ++i) {
            addExit(maps[road[i - 1]], road[i], true);
            addExit(maps[road[i]], road[i - 1], false);
        }
    }
    raiseSkyExits(maps[TOWER_MAP]);
    for (const int sky : SKY_MAPS)
        raiseSkyExits(maps[sky]);
    for (int race = 0; race < RACE_COUNT; ++race) {
        addEntrance(maps[VILLAGES[race]], HOMES[race], true);
        addEntrance(maps[HOMES[race]], VILLAGES[race]);
        // A new player's guide points at a map's first exit to lead on: out of the village, the way to the fields.
        auto& exits = maps[VILLAGES[race]].exits;
        const int fields = VILLAGES[race] + 1;
        if (const auto toFields = std::ranges::find(exits, fields, &Exit::target); toFields != exits.end())
            std::rotate(exits.begin(), toFields, toFields + 1);
    }

    server.onSession({Cmd::NOT_MAP, Cmd::REQUEST_MAPTEMPLATE}, [&maps](Session& session, Reader& reader) {
        session.send(maps[reader.readUnsignedByte()].terrain.gridPacket());
    });
}

Map& mapOf(Server& server, int id) {
    return server.state<Table<Map>>()[id];
}

} // namespace sandbox
