/*
 * Tells the other overlays whether a panel or anything else lies over the game world, and draws
 * the bordered text, titled frames and list rows that they share. It keeps no state: each answer
 * is read afresh from the canvas, the pop-ups and the chat field.
 */
#include "client/Mod/Overlay.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/mGraphics.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Menu.h"
#include "client/ui/panel/Panel.h"
#include "client/world/screen/GameScr.h"

namespace kav {

bool Overlay::isPanelShown() {
    const auto& canvas = GameCanvas::gI();
    return canvas.panel->isShow || (canvas.panel2 && canvas.panel2->isShow);
}

bool Overlay::isWorldCovered() {
    const auto& canvas = GameCanvas::gI();
    const auto& popups = ChatPopup::shared();
    return !canvas.isCurrent<GameScr>() || isPanelShown() || canvas.menu->showMenu || canvas.currentDialog ||
           popups.currChatPopup || popups.serverChatPopUp || ChatTextField::gI().isShow;
}

void Overlay::DrawTextBorder(mGraphics& g, mFont font, std::string_view line, Point at, int align) {
    font.drawStringBorder(g, line, at.x, at.y, align, mFont::tahoma_7_grey);
}

void Overlay::paintTitledFrame(mGraphics& g, Rect frame, std::string_view title) {
    // In a frame 100 wide with a title of 40, each stub is 27 long, which leaves 3 pixels free on
    // either side of the text. A title too wide for the frame gives 0 instead of a negative width.
    const int stub = std::max(0, (frame.w - TITLE_FONT.getWidth(title)) / 2 - 3);
    g.setColor(FRAME_COLOR);
    g.fillRect(frame.x, frame.y, stub, 1);
    g.fillRect(frame.right() - stub, frame.y, stub, 1);
    g.fillRect(frame.x, frame.y, 1, frame.h);
    // One pixel taller than the left edge, so that it also covers the row of the bottom line.
    g.fillRect(frame.right(), frame.y, 1, frame.h + 1);
    g.fillRect(frame.x, frame.bottom(), frame.w, 1);
    DrawTextBorder(g, TITLE_FONT, title, {frame.center().x, frame.y - TITLE_FONT.getHeight() / 2 - 3}, mFont::CENTER);
}

void Overlay::paintListRow(mGraphics& g, Rect band, mFont font, std::string_view line) {
    g.setColor(0x000000, 0.45F);
    g.fillRect(band);
    font.drawStringBorder(g, line, band.x + 4, band.y, mFont::LEFT, mFont::tahoma_7_grey);
}

} // namespace kav
