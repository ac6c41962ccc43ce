#include "client/frame/mScreen.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/Main.h"
#include "client/platform/Client.h"
#include "client/platform/mGraphics.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/Dialog.h"
#include "client/ui/Menu.h"
#include "client/ui/Paint.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kav {

namespace {

/// A soft key with a position of its own is a button there; any other stands in its place on the bar.
bool hasOwnPosition(const Command& cmd) {
    return cmd.x >= 0 && cmd.y != 0;
}

/// Highlights a soft key while the pointer is in its box, and tells whether a tap has ended there.
bool trackSoftKey(int key) {
    const auto& canvas = GameCanvas::gI();
    if (!(canvas.isPointerDown || canvas.isPointerJustRelease) || !mScreen::isInSoftKeyPlace(key, canvas.pointer()))
        return false;
    mScreen::shared().keyTouch = key;
    return canvas.isTapReleased();
}

bool isDialogKeyTapped(const Dialog& dialog, const Ref<Command>& cmd) {
    return (dialog.center && trackSoftKey(mScreen::TOUCH_CENTER) && cmd == dialog.center) ||
           (dialog.left && trackSoftKey(mScreen::TOUCH_LEFT) && cmd == dialog.left) ||
           (dialog.right && trackSoftKey(mScreen::TOUCH_RIGHT) &&
            (cmd == dialog.right || cmd == ChatTextField::gI().right));
}

bool isScreenKeyTapped(const mScreen& screen, const Ref<Command>& cmd) {
    return (cmd == screen.left && trackSoftKey(mScreen::TOUCH_LEFT)) ||
           (cmd == screen.right && trackSoftKey(mScreen::TOUCH_RIGHT)) ||
           ((cmd == screen.center || ChatPopup::shared().currChatPopup) && trackSoftKey(mScreen::TOUCH_CENTER));
}

/// Takes the key or the tap that fires a soft key.
bool takeSoftKey(int slot, const Ref<Command>& cmd) {
    auto& canvas = GameCanvas::gI();
    if (!canvas.takeKey(slot) && !mScreen::getCmdPointerLast(cmd))
        return false;
    mScreen::shared().keyTouch = mScreen::TOUCH_NONE;
    canvas.isPointerJustRelease = false;
    return true;
}

bool hitTest(const Ref<Command>& cmd) {
    if (hasOwnPosition(*cmd))
        return cmd->isPointerPressInside();
    const auto& canvas = GameCanvas::gI();
    return canvas.currentDialog ? isDialogKeyTapped(*canvas.currentDialog, cmd)
                                : isScreenKeyTapped(*canvas.currentScreen, cmd);
}

/// A screen's or a dialog's three soft keys, each with its place on the bar.
template <class Keys>
std::array<std::pair<Ref<Command>, int>, 3> keySlots(const Keys& keys) {
    return {
        {{keys.left, mScreen::TOUCH_LEFT}, {keys.center, mScreen::TOUCH_CENTER}, {keys.right, mScreen::TOUCH_RIGHT}}};
}

/// Whether a tap at the point lands on the key: its own box once placed, else its place on the bar.
bool isOnKey(const Ref<Command>& cmd, int slot, Point at) {
    return cmd && (hasOwnPosition(*cmd) ? cmd->tapArea().contains(at) : mScreen::isInSoftKeyPlace(slot, at));
}

void performIfSet(Ref<Command> cmd) {
    if (cmd)
        cmd->performAction();
}

} // namespace

mScreen::Shared& mScreen::shared() {
    return perClient<Shared>();
}

Rect mScreen::softKeyArea(int key) {
    const auto& canvas = GameCanvas::gI();
    const Shared& keys = shared();
    const int room = canvas.w - keys.cmdW;
    const int x = key == TOUCH_LEFT ? 0 : key == TOUCH_CENTER ? room / 2 : room;
    return {x, canvas.h - keys.cmdH - 5, keys.cmdW, keys.cmdH + 10};
}

bool mScreen::isInSoftKeyPlace(int key, Point at) {
    // The key's picture lies a few pixels off the box, and on a short screen it is taller than the bar: both take taps.
    const Rect picture = Paint::keyPicture(key);
    return softKeyArea(key).contains(at) || (!picture.empty() && picture.contains(at));
}

bool mScreen::takesTapAt(const Ref<Command>& cmd, Point at) {
    if (!cmd)
        return false;
    if (hasOwnPosition(*cmd))
        return cmd->tapArea().contains(at);
    const auto& canvas = GameCanvas::gI();
    const auto slots = canvas.currentDialog ? keySlots(*canvas.currentDialog) : keySlots(*canvas.currentScreen);
    return std::ranges::any_of(slots,
                               [&](const auto& slot) { return slot.first == cmd && isOnKey(cmd, slot.second, at); });
}

bool mScreen::getCmdPointerLast(const Ref<Command>& cmd) {
    if (!cmd)
        return false;
    auto& canvas = GameCanvas::gI();
    const bool isKept = std::exchange(canvas.isReleaseKeptForSoftKeys, false);
    canvas.isPointerJustRelease = canvas.isPointerJustRelease || isKept;
    const bool isHit = hitTest(cmd);
    if (isKept && !isHit) {
        canvas.isPointerJustRelease = false;
        canvas.isReleaseKeptForSoftKeys = true;
    }
    return isHit;
}

bool mScreen::isOnSoftKey(Point at) const {
    return std::ranges::any_of(keySlots(*this), [&](const auto& slot) {
        return slot.first && !slot.first->caption.empty() && isOnKey(slot.first, slot.second, at);
    });
}

void mScreen::switchToMe() {
    auto& canvas = GameCanvas::gI();
    canvas.clearKeyPressed();
    canvas.clearKeyHold();
    if (const Ref<mScreen> previous = canvas.currentScreen)
        previous->unLoad();
    canvas.currentScreen = refOf(this);
}

void mScreen::updateKey() {
    const auto& canvas = GameCanvas::gI();
    const auto& chatBar = ChatTextField::gI();
    if (takeSoftKey(KeySlot::confirm(), canvas.currentScreen->center))
        performIfSet(center);
    if (takeSoftKey(KeySlot::LEFT_SOFT, canvas.currentScreen->left))
        performIfSet(chatBar.isShow ? chatBar.left : left);
    if (takeSoftKey(KeySlot::RIGHT_SOFT, canvas.currentScreen->right))
        performIfSet(chatBar.isShow ? chatBar.right : right);
}

void mScreen::paint(mGraphics& g) {
    const auto& canvas = GameCanvas::gI();
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, canvas.w, canvas.h + 1);
    if ((ChatTextField::gI().isShow && Main::gI().isPC) || canvas.currentDialog || canvas.menu->showMenu)
        return;
    Paint::paintCmdBar(g, left, center, right);
}

} // namespace kav
