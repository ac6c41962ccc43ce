/*
 * Keeps one notice box per client. `show` fills in the state, `update` counts `delay` down and
 * hides the box when it reaches 0, and `paint` draws whichever layout the state calls for.
 * `showWait` builds on `show` and adds the lock that selects the spinner.
 */
#include "client/ui/InfoDlg.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/mFont.h"
#include "client/ui/Paint.h"
#include "client/ui/mResources.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int LONGEST_WAIT = 1000;

} // namespace

InfoDlg& InfoDlg::gI() {
    return perClient<InfoDlg>();
}

void InfoDlg::show(std::string_view newTitle, std::optional<std::string> newSubtitle, int updates) {
    isShow = true;
    title = newTitle;
    subtitke = std::move(newSubtitle);
    delay = updates;
}

void InfoDlg::showWait() {
    // A wait ends by itself after 1000 updates, even if nothing calls `hide`.
    show(mResources::PLEASEWAIT, std::nullopt, LONGEST_WAIT);
    isLock = true;
}

void InfoDlg::hide() {
    *this = {};
}

void InfoDlg::update() {
    // A delay that starts at 0 never counts down, so such a box stays until `hide` is called.
    if (delay > 0 && --delay == 0)
        hide();
}

void InfoDlg::paint(mGraphics& g) const {
    if (!isShow || GameScr::gI().isPaintAlert)
        return;
    const auto& canvas = GameCanvas::gI();
    const int middle = canvas.w / 2;
    const mFont font = mFont::tahoma_8b;
    Paint::paintPopUp(middle - 75, 10, 150, 55, g);
    if (isLock) {
        // The spinner sits left of the title, whose centre moves 5 pixels right.
        canvas.paintShukiren(middle - font.getWidth(title) / 2 - 10, 38, g);
        font.drawString(g, title, middle + 5, 31, mFont::CENTER);
    } else if (subtitke) {
        font.drawString(g, title, middle, 23, mFont::CENTER);
        mFont::tahoma_7_green2.drawString(g, *subtitke, middle, 40, mFont::CENTER);
    } else {
        font.drawString(g, title, middle, 31, mFont::CENTER);
    }
}

} // namespace kav
