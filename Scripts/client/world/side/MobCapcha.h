#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

#include <string>

namespace kav {

class Image;
class mGraphics;

/// The creature that hovers by the own character until the text in its picture has been typed.
/// `GameScr::mobCapcha` tells whether it is there.
class MobCapcha {
public:
    static MobCapcha& gI();

    void appear(Ref<Image> picture, std::string_view keys);
    /// It darts at the character.
    void attack() { isAttack = true; }
    /// It bursts at the next update.
    void burst() { explode = true; }

    /// Shows a typed character and sends it.
    void type(char32_t character);
    /// One step; does nothing while it is absent.
    void update();
    /// The touches on the key row.
    void updateKeyTouch();
    /// The creature and the key row, in screen coordinates.
    void paint(mGraphics& g) const;
    /// The touch area of the keys.
    Rect keyRow() const;

    std::string keyInput;

private:
    void chooseTarget();
    void paintKeys(mGraphics& g) const;

    Ref<Image> imgMob;
    Ref<Image> imgCapcha;
    std::u32string strCapcha;
    int pressedKey = -1;
    bool isAttack = false;
    bool explode = false;
    int delay = 0;
    Point at; ///< On the screen.
    Point target;
    Point remainder;
    int dir = 1;
    int steps = 0;
};

} // namespace kav
