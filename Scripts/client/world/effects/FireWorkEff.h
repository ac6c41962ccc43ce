#pragma once

#include "client/platform/Types.h"

#include <array>
#include <vector>

namespace kav {

class mGraphics;

/// The fireworks of the sky. They are only looks, so painting moves them.
class FireWorkEff {
public:
    static FireWorkEff& gI();

    void paint(mGraphics& g);

private:
    /// A spark. Its points are measured from the bottom right corner of the screen.
    struct Firework {
        Point start;
        int speed;
        int angle;
        int colour;
        std::array<Point, 3> trail; ///< Newest first.
    };

    void burst();
    void stepSparks();

    std::vector<Firework> sparks;
    int t = 0; ///< Steps since the last burst.
    int64_t last = 0;
};

} // namespace kav
