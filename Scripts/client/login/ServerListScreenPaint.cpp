/*
 * Paints the start screen from back to front: the backdrop picture, the corner labels, then either
 * the buttons or the progress of the download. An open dialog ends the painting after the labels.
 * Positions are worked out from the canvas size on each call, so no layout is kept here. The logo
 * is fitted against the rectangle of the address label, which ties addressLabel to what
 * paintLabels draws.
 */
#include "client/login/ServerListScreen.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/GameMidlet.h"
#include "client/login/Backdrop.h"
#include "client/login/ServerList.h"
#include "client/platform/Image.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/Command.h"
#include "client/ui/mResources.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int CLEAR_OF_TAB_BUTTON = 84;
constexpr int LAMP_FRAMES = 3;
constexpr Size PROGRESS_BAR{160, 12};
constexpr int BAR_OUTLINE = 0x33283B;
constexpr int BAR_EMPTY = 0xFFF6E0;
constexpr int BAR_FULL = 0x4CAF50;

// Any state other than CONNECTING and NOT_CONNECTED shows the third frame.
int lampFrame(int testConnect) {
    return testConnect == ServerListScreen::CONNECTING ? 0 : testConnect == ServerListScreen::NOT_CONNECTED ? 1 : 2;
}

void paintProgressBar(mGraphics& g, Point origin, int percent) {
    const auto [w, h] = PROGRESS_BAR;
    g.setColor(BAR_OUTLINE);
    // One pixel larger on each side and painted first, so that its rim stays visible around the
    // bar.
    g.fillRect(origin.x - 1, origin.y - 1, w + 2, h + 2, h / 2 + 1);
    g.setColor(BAR_EMPTY);
    g.fillRect(origin.x, origin.y, w, h, h / 2);
    g.setColor(BAR_FULL);
    // The filled part is never narrower than the bar is high, which leaves room for its round
    // ends: 0% is 12 pixels wide, 50% is 12 + 148 * 50 / 100 = 86, and 100% is the full 160. The
    // clamp keeps other values inside the bar.
    g.fillRect(origin.x, origin.y, h + (w - h) * std::clamp(percent, 0, 100) / 100, h, h / 2);
}

} // namespace

void ServerListScreen::paint(mGraphics& g) {
    Backdrop::paintPicture(g);
    paintLabels(g);
    if (GameCanvas::gI().currentDialog)
        return;
    if (showsButtons())
        paintButtons(g);
    else
        paintDownload(g);
}

namespace {

bool isKeypadPhone() {
    return mSystem::gI().clientType == mSystem::JAVA && !GameCanvas::gI().isTouch;
}

} // namespace

// Must choose the same place as paintLabels does, or the logo would be fitted against a spot where
// the address is not drawn.
Rect ServerListScreen::addressLabel() {
    if (isKeypadPhone())
        return Backdrop::cornerLabel(linkweb, GameCanvas::gI().h - 15);
    return Backdrop::cornerLabel(linkweb, 2, CLEAR_OF_TAB_BUTTON);
}

void ServerListScreen::paintLabels(mGraphics& g) const {
    const auto& canvas = GameCanvas::gI();
    if (isKeypadPhone())
        Backdrop::paintCornerLabel(g, linkweb, canvas.h - 15);
    else
        Backdrop::paintCornerLabel(g, linkweb, 2, CLEAR_OF_TAB_BUTTON);
    Backdrop::paintCornerLabel(g, text::concat("v", GameMidlet::VERSION, "(", mGraphics::shared().zoomLevel, ")"), 17);
    paintDeleteData(g);
    if (mSystem::gI().isTest) {
        const char* state = testConnect == NOT_CONNECTED ? " disconnect" : " connected";
        Backdrop::paintCornerLabel(g, ServerList::gI().selectedName() + state, 32);
    }
}

void ServerListScreen::paintDeleteData(mGraphics& g) const {
    if (cmdDeleteRMS)
        Backdrop::paintCornerLabel(g, mResources::xoadulieu, GameCanvas::gI().h - 15);
}

void ServerListScreen::paintButtons(mGraphics& g) const {
    // Reads the first button without a check, so cmd must hold at least one whenever the buttons
    // are shown.
    Backdrop::paintLogo(g, cmd[0]->y, addressLabel());
    for (const Ref<Command>& button : cmd)
        button->paint(g);
    if (!lamp)
        return;
    // The lamp image stacks its frames vertically: an image 36 pixels high has frames of 12, and
    // NOT_CONNECTED starts at y = 12.
    const Size frame{lamp->getWidth(), lamp->getHeight() / LAMP_FRAMES};
    g.drawRegion(lamp, 0, lampFrame(testConnect) * frame.h, frame.w, frame.h, mGraphics::TRANS_NONE,
                 cmdServer->bounds().right() + frame.w / 2 + 4, cmdServer->y + 12, StaticObj::VCENTER_HCENTER);
}

void ServerListScreen::paintDownload(mGraphics& g) const {
    const auto& canvas = GameCanvas::gI();
    Backdrop::paintLogo(g, canvas.hh + 10, addressLabel());
    if (isGetData) {
        mFont::tahoma_7b_white.drawStringBorder(g, text::concat(text::trim(strWait), " ", percent, "%"), canvas.hw,
                                                canvas.hh + 24, mFont::CENTER, mFont::tahoma_7b_dark);
        paintProgressBar(g, {canvas.hw - PROGRESS_BAR.w / 2, canvas.hh + 42}, percent);
    }
    if (cmdDownload)
        cmdDownload->paint(g);
}

} // namespace kav
