#pragma once

#include "sandbox/Packet.h"

namespace sandbox {

inline constexpr int TILE_SIZE = 24;
inline constexpr int TILE_SET_COUNT = 3;

/// A map's grid. All tile sets number their tiles alike, so any terrain goes with any of them. Its first and last
/// columns are walls from top to bottom: a client's camera never shows them, so no one may walk in there.
class Terrain {
public:
    enum Kind { VILLAGE, RIVER, CLIFFS, HOME };

    explicit Terrain(Kind kind);

    int width() const { return rows_[0].size() * TILE_SIZE; }
    /// The foot point on the lowest surface at this x, or at the nearest x that lies clear of the walls.
    Point groundAt(int x) const;
    Packet gridPacket() const;

private:
    char at(int column, int row) const;
    int tileAt(int column, int row) const;

    Table<Table<char>> rows_;
};

Packet tileRulesPacket();

} // namespace sandbox
