#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <optional>

namespace kav {

class Image;
class mGraphics;

/// The short sprays that hits throw sideways.
class Splashes {
public:
    static Splashes& gI();

    void load();
    /// False when both slots are busy.
    bool start(Point at, int dir);
    void update();
    void paint(mGraphics& g) const;

private:
    struct Splash {
        Point at;
        int dir;
        int age;
    };

    FixedTable<std::optional<Splash>, 2> slots_;
    FixedTable<Ref<Image>, 3> imgSplash;
};

} // namespace kav
