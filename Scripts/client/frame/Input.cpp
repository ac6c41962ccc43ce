/*
 * Each read() moves the engine's events into a queue and hands them to the screen manager until
 * one of them sets waitsForStep_. endStep() lowers that flag after the fixed step, so the rest
 * goes out with a later read. Positions are divided by the zoom level, and keys become game codes,
 * on their way into the queue. Text entry runs a step behind: a field requests it, endStep() turns
 * the request into the mode, and read() applies the mode that held at the read before.
 */
#include "client/frame/Input.h"

#include "TabManagement.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/Main.h"
#include "client/frame/MyKeyMap.h"
#include "client/platform/Client.h"
#include "client/platform/mGraphics.h"
#include "engine/Engine.h"

#include <cstdlib>

namespace kav {

namespace {

constexpr int SCROLL_PER_NOTCH = 2;

struct PolledMapping {
    engine::Key key;
    PolledKey polled;
};

constexpr PolledMapping POLLED_KEYS[] = {
    {engine::keyOf('q'), PolledKey::Q},
    {engine::Key::Escape, PolledKey::Escape},
    {engine::Key::LeftShift, PolledKey::Shift},
    {engine::Key::RightShift, PolledKey::Shift},
};

engine::Input& engineInput() {
    return Client::current().engine().input();
}

// Drops the remainder: at zoom 2 the device point (101, 51) becomes (50, 25). The zoom level must
// not be 0 here.
Point inGamePixels(Point device) {
    const int zoom = mGraphics::shared().zoomLevel;
    return {device.x / zoom, device.y / zoom};
}

bool isPrintable(engine::Key key) {
    return key >= engine::keyOf(' ') && key <= engine::keyOf('~');
}

} // namespace

Input& Input::gI() {
    return perClient<Input>();
}

void Main::checkInput() {
    Input::gI().read();
}

bool Input::isHeld(PolledKey key) const {
    if (!TabManagement::isCurrentClientShown())
        return false;
    // Both Shift keys stand for one PolledKey, so the search has to go on past a matching key that
    // is not held.
    for (const PolledMapping& mapping : POLLED_KEYS) {
        if (mapping.polled == key && engineInput().isKeyHeld(mapping.key))
            return true;
    }
    return false;
}

void Input::read() {
    // These events were gathered under the mode of the previous read, so that older value decides
    // about them; the current one is kept for the next read.
    const bool typesCharacters = std::exchange(textEntryAtLastRead_, textEntry_);
    for (const engine::InputEvent& event : engineInput().takeEvents())
        enqueue(event, typesCharacters);

    // A press and its release taken in one read are split here: the press goes out, and the
    // release stays queued until endStep().
    while (!waiting_.empty() && !waitsForStep_) {
        const Event event = waiting_.front();
        waiting_.pop_front();
        deliver(event);
    }

    auto& canvas = GameCanvas::gI();
    if (buttonDown_)
        canvas.pointerDragged(pointer_.x, pointer_.y);
    if (Main::gI().isPC) {
        const Point mouse = inGamePixels(engineInput().pointer());
        canvas.pointerMouse(mouse.x, mouse.y);
    }
}

void Input::enqueue(const engine::InputEvent& event, bool typesCharacters) {
    using Type = engine::InputEvent::Type;
    using Kind = Event::Kind;
    switch (event.type) {
    case Type::KeyDown: {
        for (const PolledMapping& mapping : POLLED_KEYS) {
            if (mapping.key == event.key)
                wentDown_[static_cast<int>(mapping.polled)] = true;
        }
        const int code = event.shift ? MyKeyMap::mapShifted(event.key) : MyKeyMap::map(event.key);
        // During text entry a printable key arrives again as a Text event, so its press is dropped
        // to keep the character from counting twice.
        if (code != 0 && !(typesCharacters && isPrintable(event.key)))
            waiting_.push_back({Kind::KeyPress, code});
        break;
    }
    case Type::KeyUp:
        if (const int code = MyKeyMap::map(event.key); code != 0)
            waiting_.push_back({Kind::KeyRelease, code});
        break;
    case Type::Text:
        // Control characters are left out. A typed character brings its own release, with code 0,
        // because its key press was not queued.
        if (event.character >= ' ') {
            waiting_.push_back({Kind::Character, static_cast<int>(event.character)});
            waiting_.push_back({Kind::KeyRelease});
        }
        break;
    case Type::PointerDown:
        waiting_.push_back({Kind::PointerPress, 0, inGamePixels(event.position)});
        break;
    case Type::PointerMove:
        waiting_.push_back({Kind::PointerMove, 0, inGamePixels(event.position)});
        break;
    case Type::PointerUp:
        waiting_.push_back({Kind::PointerRelease, 0, inGamePixels(event.position)});
        break;
    case Type::Wheel:
        if (Main::gI().isPC)
            turnWheel(event.notches);
        break;
    }
}

// Goes past the queue: -3 notches call scrollMouse(-2) three times at once, and the sum stays
// readable until endStep().
void Input::turnWheel(int notches) {
    wheelNotches_ += notches;
    for (int i = 0; i < std::abs(notches); ++i)
        GameCanvas::gI().scrollMouse(notches > 0 ? SCROLL_PER_NOTCH : -SCROLL_PER_NOTCH);
}

void Input::deliver(const Event& event) {
    auto& canvas = GameCanvas::gI();
    switch (event.kind) {
    case Event::Kind::KeyPress:
        waitsForStep_ = true;
        canvas.keyPressedz(event.code);
        break;
    case Event::Kind::Character:
        waitsForStep_ = true;
        canvas.characterTyped(static_cast<char32_t>(event.code));
        break;
    case Event::Kind::KeyRelease:
        canvas.keyReleasedz(event.code);
        break;
    case Event::Kind::PointerPress:
        waitsForStep_ = true;
        buttonDown_ = true;
        pointer_ = event.at;
        canvas.pointerPressed(pointer_.x, pointer_.y);
        break;
    case Event::Kind::PointerMove:
        pointer_ = event.at;
        break;
    case Event::Kind::PointerRelease:
        // A release whose press was forgotten, as after releaseAll(), is dropped.
        if (!std::exchange(buttonDown_, false))
            break;
        // The next press would wipe out a release that no step has seen.
        waitsForStep_ = true;
        // Moves only update pointer_, so a last drag brings the canvas to the release point first.
        if (event.at != canvas.pointer())
            canvas.pointerDragged(event.at.x, event.at.y);
        canvas.pointerReleased(event.at.x, event.at.y);
        break;
    }
}

void Input::endStep() {
    waitsForStep_ = false;
    wheelNotches_ = 0;
    wentDown_.fill(false);

    const bool isShown = TabManagement::isCurrentClientShown();
    // The request is used up by each step, so the mode ends as soon as a field stops asking. A
    // hidden client leaves the engine's setting alone.
    textEntry_ = std::exchange(textEntryRequested_, false) && isShown && Main::gI().isPC;
    if (isShown)
        engineInput().setTextEntry(textEntry_);
}

void Input::releaseAll() {
    *this = {};
    engineInput().setTextEntry(false);

    auto& canvas = GameCanvas::gI();
    canvas.clearKeyPressed();
    canvas.clearKeyHold();
    canvas.keyAsciiPress = 0;
    canvas.clearAllPointerEvent();
    canvas.isPointerMove = false;
    mScreen::shared().keyTouch = mScreen::TOUCH_NONE;
}

} // namespace kav
