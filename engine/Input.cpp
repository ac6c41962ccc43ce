/*
 * Turns reported input into a queue of events and a record of held keys and the pointer. While a
 * touch keyboard is visible, key presses and text edit its text through `typeInto` and stay out of
 * the queue. Whoever opened the keyboard shares the object, so its text and status can still be
 * read after it closes.
 */
#include "engine/Input.h"

#include "engine/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

void typeInto(TouchKeyboard& keyboard, const InputEvent& event) {
    if (event.type == InputEvent::Type::Text) {
        const bool isDigit = event.character >= '0' && event.character <= '9';
        if (isDigit || keyboard.type != TouchKeyboard::Type::NumberPad)
            utf8::append(keyboard.text, event.character);
    } else if (event.key == Key::Backspace) {
        utf8::dropLast(keyboard.text);
    } else if (event.key == Key::Return || event.key == Key::KeypadEnter) {
        keyboard.status = TouchKeyboard::Status::Done;
    } else if (event.key == Key::Escape) {
        keyboard.status = TouchKeyboard::Status::Cancelled;
    }
}

} // namespace

bool Input::isKeyHeld(Key key) const {
    return std::find(heldKeys_.begin(), heldKeys_.end(), key) != heldKeys_.end();
}

std::shared_ptr<TouchKeyboard> Input::openTouchKeyboard(TouchKeyboard keyboard) {
    closeTouchKeyboard();
    touchKeyboard_ = std::make_shared<TouchKeyboard>(std::move(keyboard));
    return touchKeyboard_;
}

// A finished or cancelled keyboard may still be stored, but it no longer counts, so typing reaches
// the queue again.
std::shared_ptr<TouchKeyboard> Input::touchKeyboard() const {
    return touchKeyboard_ && touchKeyboard_->isVisible() ? touchKeyboard_ : nullptr;
}

void Input::closeTouchKeyboard() {
    if (const auto keyboard = std::exchange(touchKeyboard_, nullptr))
        keyboard->close();
}

void Input::post(InputEvent event) {
    using enum InputEvent::Type;
    // Key releases are not diverted, so a key held since before the keyboard opened does not stay
    // held.
    if (const auto keyboard = touchKeyboard(); keyboard && (event.type == KeyDown || event.type == Text)) {
        typeInto(*keyboard, event);
        return;
    }

    switch (event.type) {
    case KeyDown:
        // A key already held is repeating.
        if (isKeyHeld(event.key))
            return;
        heldKeys_.push_back(event.key);
        break;
    case KeyUp:
        // Drops releases whose press was not recorded, such as one the touch keyboard took.
        if (std::erase(heldKeys_, event.key) == 0)
            return;
        break;
    case Text:
        if (!textEntry_)
            return;
        break;
    case PointerDown:
    case PointerUp:
        pointerDown_ = event.type == PointerDown;
        [[fallthrough]];
    case PointerMove:
        pointer_ = event.position;
        break;
    case Wheel:
        break;
    }
    // Read after the update, so pressing Shift reports it as held.
    event.shift = isShiftHeld();
    events_.push_back(event);
}

} // namespace engine
