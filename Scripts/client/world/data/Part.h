#pragma once

#include "client/platform/Table.h"

namespace kav {

/// One frame of a body part: an icon and its offset.
struct PartImage {
    int id = 0;
    int dx = 0;
    int dy = 0;
};

struct Part {
    static constexpr int HEAD = 0;
    static constexpr int BODY = 1;
    static constexpr int LEG = 2;

    int type = 0;
    /// 3 frames for a head, 17 for a body, 14 for legs and 2 for type 3.
    Table<PartImage> pi;
};

} // namespace kav
