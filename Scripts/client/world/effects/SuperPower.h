#pragma once

#include "client/platform/Types.h"

namespace kav {

class mGraphics;

/// The white disc of a great explosion; `GameScr::activeSuperPower` starts it.
class SuperPower {
public:
    static SuperPower& gI();

    void start(Point point);
    void update();
    /// In map coordinates.
    void paint(mGraphics& g) const;

private:
    Point centre;
    int age = 0;
};

} // namespace kav
