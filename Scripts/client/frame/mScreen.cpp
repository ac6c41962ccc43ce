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

bool mScreen::isOnSoftKey(Point at) const {
    const std::pair<const Ref<Command>&, int> keys[] = {
        {left, TOUCH_LEFT}, {center, TOUCH_CENTER}, {right, TOUCH_RIGHT}};
    for (const auto& [cmd, key] : keys) {
        if (cmd && (hasOwnPosition(*cmd) ? cmd->tapArea().contains(at) : isInSoftKeyPlace(key, at)))
            return true;
    }
    return false;
}

bool mScreen::getCmdPointerLast(const Ref<Command>& cmd) {
    if (!cmd)
        return false;
    if (hasOwnPosition(*cmd))
        return cmd->isPointerPressInside();
    const auto& canvas = GameCanvas::gI();
    return canvas.currentDialog ? isDialogKeyTapped(*canvas.currentDialog, cmd)
                                : isScreenKeyTapped(*canvas.currentScreen, cmd);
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
