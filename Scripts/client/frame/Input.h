#pragma once

#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <deque>

namespace engine {
struct InputEvent;
}

namespace kav {

/// The keys that the automation polls instead of receiving them.
enum class PolledKey { Q, Escape, Shift };

/// Hands the engine's input to the screen manager at a pace that loses nothing: after a press, whatever follows waits
/// until a fixed step has seen it.
class Input {
public:
    static Input& gI();

    /// A focused text field calls this on each of its updates. While it does, a PC's keys type characters.
    void requestTextEntry() { textEntryRequested_ = true; }
    bool isTextEntryOn() const { return textEntry_; }

    bool isHeld(PolledKey key) const;
    /// True for exactly one fixed step.
    bool wentDown(PolledKey key) const { return wentDown_[static_cast<int>(key)]; }
    /// The wheel's notches since the last fixed step; up is positive.
    int wheelNotches() const { return wheelNotches_; }

    /// Takes the engine's events and delivers those that need not wait. Only for the shown tab.
    void read();
    /// Ends a fixed step of this client, shown or not.
    void endStep();
    /// The tab is being hidden: nothing stays pressed or waiting.
    void releaseAll();

private:
    struct Event {
        enum class Kind { KeyPress, KeyRelease, Character, PointerPress, PointerMove, PointerRelease };
        Kind kind;
        int code = 0;
        Point at = {};
    };

    void enqueue(const engine::InputEvent& event, bool typesCharacters);
    void turnWheel(int notches);
    void deliver(const Event& event);

    std::deque<Event> waiting_;
    bool waitsForStep_ = false;

    bool textEntryRequested_ = false;
    bool textEntry_ = false;
    bool textEntryAtLastRead_ = false; ///< What held while the engine gathered the events that are read next.

    bool buttonDown_ = false;
    Point pointer_;
    int wheelNotches_ = 0;
    FixedTable<bool, 3> wentDown_;
};

} // namespace kav
