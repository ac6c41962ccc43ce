#pragma once

#include "client/platform/Types.h"

#include <string>
#include <string_view>

namespace kav {

/// A server notice that a boss has appeared, taken apart.
struct ShowBoss {
    explicit ShowBoss(std::string_view notice);

    std::string nameBoss;
    std::string mapName;
    int mapID = -1;
    /// When it came.
    int64_t time = 0;
};

} // namespace kav
