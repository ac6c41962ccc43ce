#pragma once

#include "client/platform/Types.h"

#include <vector>

namespace kav {

class mGraphics;

/// The short puffs that feet raise. There are none in low graphics.
class Dust {
public:
    enum Kind { LANDING = 1, RUNNING = 2, TAKE_OFF = 3 };

    static Dust& gI();

    /// A puff at a map point that drifts against `dir`.
    void startDust(int dir, int x, int y);
    /// A low cloud around a foot point.
    void addDustEff(Kind kind, Point feet);

    void update();
    /// In map coordinates.
    void paint(mGraphics& g) const;
    void clear() { puffs_.clear(); }

private:
    struct Puff {
        Point at;
        int drift = 0;
        bool isCloud = false;
        int age = 0;
    };

    void add(Puff puff);

    std::vector<Puff> puffs_;
};

} // namespace kav
