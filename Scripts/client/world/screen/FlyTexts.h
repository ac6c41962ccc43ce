#pragma once

#include "client/platform/Table.h"

#include <string>

namespace kav {

/// A damage number or a gain that rises from a point of the map, holds, and goes.
struct FlyText {
    static constexpr int FREE = -1;

    std::string text;
    int x = 0;
    int y = 0;
    int color = 0; ///< One of mFont's colour codes.
    int dx = 0;
    int dy = 0;
    int state = FREE; ///< Pixels risen so far.
    int yTo = 0;      ///< Pixels to rise before it holds.
    int time = 0;     ///< Updates spent holding.

    bool isBusy() const { return state != FREE; }
};

class FlyTexts {
public:
    static FlyTexts& gI();

    /// Dropped when every slot is busy.
    void start(std::string text, int x, int y, int dx, int dy, int color);
    void update();

    FixedTable<FlyText, 5> slots;
};

} // namespace kav
