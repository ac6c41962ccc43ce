/*
 * Runs a window that slides in from the left, lists the clan icons with their prices and sends the
 * chosen one to the server. show sets the geometry and the list, update moves the slide and the
 * list's scroll, and updateKey turns keys and taps into a selection or a command, which comes back
 * through perform. `lastSelect` is the choice that counts for preview, highlight and request; the
 * scroll's own selection is copied into it only when it is a valid row. With `isGetName` set, the
 * selection is frozen and choosing does nothing.
 */
#include "client/ui/TabClanIcon.h"

#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/SmallImage.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/Paint.h"
#include "client/ui/PopUp.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/ClanImage.h"
#include "client/world/character/Char.h"

#include <cstdlib>

namespace kav {

namespace {

enum Action { CHOOSE = 1, CLOSE = 2 };
enum ClanRequest { CREATE_CLAN = 2, CHANGE_ICON = 4 };

constexpr int ROW_HEIGHT = 24;
constexpr int HEADER_HEIGHT = 50;
/// The slide jumps the last pixels.
constexpr int SNAP_DISTANCE = 10;

// A price in xu goes before one in luong; an icon with neither gets an empty text.
std::string priceOf(const ClanImage& icon) {
    if (icon.xu > 0)
        return text::concat(icon.xu, " ", mResources::XU);
    return icon.luong > 0 ? text::concat(icon.luong, " ", mResources::LUONG) : "";
}

} // namespace

TabClanIcon::TabClanIcon()
    : left(makeRef<Command>(mResources::SELECT, this, CHOOSE)),
      right(makeRef<Command>(mResources::CLOSE, this, CLOSE)) {}

void TabClanIcon::show(bool getsName) {
    const auto& canvas = GameCanvas::gI();
    isShow = true;
    isGetName = getsName;
    w = 170;
    h = isGetName ? 118 : 170;
    x = canvas.w / 2 - w / 2;
    y = canvas.h / 2 - h / 2 - (!isGetName && canvas.h < 240 ? 10 : 0);
    cmtoX = 0;
    // The painting is shifted left by `cmx`, so the window starts at the screen's left edge and
    // moves right to `x` as `cmx` falls to 0.
    cmx = x;
    nItem = ClanImage::shared().vClanImage.size();
    if (canvas.isTouch) {
        left->moveTo(x, y + h + 5);
        right->moveTo(x + w - 68, y + h + 5);
    }
    scrMain = {};
    scrMain.setStyle(nItem, ROW_HEIGHT, x, y + HEADER_HEIGHT, w, h - HEADER_HEIGHT, true, 1);
}

void TabClanIcon::hide() {
    cmtoX = x + w;
}

void TabClanIcon::update() {
    scrMain.updatecm();
    // Covers about half of the remaining distance in an update: 100 pixels away gives 400 eighths,
    // a step of 50.
    if (cmx != cmtoX) {
        const int eighths = cmdx + 4 * (cmtoX - cmx);
        cmx += eighths >> 3;
        cmdx = eighths & 15;
    }
    if (std::abs(cmtoX - cmx) < SNAP_DISTANCE)
        cmx = cmtoX;
    // The target is tested as well, so that a window on its way in, whose target is 0, is not
    // taken for one that has left.
    if (const int offScreen = x + w - SNAP_DISTANCE; cmx >= offScreen && cmtoX >= offScreen)
        isShow = false;
}

void TabClanIcon::updateKey() {
    auto& canvas = GameCanvas::gI();
    if (canvas.keyPressed[KeySlot::LEFT_SOFT] || mScreen::getCmdPointerLast(left))
        left->performAction();
    if (canvas.keyPressed[KeySlot::RIGHT_SOFT] || mScreen::getCmdPointerLast(right))
        right->performAction();

    if (!isGetName) {
        if (canvas.isTouch)
            scrMain.updateKey();
        if (canvas.takeKey(KeySlot::up()))
            moveSelection(-1);
        if (canvas.takeKey(KeySlot::down()))
            moveSelection(1);
        if (scrMain.selectedItem >= 0 && scrMain.selectedItem < nItem)
            lastSelect = scrMain.selectedItem;
    }
    // Clears the keys even when none was used, so that code reading them later in the step does
    // not act on them too.
    canvas.clearKeyHold();
    canvas.clearKeyPressed();
}

void TabClanIcon::moveSelection(int step) {
    int& select = scrMain.selectedItem;
    // A scroll selection past the end means no valid row, so the step starts from `lastSelect`.
    // The result wraps: with 5 icons, one step down from row 4 gives 5, which becomes 0.
    select = (select < nItem ? select : lastSelect) + step;
    if (select < 0)
        select = nItem - 1;
    else if (select >= nItem)
        select = 0;
    scrMain.moveTo(select * ROW_HEIGHT);
}

void TabClanIcon::perform(int idAction, const ActionParam&) {
    if (idAction == CLOSE)
        hide();
    // Closing also gets here and returns at the next check. A missing icon is refused before hide,
    // so the window stays open.
    const Ref<ClanImage> icon = ClanImage::shared().vClanImage.elementAt(lastSelect);
    if (idAction != CHOOSE || isGetName || !icon)
        return;
    hide();
    // The request depends on whether the player has a clan: a member changes the icon and sends no
    // name, others create a clan called `text`.
    if (Char::myCharz()->clan)
        Service::gI().getClan(CHANGE_ICON, icon->ID, "");
    else
        Service::gI().getClan(CREATE_CLAN, icon->ID, text);
}

void TabClanIcon::paint(mGraphics& g) const {
    const auto& canvas = GameCanvas::gI();
    g.translate(-cmx, 0);
    PopUp::paintPopUp(g, x, y - 17, w, h + 17, -1, true);
    mFont::tahoma_7b_dark.drawString(g, mResources::select_clan_icon, x + w / 2, y - 7, mFont::CENTER);
    paintPreview(g);
    paintList(g);
    g.setClip(0, 0, canvas.w, canvas.h);
    Paint::paintCmdBar(g, left, nullptr, right);
    g.translate(cmx, 0);
}

void TabClanIcon::paintPreview(mGraphics& g) const {
    const Ref<Char> me = Char::myCharz();
    const Point feet{GameCanvas::gI().w / 2, y + 45};
    const Ref<ClanImage> icon = ClanImage::shared().vClanImage.elementAt(lastSelect);
    // The bag goes first, so that the body is painted over it.
    if (icon && !icon->idImage.empty())
        me->paintBag(g, icon->idImage, feet.x, feet.y, 1, false);
    me->paintCharBody(g, feet.x, feet.y, 1, me->cf, false);
}

void TabClanIcon::paintList(mGraphics& g) const {
    const auto& icons = ClanImage::shared().vClanImage;
    const int top = y + HEADER_HEIGHT;
    g.setClip(x, top, w, h - HEADER_HEIGHT - 10);
    for (int i = 0; i < nItem; ++i) {
        const Ref<ClanImage> icon = icons.elementAt(i);
        const int rowY = top + ROW_HEIGHT * i - scrMain.cmy;
        // Skips rows that lie wholly outside the list; the clip cuts those partly inside.
        if (!icon || rowY + ROW_HEIGHT < top || rowY > top + h)
            continue;
        const mFont font = i == lastSelect ? mFont::tahoma_7_blue : mFont::tahoma_7_grey;
        font.drawString(g, icon->name, x + 30, rowY, mFont::LEFT);
        font.drawString(g, priceOf(*icon), x + w - 10, rowY, mFont::RIGHT);
        if (!icon->idImage.empty())
            SmallImage::drawSmallImage(g, icon->idImage[0], x + 10, rowY, mGraphics::TRANS_NONE,
                                       mGraphics::LEFT | mGraphics::TOP);
    }
}

} // namespace kav
