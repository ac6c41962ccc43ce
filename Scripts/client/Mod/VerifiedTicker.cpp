/*
 * Queues notices and scrolls them one at a time from right to left through a clipped band in the
 * middle of the screen, with an animated mark in front. Adding, updating and painting share the
 * queue and the x position of its first entry.
 */
#include "client/Mod/VerifiedTicker.h"

#include "client/Mod/Overlay.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"

#include <algorithm>

namespace kav {
namespace {

constexpr int BAND_Y = 50;
constexpr int BAND_HEIGHT = 12;
/// How far from the centre a notice begins and ends.
constexpr int RUN_OUT = 100;
constexpr mFont FONT = mFont::tahoma_7_yellow;

} // namespace

VerifiedTicker& VerifiedTicker::gI() {
    return perClient<VerifiedTicker>();
}

void VerifiedTicker::LoadTickImages() {
    for (int i = 0; i < ticks.size(); ++i)
        ticks[i] = GameCanvas::loadImage(text::concat("/tick/tick_", i));
}

void VerifiedTicker::PaintTicks(mGraphics& g, int x, int y) const {
    // Each picture stays for four game ticks, so the twenty take 80: tick 81 gives 81 / 4 % 20 = 0
    // again.
    g.drawImage(ticks[GameCanvas::gI().gameTick / 4 % ticks.size()], x, y);
}

void VerifiedTicker::AddNotifTichXanh(std::string notice) {
    // Only a notice that finds the queue empty sets the position; otherwise it would make the one
    // on screen jump.
    if (listNotifTichXanh.empty()) {
        const int w = GameCanvas::gI().w;
        xNotif = w / 2 + w / 4;
        scrolling_.restart();
    }
    listNotifTichXanh.push_back(std::move(notice));
}

void VerifiedTicker::UpdateNotifTichXanh() {
    if (listNotifTichXanh.empty() || !scrolling_.take(10))
        return;
    const int centre = GameCanvas::gI().w / 2;
    // With a width of 320 and a text 50 wide, the notice goes once x falls below 160 - 50 - 100 =
    // 10, and the next starts at 260.
    if (--xNotif < centre - FONT.getWidth(listNotifTichXanh[0]) - RUN_OUT) {
        xNotif = centre + RUN_OUT;
        listNotifTichXanh.removeAt(0);
    }
}

void VerifiedTicker::PaintPlayerTichXanh(mGraphics& g) const {
    if (listNotifTichXanh.empty())
        return;
    const int w = GameCanvas::gI().w;
    // The pet's stats would lie under the band: it goes below them meanwhile.
    const int top = std::max(BAND_Y, Overlay::statsBlockBottom() + 2);
    const Rect band{w / 2 - w / 6, top, w / 3, BAND_HEIGHT};
    g.setClip(band);
    g.fillTrans(band.x, band.y, band.w, band.h);
    FONT.drawStringBorder(g, listNotifTichXanh[0], xNotif, top, mFont::LEFT, mFont::tahoma_7_grey);
    PaintTicks(g, xNotif - 12, top + 1);
    g.reset();
}

} // namespace kav
