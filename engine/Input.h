#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A key that types an ASCII character has the code of its unshifted character: `keyOf('q')`, `keyOf('7')`.
enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = ' ',
    Comma = ',',
    Minus = '-',
    Period = '.',
    Equals = '=',
    At = '@',
    Keypad0 = 256, ///< Keypad digit n is Keypad0 + n.
    Keypad9 = Keypad0 + 9,
    KeypadEnter,
    Up,
    Down,
    Left,
    Right,
    F1,
    F2,
    F3,
    LeftShift,
    RightShift,
};

constexpr Key keyOf(char character) {
    return static_cast<Key>(character);
}

/// Auto-repeat makes no event. A touch acts as the primary mouse button, the only one reported.
struct InputEvent {
    enum class Type { KeyDown, KeyUp, Text, PointerDown, PointerMove, PointerUp, Wheel };

    Type type;
    /// KeyDown and KeyUp.
    Key key = Key::None;
    /// Text: one typed code point. It follows the KeyDown of its key, if a key made it.
    char32_t character = 0;
    /// Pointer events: device pixels from the top left corner of the screen.
    Point position;
    /// Wheel: positive is up.
    int notches = 0;
    /// Whether a Shift key was held; set by `Input::post`.
    bool shift = false;
};

/// A phone's on-screen keyboard. While it is visible it takes all typing and edits its own copy of the text.
struct TouchKeyboard {
    enum class Type { AsciiCapable, NumberPad };
    enum class Status { Visible, Done, Cancelled, LostFocus };

    std::string text;
    Type type = Type::AsciiCapable;
    bool secure = false;
    std::string placeholder;
    Status status = Status::Visible;

    bool isVisible() const { return status == Status::Visible; }
    void close() {
        if (isVisible())
            status = Status::LostFocus;
    }
};

/// Keys, typed text, pointer and wheel.
class Input {
public:
    /// This frame's events, oldest first; each is handed out once. What nobody takes is dropped when the frame ends.
    std::vector<InputEvent> takeEvents() { return std::exchange(events_, {}); }

    // The state after the newest event.
    Point pointer() const { return pointer_; }
    bool isPointerDown() const { return pointerDown_; }
    bool isKeyHeld(Key key) const;
    bool isShiftHeld() const { return isKeyHeld(Key::LeftShift) || isKeyHeld(Key::RightShift); }

    /// Text events, and the platform's input method, exist only while this is on. Key events come in any case.
    void setTextEntry(bool on) { textEntry_ = on; }
    bool isTextEntryOn() const { return textEntry_; }

    /// Shows the keyboard; one that was visible loses its focus.
    std::shared_ptr<TouchKeyboard> openTouchKeyboard(TouchKeyboard keyboard);
    /// The visible keyboard, or null.
    std::shared_ptr<TouchKeyboard> touchKeyboard() const;
    void closeTouchKeyboard();

    /// How the window, or a test in its place, reports what the player did.
    void post(InputEvent event);

private:
    std::vector<InputEvent> events_;
    std::vector<Key> heldKeys_;
    Point pointer_;
    bool pointerDown_ = false;
    bool textEntry_ = false;
    std::shared_ptr<TouchKeyboard> touchKeyboard_;
};

} // namespace engine
