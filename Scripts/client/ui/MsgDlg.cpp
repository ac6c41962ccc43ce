/*
 * Fills, shows and times out a box of centred text near the bottom of the screen, with up to three
 * keys. The long setInfo wraps the text, sets the box height, places the keys and clears both the
 * spinner flag and the deadline. After it, show makes the dialog the canvas's current one without
 * a deadline, while pleasewait does so with one. From then on update ends the dialog once the
 * deadline has passed.
 */
#include "client/ui/MsgDlg.h"

#include "client/frame/GameCanvas.h"
#include "client/login/LoginScr.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/Paint.h"
#include "client/ui/mResources.h"

namespace kav {

namespace {

constexpr int LINES_IN_SMALLEST_BOX = 4;
constexpr int PLEASE_WAIT_MILLIS = 5000;

// Widths up to 176 get 10, up to 320 get 35, and wider screens 80.
int marginFor(int screenWidth) {
    return screenWidth <= 176 ? 10 : screenWidth <= 320 ? 35 : 80;
}

} // namespace

MsgDlg::MsgDlg() : padLeft(marginFor(GameCanvas::gI().w)) {}

void MsgDlg::setInfo(std::string_view text) {
    // The text wraps 20 narrower than the box: a screen 320 wide has a margin of 35, a box of 250
    // and lines of up to 230.
    info = mFont::tahoma_8b.splitFontArray(text, GameCanvas::gI().w - 2 * padLeft - 20);
    // Up to four lines share the fixed height of 80; from the fifth on, the height follows the
    // number of lines.
    h = info.size() > LINES_IN_SMALLEST_BOX ? info.size() * mFont::tahoma_8b.getHeight() + 20 : 80;
}

void MsgDlg::setInfo(std::string_view text, Ref<Command> leftKey, Ref<Command> centerKey, Ref<Command> rightKey) {
    setInfo(text);
    left = std::move(leftKey);
    center = std::move(centerKey);
    right = std::move(rightKey);

    const auto& canvas = GameCanvas::gI();
    const auto place = [&](const Ref<Command>& key, int fromMiddle) {
        // Without touch the keys keep the position they came with. On a touch canvas 320 wide,
        // left goes to x 87, center to 125 and right to 165.
        if (key && canvas.isTouch)
            key->moveTo(canvas.w / 2 + fromMiddle, canvas.h - 50);
    };
    place(left, -73);
    place(right, 5);
    place(center, -35);
    // A caller that wants the spinner has to set isWait after this call.
    isWait = false;
    time = NEVER;
}

void MsgDlg::pleasewait() {
    setInfo(mResources::PLEASEWAIT, nullptr, nullptr, nullptr);
    GameCanvas::gI().currentDialog = refOf(this);
    // Comes after setInfo, which would reset the deadline to NEVER.
    time = mSystem::currentTimeMillis() + PLEASE_WAIT_MILLIS;
}

void MsgDlg::show() {
    auto& canvas = GameCanvas::gI();
    canvas.clearAllPointerEvent();
    canvas.clearKeyPressed();
    canvas.currentDialog = refOf(this);
    time = NEVER;
}

void MsgDlg::update() {
    Dialog::update();
    if (time != NEVER && mSystem::currentTimeMillis() > time)
        GameCanvas::gI().endDlg();
}

void MsgDlg::paint(mGraphics& g) {
    const auto& canvas = GameCanvas::gI();
    g.setClip(0, 0, canvas.w, canvas.h);
    if (LoginScr::shared().isContinueToLogin)
        return;

    const int top = canvas.h - h - 38;
    Paint::paintPopUp(padLeft, top, canvas.w - 2 * padLeft, h, g);

    // The line step is that of tahoma_8b, the font setInfo measured the height with, so the text
    // block fits the box.
    const int lineHeight = mFont::tahoma_8b.getHeight();
    int y = top + (h - info.size() * lineHeight) / 2;
    if (isWait)
        canvas.paintShukiren(canvas.w / 2, y - 6, g);
    // The spinner is drawn 6 above the centred position and the text moves 6 below it, which keeps
    // them apart.
    y += isWait ? 6 : -2;
    for (const std::string& line : info) {
        mFont::tahoma_7b_dark.drawString(g, line, canvas.w / 2, y, mFont::CENTER);
        y += lineHeight;
    }
    Dialog::paint(g);
}

} // namespace kav
