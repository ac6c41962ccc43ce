/*
 * Runs the captcha creature on top of the game screen. A server message hands its picture and key
 * string to appear; from then on each update picks a target near the own character and eases the
 * creature towards it, and paint draws it with the picture, the typed text and the touch keys.
 * attack and burst only set flags, which the next update acts on. GameScr::mobCapcha is the shared
 * switch: appear sets it, the burst clears it, and both update and updateKeyTouch return at once
 * while it is false.
 */
#include "client/world/side/MobCapcha.h"

#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Image.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Menu.h"
#include "client/ui/PopUp.h"
#include "client/ui/panel/Panel.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/Effect.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>
#include <utility>

namespace kav {

namespace {

constexpr int CENTRE = StaticObj::VCENTER_HCENTER;
constexpr int SIZE = 40;
constexpr int FRAMES = 3;
constexpr int DART_STEPS = 5;

/// Eases as the camera does, carrying the sixteenths that are left over.
void ease(int& position, int& remainder, int target) {
    if (position == target)
        return;
    // Four sixteenths are a quarter of the way. From 0 to 10 the first step has 40 sixteenths: it
    // moves 2 and keeps 8. Without the remainder the motion would stall at 7, where 12 sixteenths
    // give no whole pixel. Leftwards the shift rounds down and the mask keeps a remainder of 0 to
    // 15, so nothing is lost there either.
    const int sixteenths = remainder + (target - position) * 4;
    position += sixteenths >> 4;
    remainder = sixteenths & 15;
}

} // namespace

MobCapcha& MobCapcha::gI() {
    return perClient<MobCapcha>();
}

void MobCapcha::appear(Ref<Image> picture, std::string_view keys) {
    if (!imgMob)
        imgMob = GameCanvas::loadImage("/mainImage/myTexture2dmobCapcha.png");
    imgCapcha = std::move(picture);
    strCapcha = text::decode(keys);
    // The five dashes fix the length of the shown text, since type drops one character for each
    // that it adds.
    keyInput = "-----";
    pressedKey = -1;
    explode = isAttack = false;
    delay = 0;
    auto& screen = GameScr::gI();
    screen.mobCapcha = true;
    screen.right = nullptr;
}

void MobCapcha::type(char32_t character) {
    // Only the shown form is altered; the server gets the character as it was typed.
    const char32_t shown = character == U' ' || character == U'\n' ? U'-' : text::toUpper(character);
    // The text shifts left: "-----" becomes "----A", then "---AB".
    keyInput = text::substring(keyInput, 1) + text::encode(shown);
    Service::gI().mobCapcha(character);
}

void MobCapcha::chooseTarget() {
    const auto me = Char::myCharz();
    const Point feet = me->position() - worldView().origin();
    if (isAttack) {
        target = feet;
        // The dart lasts five updates, the fifth still aiming at the feet; after it the creature
        // goes back to hovering.
        if (++delay == DART_STEPS) {
            isAttack = false;
            delay = 0;
        }
    } else {
        // The sideways goal is renewed on every third tick only, 20 pixels off on the side
        // opposite to cdir: feet at 100 and cdir 1 give 80.
        if (gameTick() % 3 == 0)
            target.x = feet.x - 20 * me->cdir;
        target.y = feet.y - 40;
    }
    dir = feet.x < at.x ? -1 : 1;
}

void MobCapcha::update() {
    auto& screen = GameScr::gI();
    if (!screen.mobCapcha)
        return;
    chooseTarget();
    // The exchange clears the flag, so one burst makes one explosion. It comes after chooseTarget,
    // which would otherwise overwrite the target set here.
    if (std::exchange(explode, false)) {
        EffecMn::gI().addEff(Effect::EXPLOSION, screen.cmx + at.x, screen.cmy + at.y, 2, 10, Effect::ONE_SHOT);
        screen.mobCapcha = false;
        target = {-screen.cmx, -screen.cmy};
    }
    ease(at.x, remainder.x, target.x);
    ease(at.y, remainder.y, target.y);
    // Counts 0 to 14; paint divides by 5, so each of the three frames lasts five updates.
    steps = (steps + 1) % (5 * FRAMES);
}

Rect MobCapcha::keyRow() const {
    const auto& canvas = GameCanvas::gI();
    const int pitch = GameScr::gI().disXC;
    const int width = pitch * static_cast<int>(strCapcha.size());
    return {(canvas.w - width) / 2, canvas.h - 40, width, pitch};
}

void MobCapcha::updateKeyTouch() {
    auto& canvas = GameCanvas::gI();
    const auto& screen = GameScr::gI();
    if (!screen.mobCapcha || screen.isNotPaintTouchControl())
        return;
    // Cleared on each call, so a key stays lit only while the pointer is held on it.
    pressedKey = -1;
    const Rect row = keyRow();
    if (!canvas.isTouchControl || strCapcha.empty() || !canvas.isPointerHoldIn(row))
        return;
    // A pointer on the row's right edge would divide to the number of keys, one past the last,
    // hence the minimum.
    pressedKey = std::min((canvas.px - row.x) / screen.disXC, static_cast<int>(strCapcha.size()) - 1);
    if (canvas.isTapReleased()) {
        canvas.clearAllPointerEvent();
        type(strCapcha[pressedKey]);
    }
}

void MobCapcha::paint(mGraphics& g) const {
    GameScr::resetTranslate(g);
    g.drawImage(imgCapcha, at.x, at.y - 40, CENTRE);
    PopUp::paintPopUp(g, at.x - 25, at.y - 70, 50, 20, 0xFFFFFF, false);
    mFont::tahoma_7b_dark.drawString(g, keyInput, at.x, at.y - 65, mFont::CENTER);
    // One pixel lower on the last four ticks of every ten.
    const int bob = gameTick() % 10 > 5 ? 1 : 0;
    g.drawRegion(imgMob, 0, SIZE * (steps / 5), SIZE, SIZE, dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR,
                 at.x, at.y + 3 + bob, CENTRE);

    const auto& canvas = GameCanvas::gI();
    if (canvas.isTouch && !canvas.menu->showMenu && !canvas.panel->isShow && !ChatPopup::shared().currChatPopup)
        paintKeys(g);
}

void MobCapcha::paintKeys(mGraphics& g) const {
    const auto& screen = GameScr::gI();
    const Rect row = keyRow();
    for (int i = 0; i < std::ssize(strCapcha); ++i) {
        const int x = row.x + i * screen.disXC + screen.disXC / 2;
        const bool isPressed = i == pressedKey;
        const mFont font = isPressed ? mFont::tahoma_7b_green2 : mFont::tahoma_7b_dark;
        g.drawImage(isPressed ? screen.imgNutF : screen.imgNut, x, row.y + 15, CENTRE);
        font.drawString(g, text::encode(strCapcha[i]), x, row.y + 10, mFont::CENTER);
    }
}

} // namespace kav
