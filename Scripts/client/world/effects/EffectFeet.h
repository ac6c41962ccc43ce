#pragma once

#include "client/platform/Types.h"
#include "client/world/effects/Effect2.h"

namespace kav {

/// A footprint of a running character.
class EffectFeet : public Effect2 {
public:
    static constexpr int footstepDuration = 500; ///< Milliseconds.
    static constexpr int footstepDistance = 20;

    static void addFeet(int x, int y, int trans, int durationMillis, bool isF);

    void update() override;
    void paint(mGraphics& g) override;

private:
    /// How far right of its tile column's edge the print may reach; 0 for no limit.
    int clipWidth() const;

    int x = 0;
    int y = 0;
    int trans = 0;
    int64_t endTime = 0;
    bool isF = false;
};

} // namespace kav
