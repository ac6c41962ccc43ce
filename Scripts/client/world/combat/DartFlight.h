#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

#include <vector>

namespace kav {

class mGraphics;
struct DartInfo;

/// What the darts of characters and monsters share: the homing, the trail and the looks.
class DartFlight {
public:
    DartFlight(Ref<DartInfo> kind, Point toTarget);

    /// How many times the dart moves in one update.
    int movesPerUpdate() const;
    void leaveTrail(Point at);
    void ageTrail();
    /// Turns towards the target and speeds up.
    void steer(Point toTarget);
    /// In 1/(1024 x 1024) pixel.
    Point velocity() const;
    void paint(mGraphics& g, Point at) const;

private:
    struct SmallDart {
        Point at;
        int index = 0; ///< Its age in steps.
    };

    Ref<DartInfo> info;
    std::vector<SmallDart> darts;
    int angle;
    int va; ///< In 1/1024 pixel.
};

} // namespace kav
