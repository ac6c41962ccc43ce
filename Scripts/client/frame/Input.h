#pragma once

#include "client/platform/Types.h"

namespace kav {

/// The keys that the automation polls instead of receiving them.
enum class PolledKey { Q, Escape, Shift };

/// Hands the engine's input to the screen manager at a pace that loses nothing: after a press, whatever follows waits
/// until a fixed step has seen it.
class Input {
public:
    static Input& gI();

    /// A focused text field calls this on each of its updates. While it does, a PC's keys type characters.
    void requestTextEntry();
    bool isTextEntryOn() const;

    bool isHeld(PolledKey key) const;
    /// True for exactly one fixed step.
    bool wentDown(PolledKey key) const;
    /// The wheel's notches since the last fixed step; up is positive.
    int wheelNotches() const;

    /// Ends a fixed step of this client, shown or not.
    void endStep();
    /// The tab is being hidden: nothing stays pressed or waiting.
    void releaseAll();
};

} // namespace kav
