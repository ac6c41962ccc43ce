/*
 * Turns key and pointer events into flags that other code can read. A key goes first to the open
 * dialog, or else to the screen, and then marks its slots in keyPressed and keyHold unless a
 * dialog is involved. keyHold falls with the release of the key, whereas keyPressed stays until
 * clearKeyPressed. The pointer methods keep the press point, the current point and the flags that
 * tell a tap from a drag.
 */
#include "client/frame/GameCanvas.h"

#include "client/platform/mSystem.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Dialog.h"
#include "client/ui/panel/Panel.h"
#include "client/world/screen/GameScr.h"
#include "client/world/side/CrackBallScr.h"

#include <cstdlib>

namespace kav {

namespace {

/// A pointer that strays further from its press no longer taps.
constexpr int DRAG_THRESHOLD = 9;

struct SlotOfKey {
    int code;
    int slot;
};

// A code may have several rows: FIRE marks both ENTER and FIRE. The loops over this table
// therefore must not stop at the first match.
constexpr SlotOfKey SLOTS[] = {
    {'0', 0},
    {'1', 1},
    {'2', 2},
    {'3', 3},
    {'4', 4},
    {'5', 5},
    {'6', 6},
    {'7', 7},
    {'8', 8},
    {'9', 9},
    {'q', KeySlot::Q},
    {KeyCode::LEFT_SOFT, KeySlot::LEFT_SOFT},
    {KeyCode::RIGHT_SOFT, KeySlot::RIGHT_SOFT},
    {KeyCode::CLEAR, KeySlot::CLEAR},
    {KeyCode::FIRE, KeySlot::ENTER},
    {KeyCode::FIRE, KeySlot::FIRE},
    {KeyCode::TAB, KeySlot::TAB},
    {KeyCode::UP, KeySlot::UP},
    {KeyCode::DOWN, KeySlot::DOWN},
    {KeyCode::LEFT, KeySlot::LEFT},
    {KeyCode::RIGHT, KeySlot::RIGHT},
};

constexpr FixedTable ASCII_CONTROL_KEYS{8, 10, 13, 31, 32};

bool isAsciiKey(int code) {
    // The span from 'A' to 'z' also takes in the six characters between 'Z' and 'a', such as '['
    // and '_'.
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'z') || ASCII_CONTROL_KEYS.contains(code);
}

// The digits 0, 7 and 9 are left out, so they reach their slots even when digitsSteer is false.
bool isSteeringDigit(int code) {
    return (code >= '1' && code <= '6') || code == '8';
}

bool digitsSteer(const GameCanvas& canvas) {
    return canvas.isCurrent<CrackBallScr>() ||
           (canvas.isCurrent<GameScr>() && GameCanvas::isMoveNumberPad && !ChatTextField::gI().isShow);
}

/// Gives a key to the dialog, or else to the screen.
void routeKey(GameCanvas& canvas, int keyCode) {
    // The local Ref holds the dialog while it handles the key, even if that closes it.
    // keyAsciiPress is then cleared so the same key is not read again; a screen still finds it
    // set.
    if (const Ref<Dialog> dialog = canvas.currentDialog) {
        dialog->keyPress(keyCode);
        canvas.keyAsciiPress = 0;
    } else if (const Ref<mScreen> screen = canvas.currentScreen) {
        screen->keyPress(keyCode);
    }
}

} // namespace

void GameCanvas::keyPressedz(int keyCode) {
    lastTimePress = mSystem::currentTimeMillis();
    // Set before mapKeyPress, which may pass the key to a dialog and clear it again.
    if (isAsciiKey(keyCode))
        keyAsciiPress = keyCode;
    mapKeyPress(keyCode);
}

// Typed text reaches the dialog or the screen but marks no slots.
void GameCanvas::characterTyped(char32_t character) {
    lastTimePress = mSystem::currentTimeMillis();
    keyAsciiPress = static_cast<int>(character);
    routeKey(*this, keyAsciiPress);
}

void GameCanvas::mapKeyPress(int keyCode) {
    // Noted before routing, because the key may close the dialog and must not then act on the
    // screen behind it.
    const bool hadDialog = bool(currentDialog);
    routeKey(*this, keyCode);
    // The key that has just opened a dialog must not answer it as well.
    if (hadDialog || currentDialog || (isSteeringDigit(keyCode) && !digitsSteer(*this)))
        return;
    for (const auto& [code, slot] : SLOTS) {
        if (code == keyCode)
            keyHold[slot] = keyPressed[slot] = true;
    }
}

void GameCanvas::keyReleasedz(int keyCode) {
    keyAsciiPress = 0;
    mapKeyRelease(keyCode);
}

// Leaves keyPressed alone, so a key tapped and released between two reads is not lost.
void GameCanvas::mapKeyRelease(int keyCode) {
    for (const auto& [code, slot] : SLOTS) {
        if (code == keyCode)
            keyHold[slot] = false;
    }
}

void GameCanvas::clearKeyPressed() {
    keyPressed.fill(false);
    isPointerJustRelease = isReleaseKeptForSoftKeys = false;
}

void GameCanvas::clearKeyHold() {
    keyHold.fill(false);
}

void GameCanvas::pointerPressed(int x, int y) {
    isPointerDown = isPointerClick = isPointerJustDown = true;
    isPointerJustRelease = isPointerMove = isReleaseKeptForSoftKeys = false;
    px = pxFirst = pxLast = x;
    py = pyFirst = pyLast = y;
    lastTimePress = mSystem::currentTimeMillis();
}

void GameCanvas::pointerDragged(int x, int y) {
    // Measured from the press point, which dragging does not move. After a press at x = 100, 109
    // is still a tap and 110 a drag. Coming back does not restore isPointerClick.
    if (std::abs(x - pxLast) > DRAG_THRESHOLD || std::abs(y - pyLast) > DRAG_THRESHOLD) {
        isPointerDown = isPointerMove = true;
        isPointerClick = false;
    }
    px = x;
    py = y;
    // arrPos is a ring: after the last entry the oldest is overwritten.
    curPos = (curPos + 1) % arrPos.size();
    arrPos[curPos] = Point{x, y};
}

// isPointerClick is left as it was, so together with isPointerJustRelease it tells a tap from the
// end of a drag.
void GameCanvas::pointerReleased(int x, int y) {
    isPointerDown = isPointerMove = false;
    isPointerJustRelease = true;
    mScreen::shared().keyTouch = mScreen::TOUCH_NONE;
    px = x;
    py = y;
}

void GameCanvas::pointerMouse(int x, int y) {
    pxMouse = x;
    pyMouse = y;
}

void GameCanvas::scrollMouse(int a) {
    if (panel && panel->isShow)
        panel->updateScroolMouse(a);
}

void GameCanvas::clearAllPointerEvent() {
    isPointerClick = isPointerJustRelease = isPointerDown = isPointerJustDown = isReleaseKeptForSoftKeys = false;
    auto& game = GameScr::gI();
    game.lastSingleClick = 0;
    game.isPointerDowning = false;
}

} // namespace kav
