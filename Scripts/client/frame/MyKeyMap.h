#pragma once

#include "engine/Input.h"

namespace kav {

/// From the engine's keys to the game's key codes.
class MyKeyMap {
public:
    /// 0 for a key that the game does not know.
    static int map(engine::Key key);
    /// As `map`, while a Shift key is held.
    static int mapShifted(engine::Key key);
};

} // namespace kav
