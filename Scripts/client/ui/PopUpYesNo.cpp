/*
 * Shows a question with a countdown near the top right corner and an accept button to its left.
 * setPopUp stores the question and commands and starts the countdown; update then places the box
 * and counts the seconds, and paint draws with the position that update left behind. Without
 * cmdYes, both do nothing. Neither command is performed here: when the countdown ends, the pop-up
 * is simply dropped.
 */
#include "client/ui/PopUpYesNo.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/TabController.h"
#include "client/platform/Image.h"
#include "client/platform/Res.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mSystem.h"
#include "client/ui/PopUp.h"
#include "client/ui/TField.h"
#include "client/ui/TextInfo.h"
#include "client/ui/mResources.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int BUTTON_ROOM = 35;

} // namespace

void PopUpYesNo::setPopUp(std::string_view question, Ref<Command> yes, Ref<Command> no) {
    info = question;
    cmdYes = std::move(yes);
    cmdNo = std::move(no);

    const auto& game = GameScr::gI();
    for (const Ref<Command>& button : {cmdYes, cmdNo}) {
        // Until the game screen has its button picture, a command keeps its own picture and size.
        if (!button || !game.imgNut)
            continue;
        button->img = game.imgNut;
        button->imgFocus = game.imgNutF;
        button->w = game.imgNut->getWidth();
        button->h = game.imgNut->getHeight();
    }

    last = mSystem::currentTimeMillis();
    const int length = text::length(question);
    // Long questions get a third of a second per character: 60 characters give 20 seconds. At 45
    // the result is 15, the same as for short ones.
    dem = length > 44 ? length / 3 : 15;
    TextInfo::gI().reset();
}

void PopUpYesNo::update() {
    if (!cmdYes)
        return;
    const int screenWidth = GameCanvas::gI().w;
    // With W at 120, the screen has to be wider than 325. At 480 the box goes to (305, 5), at 320
    // to (195, 45), before the shift below.
    const bool fitsBesideInfoBar = screenWidth - 50 > W + 155;
    X = screenWidth - W - (fitsBesideInfoBar ? 55 : 5);
    Y = fitsBesideInfoBar ? 5 : 45;
    // bounds() reads the X and Y just set and includes the accept button, so the button is kept
    // clear as well.
    const Point shift = TabController::gI().shiftClearOfButton(bounds());
    X += shift.x;
    Y += shift.y;
    cmdYes->moveTo(X - BUTTON_ROOM, Y);

    const int64_t now = mSystem::currentTimeMillis();
    Res::outz(text::concat("curr - last= ", now - last));
    if (now - last >= 1000) {
        // Restarts from now, not from last + 1000, so a stall of several seconds takes just one
        // off the countdown.
        last = now;
        --dem;
    }
    // This may release the last Ref to this object, so no member may be touched after it.
    if (dem == 0)
        GameScr::gI().popUpYesNo = nullptr;
}

Rect PopUpYesNo::bounds() const {
    return {X - BUTTON_ROOM, Y, BUTTON_ROOM + W, H};
}

void PopUpYesNo::paint(mGraphics& g) const {
    if (!cmdYes)
        return;
    const bool isTouch = GameCanvas::gI().isTouch;
    // Without touch the box is 10 higher, to make room for the key hint at its lower edge.
    PopUp::paintPopUp(g, X, Y, W, isTouch ? H : H + 10, 0xFFFFFF, false);
    TextInfo::gI().paint(g, info, X + 5, Y + H / 2 - (isTouch ? 4 : 6), W - 10, H, mFont::tahoma_7);
    if (isTouch) {
        cmdYes->paint(g);
        mFont::tahoma_7_yellow.drawString(g, std::to_string(dem), cmdYes->x + cmdYes->w / 2, cmdYes->y + cmdYes->h + 5,
                                          mFont::CENTER, mFont::tahoma_7_grey);
    } else {
        const FixedText hint = TField::isQwerty ? mResources::do_accept_qwerty : mResources::do_accept;
        mFont::tahoma_7b_blue.drawString(g, text::concat(hint, dem, ")"), X + W / 2, Y + H - 6, mFont::CENTER);
    }
}

} // namespace kav
