/*
 * Builds and paints the pop-up that explains what an open menu is about. `show` wraps the text,
 * sizes the box, fits it above the menu and leaves it in `panel_.cp`, with the subject kept beside
 * it. `showItem` goes through `show` and then adds the star slots. `paint` reads both back, and
 * draws nothing while `panel_.cp` is null.
 */
#include "client/ui/panel/PanelDetail.h"

#include "client/frame/GameCanvas.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Menu.h"
#include "client/ui/panel/ItemTexts.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/world/character/BodyFrames.h"
#include "client/world/character/Char.h"

namespace kav {
namespace {

constexpr int WIDTH = 180;
constexpr int LINE_HEIGHT = 12;
constexpr int TOP_MARGIN = 10;
constexpr int FOR_EVER = 10'000'000;

} // namespace

void PanelDetail::show(std::string_view text) {
    show(text, Subject());
}

void PanelDetail::show(std::string_view text, Subject subject) {
    auto& canvas = GameCanvas::gI();
    const auto popup = makeRef<ChatPopup>();
    popup->sayWidth = WIDTH;
    // A panel at X 0 gets its pop-up 3 pixels in. Elsewhere the pop-up moves left: with X 300 and
    // W 176 it starts at 303 - (8 + 4) = 291.
    popup->cx = panel_.X + 3 - (panel_.X == 0 ? 0 : 8 + std::abs(WIDTH - panel_.W));
    popup->says = mFont::tahoma_7_red.splitFontArray(text, WIDTH - 10);
    popup->delay = FOR_EVER;
    popup->sayRun = 7;
    popup->strY = 10;
    popup->isClip = true;

    const int textHeight = LINE_HEIGHT * popup->says.size();
    // Five lines make 60 pixels of text, a box of 78 and a scroll limit of 0. Thirty lines on a
    // canvas 320 high make 360, a box cut to 240 and a limit of 137.
    popup->ch = std::min(textHeight + 18, canvas.h - 80);
    popup->lim = std::max(0, textHeight - popup->ch + 17);
    ChatPopup::shared().cmyText = 0;

    // With the menu at 200 and a box of 78, the box starts at 122 and the menu stays. With the
    // menu at 60, the box stops at 10 and the menu moves down to 88.
    popup->cy = std::max(TOP_MARGIN, canvas.menu->menuY - popup->ch);
    canvas.menu->menuY = popup->cy + popup->ch;

    panel_.cp = popup;
    subject_ = std::move(subject);
}

void PanelDetail::showItem(Item& item) {
    item.compare = Panel::getCompare(item);
    const bool isComparable = item.template_->type != Item::TYPE_HAIR;
    show(itemDetailText(item), {.idIcon = item.template_->iconID, .compare = isComparable ? item.compare : 0});
    // The star slots belong to the pop-up that `show` has just created, so they can only be set
    // after it.
    for (const ItemOption& option : item.itemOption) {
        if (option.id() == Item::OPT_STARSLOT)
            panel_.cp->starSlot = option.param;
        else if (option.id() == Item::OPT_MAXSTARSLOT)
            panel_.cp->maxStarSlot = option.param;
    }
}

void PanelDetail::paint(mGraphics& g) const {
    const Ref<ChatPopup> popup = panel_.cp;
    if (!popup || popup->says.empty())
        return;
    popup->paint(g);

    // The picture is placed in screen coordinates, so the pop-up's own translation must not carry
    // over.
    GameCanvas::gI().resetTrans(g);
    const Point at = Point{popup->cx, popup->cy} + subject_.at;
    if (const auto& figure = subject_.figure)
        paintFigure(g, figure->head, figure->body, figure->leg, at.x, at.y, 1);
    else if (subject_.charInfo)
        subject_.charInfo->paintCharBody(g, at.x + 5, at.y + 25, 1, Pose::STAND, true);
    else
        style::paintIcon(g, subject_.idIcon, at);
    paintComparison(g, at);
}

void PanelDetail::paintComparison(mGraphics& g, Point at) const {
    const int64_t difference = subject_.compare;
    if (difference == 0 || difference == -1)
        return;
    const bool isBetter = difference > 0;
    const auto& pictures = Panel::shared();
    g.drawImage(isBetter ? pictures.imgUp : pictures.imgDown, at.x - 7, at.y + 13, StaticObj::VCENTER_HCENTER);
    const mFont font = isBetter ? mFont::tahoma_7b_green : mFont::tahoma_7b_red;
    font.drawString(g, std::to_string(std::abs(difference)), at.x + 1, at.y + 8, mFont::LEFT);
}

} // namespace kav
