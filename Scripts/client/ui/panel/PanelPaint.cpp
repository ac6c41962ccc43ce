/*
 * Paints a panel from back to front: frame, header, money strip, tabs or title, the view's list,
 * and then the detail pop-up and the buttons. `Panel::paint` sets the translation that slides the
 * panel, and the helpers it calls up to the list rely on it. What lies on top is painted after the
 * translation is reset, so it does not slide along. The view supplies the header and the list, the
 * layout the captions and the title.
 */
#include "client/frame/GameCanvas.h"
#include "client/ui/Command.h"
#include "client/ui/Paint.h"
#include "client/ui/PopUp.h"
#include "client/ui/TabClanIcon.h"
#include "client/ui/panel/Combine.h"
#include "client/ui/panel/PanelDetail.h"
#include "client/ui/panel/PanelLayout.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/world/character/Char.h"
#include "client/world/items/ItemMap.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

constexpr int HEADER_COLOR = 0x987B55;
constexpr int MONEY_STRIP_COLOR = 0xB49F84;
constexpr int HEADER_HEIGHT = 50;
constexpr int CAPTION_Y = 59;
/// The lines of a two-line tab caption: both stay inside the button's rim, with a pixel to spare above and below.
constexpr int UPPER_CAPTION_Y = 54;
constexpr int LOWER_CAPTION_Y = 64;

} // namespace

void Panel::paint(mGraphics& g) {
    const auto& canvas = GameCanvas::gI();
    const Ref<PanelView> shown = view();
    canvas.resetTrans(g);
    // A running combination replaces the whole panel. Only the left panel paints the effect, so
    // two open panels do not paint it twice.
    if (!isDoneCombine()) {
        if (position == LEFT)
            CombineEffect::gI().paint(g);
        return;
    }
    if (!shown)
        return;

    // `cmx` is how far the panel is slid out: at 0 it stands in place, and other values shift
    // everything up to the next reset.
    g.translate(-cmx, mGraphics::keyboardShift());
    Paint::paintFrameSimple(X, Y, W, H, g);
    paintTopInfo(g, *shown);
    if (shown->showsMoney())
        paintBottomMoneyInfo(g);
    if (layout_->title.empty()) {
        for (int i = 0; i < tabCount(); ++i)
            paintTab(g, i);
    } else {
        paintTitle(g);
    }
    shown->paint(g);

    canvas.resetTrans(g);
    detail_->paint(g);
    // The close button is painted without the sliding translation, so it has to wait until the
    // panel has arrived.
    if (position == LEFT && cmx == 0)
        cmdClose->paint(g);
    if (tabIcon && tabIcon->isShow)
        tabIcon->paint(g);
    canvas.resetTrans(g);
}

void Panel::paintTopInfo(mGraphics& g, PanelView& shown) const {
    // Keeps a header's picture or text from running over the tabs; the clip is lifted again before
    // the rest is painted.
    g.setClip(X + 1, Y, W - 2, yScroll - 2);
    style::fill(g, {X, Y, W - 2, HEADER_HEIGHT}, HEADER_COLOR);
    shown.paintHeader(g);
    style::clearClip(g);
}

void Panel::paintBottomMoneyInfo(mGraphics& g) const {
    const Char& me = *Char::myCharz();
    const Shared& pictures = shared();
    style::fill(g, {X + 1, H - 15, W - 2, 14}, MONEY_STRIP_COLOR);
    style::fill(g, {X + 1, H - 15, W - 2, 1}, style::RULE);

    // The icon's place and the amount's x count from the panel's left edge, and the icon's y from
    // the bottom, hence the negative values.
    const auto paintPurse = [&](const Ref<Image>& icon, Point at, const std::string& amount, int amountX) {
        g.drawImage(icon, X + at.x, H + at.y, StaticObj::VCENTER_HCENTER);
        mFont::tahoma_7_yellow.drawString(g, amount, X + amountX, H - 13, mFont::LEFT, mFont::tahoma_7_grey);
    };
    paintPurse(pictures.imgXu, {11, -7}, me.xuStr, 24);
    paintPurse(pictures.imgLuong, {75, -8}, me.luongStr, 85);
    paintPurse(pictures.imgLuongKhoa, {130, -8}, me.luongKhoaStr, 140);
}

void Panel::paintTitle(mGraphics& g) const {
    style::fill(g, {X + 1, yScroll - 2, W - 2, 1}, style::RULE);
    mFont::tahoma_7b_dark.drawString(g, layout_->title, listArea().center().x, CAPTION_Y, mFont::CENTER);
}

void Panel::paintTab(mGraphics& g, int index) const {
    const Rect box = tabBox(index);
    const int middle = box.x + TAB_W / 2;
    const bool isCurrent = index == currentTabIndex;
    PopUp::paintPopUp(g, box.x, box.y, box.w, box.h, isCurrent ? 1 : 0, true);

    // The clan tab is known by its index alone, which holds only while the panel shows as many
    // tabs as `mainTab2` has.
    const bool isClanTab = type == TYPE_MAIN && index == CLAN_TAB && tabCount() == mResources::mainTab2.size();
    // Lights the flare on one tick in four while a clan message is new.
    const bool blinks = isClanTab && GameScr::gI().isNewClanMessage && GameCanvas::gI().gameTick % 4 == 0;
    if (index == keyTouchTab || blinks)
        g.drawImage(ItemMap::shared().imageFlare, middle, 62, StaticObj::VCENTER_HCENTER);

    const TabCaption& caption = layout_->tabs[index].caption;
    const mFont font = isCurrent ? mFont::tahoma_7_green2 : mFont::tahoma_7_grey;
    // A single line stands at 59; with a second line the two stand at 54 and 64, evenly around it.
    font.drawString(g, caption.first, middle, caption.second.empty() ? CAPTION_Y : UPPER_CAPTION_Y, mFont::CENTER);
    font.drawString(g, caption.second, middle, LOWER_CAPTION_Y, mFont::CENTER);
}

mFont Panel::setTextColor(int id, int type) {
    // The tables are indexed by the id. `BIG` has one entry fewer, so id 7 is dark in `SMALL` but
    // falls back to entry 0 in `BIG`, as does any id outside a table.
    constexpr FixedTable SMALL{mFont::tahoma_7b_white,        mFont::tahoma_7b_green, mFont::tahoma_7b_white,
                               mFont::tahoma_7b_yellowSmall2, mFont::tahoma_7b_blue,  mFont::tahoma_7b_yellow,
                               mFont::tahoma_7b_red,          mFont::tahoma_7b_dark};
    constexpr FixedTable BIG{mFont::bigNumber_While,  mFont::bigNumber_green, mFont::bigNumber_While,
                             mFont::bigNumber_orange, mFont::bigNumber_blue,  mFont::bigNumber_yellow,
                             mFont::bigNumber_red};
    return type == 0 ? BIG[BIG.has(id) ? id : 0] : SMALL[SMALL.has(id) ? id : 0];
}

} // namespace kav
