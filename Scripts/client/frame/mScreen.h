#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

namespace kav {

class Command;
class mGraphics;

/// Base of every screen: three soft keys, drawn in the command bar and fired by key or tap.
class mScreen : public virtual Object {
public:
    /// Values of `keyTouch`. The in-game screen numbers its own controls after these.
    static constexpr int TOUCH_NONE = -1, TOUCH_LEFT = 0, TOUCH_CENTER = 1, TOUCH_RIGHT = 2;

    struct Shared {
        int ITEM_HEIGHT = 0;
        int cmdW = 68;
        int cmdH = 26;
        int keyTouch = TOUCH_NONE; ///< The control under a held pointer.
        int keyMouse = TOUCH_NONE; ///< The in-game control under the mouse.
    };
    static Shared& shared();

    /// Whether a tap was just released on the command. A tap that the screen manager kept for the soft keys counts here
    /// and nowhere else, and a command that it hits gets it back to take.
    static bool getCmdPointerLast(const Ref<Command>& cmd);
    /// The box of the soft key TOUCH_LEFT, TOUCH_CENTER or TOUCH_RIGHT of the command bar.
    static Rect softKeyArea(int key);
    /// Where a tap fires that soft key: its box, or the key's picture.
    static bool isInSoftKeyPlace(int key, Point at);
    /// Whether a tap at the point fires the command: its own box once placed, else its soft key's place on the bar of
    /// the dialog or screen that shows it.
    static bool takesTapAt(const Ref<Command>& cmd, Point at);

    Ref<Command> left;
    Ref<Command> center;
    Ref<Command> right;
    Ref<Command> cmdClose;

    /// Makes this the current screen. A Ref or the client must own it.
    virtual void switchToMe();
    virtual void unLoad() {}
    virtual void keyPress(int /*keyCode*/) {}
    virtual void update() {}
    virtual void updateKey();
    virtual void paint(mGraphics& g);
    /// Where the tab button stands over this screen, given its usual place. A screen moves it off its panel.
    virtual Rect placeTabButton(Rect usual) const { return usual; }
    /// Whether one of the keys that the command bar shows for this screen takes a tap at the point, by the same rule as
    /// `takesTapAt`.
    bool isOnSoftKey(Point at) const;
};

} // namespace kav
