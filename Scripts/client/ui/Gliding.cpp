/*
 * Tracks one pointer along a scrolling axis. `press` starts the gesture, `hold` and `drag` follow
 * it, `fling` sets a speed from the latest movement, and `release` lets `coast` spend that speed.
 * The caller owns `offset` and `target`; `limit` is the largest valid value of both.
 */
#include "client/ui/Gliding.h"

#include <algorithm>
#include <cstdlib>

namespace kav {

namespace {

constexpr int LONG_PRESS_UPDATES = 5;
constexpr int TAP_REACH = 19;
constexpr int FLING_DISTANCE = 10;
constexpr int FLING_SPEED = 1000;
/// Where a long press counts as having started, so that its release is no tap.
constexpr int FAR_AWAY = -1000;

} // namespace

bool ScrollGesture::wasHeldLong() const {
    return heldFor_ > LONG_PRESS_UPDATES;
}

bool ScrollGesture::isTap(int pointer) const {
    return std::abs(pointer - recent_[0]) <= TAP_REACH && std::abs(pointer - start_) <= TAP_REACH && !stoppedCoasting_;
}

void ScrollGesture::press(int pointer) {
    recent_.fill(pointer);
    start_ = pointer;
    isPressed_ = true;
    // Must be read before `speed_` is zeroed on the next line.
    stoppedCoasting_ = speed_ != 0;
    speed_ = 0;
}

bool ScrollGesture::hold(int pointer) {
    ++heldFor_;
    if (!wasHeldLong() || pointer != start_ || stoppedCoasting_)
        return false;
    // Moving the start away makes `hold` return true just once, on the sixth update, and makes
    // `isTap` fail afterwards.
    start_ = FAR_AWAY;
    return true;
}

int ScrollGesture::drag(int pointer, int& offset, int& target, int limit) {
    const int distance = pointer - recent_[0];
    recent_ = {pointer, recent_[0], recent_[1]};
    target = std::max(0, std::min(target - distance, limit));
    // Beyond an end the list follows at half speed: at offset -5, a drag of 10 gives -10.
    offset -= offset < 0 || offset > limit ? distance / 2 : distance;
    return distance;
}

void ScrollGesture::fling(int pointer, int offset, int& target, int limit) {
    if (stoppedCoasting_)
        return;
    const int distance = pointer - recent_[2];
    if (offset < 0)
        target = 0;
    else if (offset > limit)
        target = limit;
    else if (std::abs(distance) > FLING_DISTANCE)
        speed_ = distance > 0 ? -FLING_SPEED : FLING_SPEED;
}

void ScrollGesture::release() {
    isPressed_ = false;
    heldFor_ = 0;
}

void ScrollGesture::coast(int& offset, int& target, int limit) {
    if (speed_ == 0 || isPressed_)
        return;
    target += speed_ / 100;
    if (target < 0)
        target = 0;
    else if (target > limit)
        target = limit;
    else
        offset = target;
    // A speed of 1000 moves 10 pixels, then drops to 900; at 111 or less it becomes 0.
    speed_ = std::abs(9 * speed_) > 999 ? 9 * speed_ / 10 : 0;
}

} // namespace kav
