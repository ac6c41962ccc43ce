#pragma once

#include "client/platform/Table.h"

namespace kav {

/// Moves a quarter of the way to the target; `carry` keeps the sixteenths of a pixel that are left over.
constexpr void glide(int& position, int& carry, int target) {
    if (position == target)
        return;
    const int sixteenths = carry + 4 * (target - position);
    position += sixteenths >> 4;
    carry = sixteenths & 15;
}

/// A press on something that scrolls along one axis: it tells taps, long presses, drags and flings apart.
class ScrollGesture {
public:
    bool isPressed() const { return isPressed_; }
    /// The press caught the list while it was coasting, and so chooses nothing.
    bool stoppedCoasting() const { return stoppedCoasting_; }
    bool wasHeldLong() const;
    bool isTap(int pointer) const;

    void press(int pointer);
    /// Counts one more update of the press; true on the one that makes it a long press.
    bool hold(int pointer);
    /// Follows the pointer, with resistance beyond the ends. Returns how far the pointer has moved.
    int drag(int pointer, int& offset, int& target, int limit);
    /// Ends a drag: back to the nearer end, or on with the speed of the fling.
    void fling(int pointer, int offset, int& target, int limit);
    void release();

    void coast(int& offset, int& target, int limit);

private:
    bool isPressed_ = false;
    bool stoppedCoasting_ = false;
    int heldFor_ = 0;
    int start_ = 0;
    /// Newest first.
    FixedTable<int, 3> recent_;
    /// Hundredths of a pixel per update.
    int speed_ = 0;
};

} // namespace kav
