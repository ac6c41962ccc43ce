#pragma once

#include "client/platform/Table.h"

namespace kav {

/// How a projectile heading some way is drawn: which of its three pictures, and with which transform.
struct Direction {
    int picture; ///< 0 straight, 1 slanted, 2 diagonal.
    int transform;
};

/// One of 16 directions, for whole degrees with y upwards. A border belongs to the lower one.
constexpr int findDirIndexFromAngle(int angle) {
    constexpr FixedTable ARROWINDEX{0, 15, 37, 52, 75, 105, 127, 142, 165, 195, 217, 232, 255, 285, 307, 322, 345};
    for (int i = 0; i + 1 < ARROWINDEX.size(); ++i) {
        if (ARROWINDEX[i] <= angle && angle <= ARROWINDEX[i + 1])
            return i;
    }
    return 0;
}

constexpr Direction directionOf(int angle) {
    constexpr FixedTable FRAME{0, 1, 2, 1};
    constexpr FixedTable TRANSFORM{0, 0, 0, 7, 6, 6, 6, 2, 2, 3, 3, 4, 5, 5, 5, 1};
    const int index = findDirIndexFromAngle(angle);
    return {FRAME[index % FRAME.size()], TRANSFORM[index]};
}

} // namespace kav
