#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

#include <string>

namespace kav {

class Char;

/// One queued text of a bubble.
struct InfoItem {
    std::string s;
    /// The steps that it stays when it has no countdown.
    int speed = 0;
    /// The sender of a world-chat line; null for any other text.
    Ref<Char> charInfo;
    bool isChatServer = false;
    /// Tenths of a second left; 0 without a countdown.
    int timeCount = 0;
    int maxTime = 0;
    int64_t last = 0;
};

} // namespace kav
