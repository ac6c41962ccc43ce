/*
 * Shows the state of a crystallisation run and lets the player end it by button or key. Painting
 * and touch handling do nothing while the hub's flag is off, and both take the button's place from
 * one function, so the drawn box and the tapped box agree.
 */
#include "client/Mod/Crystallisation.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/Play.h"
#include "client/frame/GameCanvas.h"
#include "client/frame/Input.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/Text.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/world/character/Char.h"
#include "client/world/items/Item.h"

namespace kav {
namespace {

Rect stopButton() {
    // Half of the width of 90 is taken off the middle: on a canvas 320 wide the button spans 115
    // to 205.
    return {GameCanvas::gI().w / 2 - 45, 38, 90, 22};
}

} // namespace

void Crystallisation::UpdateAutoPhaLeStopButtonTouch() {
    if (!ModFunc::GI().isAutoPhaLe)
        return;
    auto& canvas = GameCanvas::gI();
    if (!canvas.isTapIn(stopButton()) && !Play::isStopKeyPressed() && !Input::gI().wentDown(PolledKey::Escape))
        return;
    // Drops the item and target as well, unlike a stop over a shortage. Switching on again then
    // waits for a new choice instead of resuming.
    forgetTarget();
    stop("Đã dừng Tự động Pha lê hóa");
    Play::closeMenu();
    // Uses up the tap, so that it does not also act on what lies under the button.
    canvas.clearAllPointerEvent();
}

void Crystallisation::paintPanel(mGraphics& g) const {
    if (!ModFunc::GI().isAutoPhaLe)
        return;
    const auto me = Char::myCharz();
    const auto bars = Play::findItem(Play::GOLD_BAR);
    // Counts that are not known yet show as -1.
    const std::string lines[] = {
        itemPhale ? itemName() : "Chưa Có",
        text::format("Số Sao : {0}", currPhale),
        text::format("Số Sao Cần Đập : {0} Sao", maxPhale),
        "Ngọc Xanh : " + CorvidUtil::getMoneys(me->luong) + "  Ngọc Hồng : " + CorvidUtil::getMoneys(me->luongKhoa),
        text::format("Vàng : {0}  Thỏi Vàng : {1}", CorvidUtil::getMoneys(me->xu), bars ? bars->quantity : 0),
    };
    // The rows start 12 below the button's lower edge at 60 and stand at 72, 82 and so on to 112.
    for (Point at{GameCanvas::gI().w / 2, 72}; const std::string& line : lines) {
        // Red is lost inside the usual dark border.
        mFont::tahoma_7b_red.drawStringBorder(g, line, at.x, at.y, mFont::CENTER, mFont::tahoma_7b_white);
        at.y += 10;
    }
}

void Crystallisation::PaintAutoPhaLeStopButton(mGraphics& g) const {
    if (!ModFunc::GI().isAutoPhaLe)
        return;
    const Rect box = stopButton();
    const bool isHeld = GameCanvas::gI().isPointerHoldIn(box);
    g.setColor(isHeld ? 0x8B0000 : 0x1A1A1A, isHeld ? 0.9F : 0.85F);
    g.fillRect(box);
    g.setColor(isHeld ? 0xFF3333 : 0xCC1111);
    g.drawRect(box);
    mFont::tahoma_7b_white.drawString(g, "■ DỪNG AUTO", box.center().x, box.y + 5, mFont::CENTER);
}

} // namespace kav
