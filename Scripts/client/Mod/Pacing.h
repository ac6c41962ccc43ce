#pragma once

#include "client/platform/Types.h"
#include "client/platform/mSystem.h"

namespace kav {

/// Spaces the runs of a repeated step in real milliseconds, whatever the game's speed. The first run is due at once.
class Pace {
public:
    bool isDue(int64_t millis) const { return mSystem::currentTimeMillis() - last_ >= millis; }
    void restart() { last_ = mSystem::currentTimeMillis(); }
    /// When a run is due, starts the next period and answers true.
    bool take(int64_t millis) {
        const bool due = isDue(millis);
        if (due)
            restart();
        return due;
    }

private:
    int64_t last_ = 0;
};

/// A controller's rest between two of its steps.
class Pause {
public:
    void Wait(int millis) { end_ = mSystem::currentTimeMillis() + millis; }
    bool IsWaiting() const { return mSystem::currentTimeMillis() < end_; }

private:
    int64_t end_ = 0;
};

} // namespace kav
