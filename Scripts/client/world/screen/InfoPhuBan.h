#pragma once

#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <string>

namespace kav {

/// The score of a running instance, in which two teams fight for points.
struct InfoPhuBan {
    struct Team {
        std::string name;
        int points = 0;
        int lives = 0;
    };

    int idmapPaint = 0;
    FixedTable<Team, 2> teams;
    int maxPoint = 0;
    int64_t timeStart = 0;
    int timeSecond = 0; ///< Seconds left at `timeStart`.
};

} // namespace kav
