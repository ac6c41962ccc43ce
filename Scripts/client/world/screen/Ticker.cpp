/*
 * Runs queued announcements along the bottom edge, one at a time from right to left. add queues a
 * line, update moves the first and drops it once it has left the screen, and paint draws it inside
 * the band that strip leaves free. The position and width held here belong to the first line only,
 * so they are set anew whenever another becomes first.
 */
#include "client/world/screen/Ticker.h"

#include "client/Mod/BossNotices.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"
#include "client/world/screen/TouchControls.h"

namespace kav {
namespace {

constexpr int SPEED = 2;
constexpr int STRIP_HEIGHT = 13;

} // namespace

Ticker& Ticker::gI() {
    return perClient<Ticker>();
}

void Ticker::add(std::string line) {
    // Only a line that finds the queue empty starts at once; the others are measured by update
    // when their turn comes.
    if (vChatVip.empty()) {
        currChatWidth = mFont::tahoma_7b_yellowSmall.getWidth(line);
        xChatVip = GameCanvas::gI().w;
    }
    if (line.starts_with('!')) {
        line.erase(0, 1);
        GameScr::gI().isFireWorks = true;
    }
    vChatVip.push_back(std::move(line));
}

void Ticker::clear() {
    vChatVip.clear();
    GameScr::gI().isFireWorks = false;
}

void Ticker::update() {
    if (vChatVip.empty())
        return;
    xChatVip -= SPEED;
    if (xChatVip >= -currChatWidth)
        return;
    xChatVip = GameCanvas::gI().w;
    vChatVip.removeAt(0);
    // Goes through clear so that the fireworks end with the last line.
    if (vChatVip.empty())
        clear();
    else
        currChatWidth = mFont::tahoma_7b_white.getWidth(vChatVip[0]);
}

Rect Ticker::strip() {
    const GameCanvas& canvas = GameCanvas::gI();
    // On a canvas 320 wide, labels ending at 217 leave 103 pixels, and a fire button from 275 cuts
    // these to 58.
    Rect strip{0, canvas.h - STRIP_HEIGHT, canvas.w, STRIP_HEIGHT};
    if (const Rect labels = hud::lowerKeyLabels(); strip.overlaps(labels))
        strip = {labels.right(), strip.y, strip.right() - labels.right(), strip.h};
    // The stick's fire button reaches into the lower right corner.
    if (const Rect fire = fireButtonPicture(); strip.overlaps(fire))
        strip.w = fire.x - strip.x;
    return strip;
}

void Ticker::paint(mGraphics& g) const {
    if (vChatVip.empty() || !GameScr::gI().isPaintChatVip)
        return;
    const Rect area = strip();
    g.fillTrans(area.x, area.y, area.w, area.h);
    // Without the clip the text would run over the labels and the fire button that strip has
    // avoided.
    g.setClip(area);
    mFont::tahoma_7b_yellow.drawString(g, vChatVip[0], xChatVip, area.y, mFont::LEFT, mFont::tahoma_7b_dark);
    g.reset();
}

void GameScr::chatVip(const std::string& text) {
    // Added first, so that the notice handler receives the line as stored, without its mark.
    Ticker::gI().add(text);
    BossNotices::gI().onServerNotice(Ticker::gI().lines().back());
}

} // namespace kav
