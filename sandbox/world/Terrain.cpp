/*
 * Turns a text sketch into the character grid of a map and answers from it: which tile a cell
 * shows, where the ground lies at an x, and the packets that give a client the grid and the rules
 * of its tiles. The constructor fills rows_ once; afterwards cells are read by way of at(), which
 * accepts any column and row. A tile number follows from a cell and its neighbours. The numbers in
 * gridPacket and in tileRulesPacket both rest on the Tile and OpenSide enums, so the two must stay
 * in step.
 */
#include "sandbox/world/Terrain.h"

#include <algorithm>

namespace sandbox {
namespace {

// The constructor puts empty rows above a sketch until there are 22. Ground drawn on the fifth
// line from the end is thus row 17, and 17 * 24 gives the y 408 below.
constexpr int ROW_COUNT = 22;

// The lower rows of each terrain: # rock, - ledge, = bridge, ~ water, | waterfall, and , * o for plants and stones.
// Both ends have their ground at y 408. The first and the last column become walls. The ground itself never rises: a
// figure walking to a point level with it stops at any wall, so what is raised is a ledge, to walk and fly beneath.
constexpr std::string_view SKETCHES[] = {
    R"(
                                      -----

                              ----            ----

                         ---

  ,  *   ,,   o    *,      ,   * ,    o  ,,   *    ,   * ,
############################################################
############################################################
############################################################
############################################################
############################################################)",
    R"(
                                              ----

            -----                 ,*    ----
                                ------

 ,   * ,   o   ,,                       , *    ,,   o  * ,
##################========##################################
##################        ##################################
##################~~~~~~~~##################################
############################################################
############################################################)",
    R"(
                       , *   ,
                     ############
                     ############            ,
                      ##########           #####
         ,*                                ##|##
       ------                                |
                                    ---      |       ---
 ,  o           ,   *    ,    o  ,        *  |  ,  o    * ,
###########################################=====############
###########################################~~~~~############
############################################################
############################################################
############################################################)",
    R"(
                     ----

  * ,     ,   *  ,,    o   *  , *
####################################
####################################
####################################
####################################
####################################)",
};

// Flags whose sum, 0 to 15, stands for one combination of open sides. Added to ROCK they fill
// tiles 1 to 16, right up to BRIDGE at 17.
enum OpenSide { OPEN_TOP = 1, OPEN_LEFT = 2, OPEN_RIGHT = 4, OPEN_BOTTOM = 8 };

/// The frames of art/generators/tiles.py, counted from 1. A rock is ROCK plus its open sides.
enum Tile { EMPTY, ROCK = 1, BRIDGE = 17, WATER, LEDGE, LEDGE_LEFT, LEDGE_RIGHT, WATERFALL, GRASS, FLOWER, STONE };

enum TileType {
    T_TOP = 2,
    T_LEFT = 4,
    T_RIGHT = 8,
    T_WATERFALL = 32,
    T_WATERFLOW = 64,
    T_BRIDGE = 1024,
    T_SOLIDGROUND = 4096,
    T_BOTTOM = 8192,
};

// Lists the rock tiles that are open at least at the given sides. With 0 that is 1 to 16; with
// OPEN_TOP it is 2, 4, 6 and so on to 16.
Table<int> rocksOpenAt(int sides) {
    Table<int> tiles;
    for (int open = 0; open < 16; ++open) {
        if ((open & sides) == sides)
            tiles.push_back(ROCK + open);
    }
    return tiles;
}

} // namespace

Terrain::Terrain(Kind kind) {
    // Kind is the index here, so the sketches must stand in the order of that enum.
    const auto lines = text::split(SKETCHES[kind], "\n");
    // The last line sets the width, so it must be drawn in full and close the string without a
    // line break. Shorter lines are padded to it.
    const int columns = static_cast<int>(lines.back().size());
    rows_ = Table<Table<char>>(ROW_COUNT - lines.size(), Table<char>(columns, ' '));
    for (std::string line : lines) {
        line.resize(columns, ' ');
        rows_.push_back(std::vector(line.begin(), line.end()));
    }
    // Comes last so that the walls also run through the empty rows added at the top.
    for (auto& row : rows_)
        row[0] = row.back() = '#';
}

// Outside the grid the nearest edge cell is repeated, so rock on the border has no open side
// towards the outside.
char Terrain::at(int column, int row) const {
    const auto& cells = rows_[std::clamp(row, 0, ROW_COUNT - 1)];
    return cells[std::clamp(column, 0, cells.size() - 1)];
}

int Terrain::tileAt(int column, int row) const {
    const auto isOpen = [&](int dx, int dy) { return at(column + dx, row + dy) != at(column, row); };
    switch (at(column, row)) {
    case '#':
        // Any other character next to a rock opens that side, even water or a bridge. Ground with
        // grass above is 1 + 1 = 2; where a bridge begins to its right it is 1 + 1 + 4 = 6.
        return ROCK + isOpen(0, -1) * OPEN_TOP + isOpen(-1, 0) * OPEN_LEFT + isOpen(1, 0) * OPEN_RIGHT +
               isOpen(0, 1) * OPEN_BOTTOM;
    case '-':
        // A ledge drawn as ---- becomes 20, 19, 19, 21.
        return isOpen(-1, 0) ? LEDGE_LEFT : isOpen(1, 0) ? LEDGE_RIGHT : LEDGE;
    case '=':
        return BRIDGE;
    case '~':
        return WATER;
    case '|':
        return WATERFALL;
    case ',':
        return GRASS;
    case '*':
        return FLOWER;
    case 'o':
        return STONE;
    default:
        return EMPTY;
    }
}

Point Terrain::groundAt(int x) const {
    // Half a tile off each wall, where a figure stands whole inside the view.
    constexpr int MARGIN = TILE_SIZE + TILE_SIZE / 2;
    // Keeps the column between the walls. A wall is rock up to the top and at() repeats it beyond,
    // so the climb below would not end there.
    x = std::clamp(x, MARGIN, width() - MARGIN);
    const int column = x / TILE_SIZE;
    // The climb starts at the bottom and stops under the first cell that is not rock, so floating
    // rock is not reached. In RIVER, x 500 is column 20: the climb ends on the bed at row 20, then
    // the bridge at row 17 replaces it, which gives y 408.
    int row = ROW_COUNT - 1;
    while (at(column, row - 1) == '#')
        --row;
    // A bridge counts before the river bed below it.
    for (int above = row - 1; above >= 0; --above)
        row = at(column, above) == '=' ? above : row;
    return {x, row * TILE_SIZE};
}

Packet Terrain::gridPacket() const {
    Packet packet(Cmd::NOT_MAP, Cmd::REQUEST_MAPTEMPLATE);
    packet.i8(rows_[0].size()).i8(ROW_COUNT);
    for (int row = 0; row < ROW_COUNT; ++row) {
        for (int column = 0; column < rows_[0].size(); ++column)
            packet.i8(tileAt(column, row));
    }
    return packet;
}

Packet tileRulesPacket() {
    // A tile may stand under several rules: tile 4, a rock open at the top and left, is in those
    // of T_SOLIDGROUND, T_TOP and T_LEFT. Plants and stones stand in none.
    const std::pair<int, Table<int>> rules[] = {
        {T_SOLIDGROUND, rocksOpenAt(0)},      {T_TOP, rocksOpenAt(OPEN_TOP)},
        {T_LEFT, rocksOpenAt(OPEN_LEFT)},     {T_RIGHT, rocksOpenAt(OPEN_RIGHT)},
        {T_BOTTOM, rocksOpenAt(OPEN_BOTTOM)}, {T_TOP, {LEDGE, LEDGE_LEFT, LEDGE_RIGHT}},
        {T_TOP | T_BRIDGE, {BRIDGE}},         {T_WATERFLOW, {WATER}},
        {T_WATERFALL, {WATERFALL}},
    };
    Packet packet = Packet(Cmd::TILE_SET).i8(TILE_SET_COUNT);
    for (int set = 0; set < TILE_SET_COUNT; ++set)
        packet.list8(rules, [](Packet& out, const auto& rule) { out.i32(rule.first).list8(rule.second, &Packet::i8); });
    return packet;
}

} // namespace sandbox
