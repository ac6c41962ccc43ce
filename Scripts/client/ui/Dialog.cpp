/*
 * Runs the soft keys of a modal box. `keyPress` turns a key code into a slot and marks it held and
 * pressed on the canvas; `update` then tries the centre, left and right commands, in that order,
 * against their slots and against taps. It ends by clearing the canvas's key state, so a press
 * lasts for one update at most.
 */
#include "client/ui/Dialog.h"

#include "client/frame/GameCanvas.h"
#include "client/ui/Paint.h"

#include <optional>

namespace kav {

namespace {

std::optional<int> slotOf(int keyCode) {
    switch (keyCode) {
    case KeyCode::UP:
    case -38:
        return KeySlot::up();
    case KeyCode::DOWN:
    case -39:
        return KeySlot::down();
    case KeyCode::FIRE:
    case '\n':
        return KeySlot::confirm();
    case KeyCode::LEFT_SOFT:
    case -6:
        return KeySlot::LEFT_SOFT;
    case KeyCode::RIGHT_SOFT:
    case -7:
        return KeySlot::RIGHT_SOFT;
    default:
        return std::nullopt;
    }
}

// The command is taken by value, so it stays alive even when its action drops it from the dialog.
void performIfPressed(Ref<Command> key, int slot) {
    if (!key)
        return;
    const bool takesTaps = !key->caption.empty();
    if (!GameCanvas::gI().takeKey(slot) && !(takesTaps && mScreen::getCmdPointerLast(key)))
        return;
    key->performAction();
    mScreen::shared().keyTouch = mScreen::TOUCH_NONE;
}

} // namespace

void Dialog::paint(mGraphics& g) {
    GameCanvas::gI().resetTrans(g);
    Paint::paintCmdBar(g, left, center, right);
}

void Dialog::keyPress(int keyCode) {
    if (const auto slot = slotOf(keyCode)) {
        auto& canvas = GameCanvas::gI();
        canvas.keyHold[*slot] = true;
        canvas.keyPressed[*slot] = true;
    }
}

void Dialog::update() {
    performIfPressed(center, KeySlot::confirm());
    performIfPressed(left, KeySlot::LEFT_SOFT);
    performIfPressed(right, KeySlot::RIGHT_SOFT);
    GameCanvas::gI().clearKeyPressed();
    GameCanvas::gI().clearKeyHold();
}

} // namespace kav
