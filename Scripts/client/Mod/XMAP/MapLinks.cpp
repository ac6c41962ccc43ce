/*
 * Turns fixed tables into the graph of links between maps and into named groups of maps. The graph
 * takes the one-way links through NPC menus first, then the walks in both directions, then the few
 * links that depend on the player's gender and task. A map's links are appended in that order, and
 * the route search tries them in it.
 */
#include "client/Mod/XMAP/XmapData.h"

namespace kav {
namespace {

constexpr int MARKET = 84;
constexpr int MARKET_PILOT = 10;
constexpr int ID_MAP_TPQRL = 19;
constexpr int ID_MAP_TO_ORSEL = 109;
constexpr int ORSEL_PILOT = 12;
constexpr int FIRST_TASK_IN_ORSEL = 31;
constexpr int MAPS_PER_PLANET = 7;

struct NpcLink {
    int from;
    int to;
    Table<int> npcAndRows;
};

// Order and repeats matter: they decide between routes of equal length.
Table<NpcLink> DataXMap() {
    // Each entry leads one way, so a return needs its own: 27 leads to 102, but 102 leads only to
    // 24 here.
    return {
        {24, 25, {10, 0}},  {25, 24, {11, 0}},  {45, 48, {19, 3}},    {48, 45, {20, 3, 0}}, {48, 50, {20, 3, 1}},
        {50, 48, {44, 0}},  {24, 26, {10, 1}},  {26, 24, {12, 0}},    {25, 26, {11, 1}},    {26, 25, {12, 1}},
        {24, 84, {10, 2}},  {25, 84, {11, 2}},  {26, 84, {12, 2}},    {19, 68, {12, 1}},    {68, 19, {12, 0}},
        {80, 131, {60, 0}}, {27, 102, {38, 1}}, {28, 102, {38, 1}},   {29, 102, {38, 1}},   {102, 24, {38, 1}},
        {27, 53, {25, 0}},  {52, 129, {23, 3}}, {0, 149, {67, 3, 0}}, {45, 48, {19, 3}},    {50, 48, {44, 0}},
        {139, 25, {63, 1}}, {139, 26, {63, 2}}, {24, 139, {63, 0}},   {139, 24, {63, 0}},   {19, 126, {53, 0}},
        {126, 19, {53, 0}}, {24, 139, {63, 0}}, {139, 24, {63, 0}},   {19, 126, {53, 0}},   {126, 19, {53, 0}},
        {0, 122, {49, 0}},  {80, 160, {60, 0}},
    };
}

/// Exits join the neighbours of a row both ways.
Table<Table<int>> DataWayPoint() {
    // Only adjacent entries are joined, so the order within a row is the layout: 18 meets 20, and
    // 20 meets 19. A map that stands in several rows is a fork, such as 2, which joins 1, 3 and
    // 24.
    return {
        {42, 0, 1, 2, 3, 4, 5, 6},
        {3, 27, 28, 29, 30},
        {2, 24},
        {1, 47, 46, 45},
        {5, 29},
        {47, 111},
        {53, 58, 59, 60, 61, 62, 55, 56, 54, 57},
        {53, 27},
        {43, 7, 8, 9, 11, 12, 13, 10},
        {11, 31, 32, 33, 34},
        {9, 25},
        {13, 33},
        {52, 44, 14, 15, 16, 17, 18, 20, 19},
        {17, 35, 36, 37, 38},
        {16, 26},
        {20, 37},
        {68, 69, 70, 71, 72, 64, 65, 63, 66, 67, 73, 74, 75, 76, 77, 81, 82, 83, 79, 80},
        {102, 92, 93, 94, 96, 97, 98, 99, 100, 103},
        {109, 108, 107, 110, 106},
        {109, 105},
        {109, 106},
        {106, 107},
        {108, 105},
        {131, 132, 133},
        {80, 105},
        {160, 161, 162, 163},
        {139, 140},
        {149, 147, 152, 151, 148},
        {122, 123, 124},
    };
}

void addChain(LinkMaps& links, const Table<int>& chain) {
    for (int i = 0; i < chain.size(); ++i) {
        for (const int neighbour : {i - 1, i + 1}) {
            // Skips the missing neighbour before the first and after the last entry, so a row of
            // one map adds nothing.
            if (chain.has(neighbour))
                links[chain[i]].push_back({chain[neighbour]});
        }
    }
}

} // namespace

LinkMaps XmapData::LoadLinkMapBase(int gender, int taskId) {
    LinkMaps links;
    for (const NpcLink& link : DataXMap())
        links[link.from].push_back({link.to, TypeMapNext::NpcMenu, link.npcAndRows});
    for (const auto& chain : DataWayPoint())
        addChain(links, chain);
    // Joins the home map both ways to map 0, 7 or 14 for gender 0, 1 or 2.
    addChain(links, {MAPS_PER_PLANET * gender, ID_MAP_HOME_BASE + gender});
    // No table above gives MARKET an exit; this one leads to the map of the player's own gender.
    links[MARKET].push_back({ID_MAP_TTVT_BASE + gender, TypeMapNext::NpcMenu, {MARKET_PILOT, 0}});
    // Earlier tasks get no direct link from 19 to 109, though walks through 80 and 105 still lead
    // there.
    if (taskId >= FIRST_TASK_IN_ORSEL)
        links[ID_MAP_TPQRL].push_back({ID_MAP_TO_ORSEL, TypeMapNext::NpcMenu, {ORSEL_PILOT, 0}});
    return links;
}

Table<GroupMap> XmapData::LoadGroupMaps(int gender) {
    Table<GroupMap> groups{
        {"Keldo", {44, 23, 14, 15, 16, 17, 18, 20, 19, 35, 36, 37, 38, 26, 52, 84, 129}},
        {"Trái Đất", {42, 21, 0,  1,   2,  3,  4,  5,  6,  27, 28, 29, 30, 47, 46,
                      45, 48, 50, 111, 24, 53, 58, 59, 60, 61, 62, 55, 56, 54, 57}},
        {"Vorna", {43, 22, 7, 8, 9, 11, 12, 13, 10, 31, 32, 33, 34, 25}},
        {"Dorvane", {68, 69, 70, 71, 72, 64, 65, 63, 66, 67, 73, 74, 75, 76, 77, 81, 82, 83, 79, 80, 131, 132, 133}},
        {"Tương Lai", {102, 92, 93, 94, 96, 97, 98, 99, 100, 103}},
        {"Orsel", {109, 108, 107, 110, 106, 105}},
        {"Ngũ Hành Sơn", {122, 123, 124}},
    };
    // A gender other than 0 and 1 counts as 2.
    const int ownHome = ID_MAP_HOME_BASE + (gender == 0 || gender == 1 ? gender : 2);
    for (GroupMap& group : groups) {
        // Of the ids from ID_MAP_HOME_BASE up to, but not including, ID_MAP_TTVT_BASE, the
        // player's own home alone may stay.
        std::erase_if(group.IdMaps.items(),
                      [&](int id) { return id >= ID_MAP_HOME_BASE && id < ID_MAP_TTVT_BASE && id != ownHome; });
    }
    return groups;
}

} // namespace kav
