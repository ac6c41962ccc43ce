/*
 * Gives the panel's views their default behaviour as a scrolling list, and holds the helpers for
 * menus, questions and notices. The view supplies row counts, heights and painting, while the
 * panel's PanelList keeps the scroll offset and the selection that these methods read. Input goes
 * from screen points to rows by adding that offset, and painting goes the other way by translating
 * with it.
 */
#include "client/ui/panel/PanelView.h"

#include "client/frame/GameCanvas.h"
#include "client/ui/Command.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/ui/mResources.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelList.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"

namespace kav {

int PanelView::scrollLimit() const {
    // Ten rows of 24 in a list 200 high can scroll 40 pixels; rows that fit give 0 rather than a
    // negative limit.
    return std::max(0, rowCount() * rowHeight() - panel.hScroll);
}

void PanelView::updateKey() {
    panel.list().updateKey(*this);
}

bool PanelView::isDragging() const {
    return panel.list().isPressed();
}

int PanelView::pick(Point pointer) {
    // With the list at y 80 and scrolled by 48, a pointer at 100 gives (100 + 48 - 80) / 24, row
    // 2.
    const int row = (pointer.y + panel.list().cmy - panel.yScroll) / rowHeight();
    return row >= 0 && row < rowCount() ? row : NONE;
}

int PanelView::step(int from, int direction) {
    // Wraps at both ends. From NONE, which is -1, down gives the first choice and up the last.
    const int to = from + direction;
    if (to < 0)
        return choiceCount() - 1;
    return to < choiceCount() ? to : 0;
}

void PanelView::paint(mGraphics& g) {
    paintRows(g, panel.listArea());
    paintScrollArrows(g);
}

void PanelView::paintHeader(mGraphics& g) {
    style::paintCharHeader(g, panel, *Char::myCharz());
}

void PanelView::paintRows(mGraphics& g, Rect clip) {
    const int scroll = panel.list().cmy;
    const int height = rowHeight();
    // rowOf is not asked about NONE, since a view with several cells to a row could turn -1 into a
    // real row by dividing.
    const int selectedRow = selected() == NONE ? NONE : rowOf(selected());
    const int last = std::min(rowCount() - 1, (scroll + panel.hScroll) / height);

    // The clip is in screen coordinates, so it has to be set before the translation, which must be
    // undone afterwards for what is painted next.
    g.setClip(clip);
    g.translate(0, -scroll);
    for (int row = std::max(0, scroll / height); row <= last; ++row)
        paintRow(g, row, {panel.xScroll, panel.yScroll + row * height, panel.wScroll, height - 1}, row == selectedRow);
    g.translate(0, scroll);
    style::clearClip(g);
}

void PanelView::paintScrollArrows(mGraphics& g, bool always) const {
    const PanelList& list = panel.list();
    const Rect area = panel.listArea();
    const bool hasRows = rowCount() > 0;
    const std::vector<Rect> texts = rightEndTexts();
    const auto paintClear = [&](int transform, Point at) {
        constexpr int GAP = 2;
        Rect arrow{at.x, at.y, style::ARROW_SIZE.w, style::ARROW_SIZE.h};
        // Each text is tested against the arrow as already moved. A text starting at 150 puts the
        // arrow, 9 wide, at 150 - 2 - 9 = 139.
        for (const Rect text : texts) {
            if (text.overlaps(arrow))
                arrow.x = text.x - GAP - arrow.w;
        }
        style::paintArrow(g, transform, arrow.x, arrow.y);
    };
    if (always || (hasRows && list.cmy >= 25))
        paintClear(mGraphics::TRANS_MIRROR_ROT180, {area.right() - 12, area.y + 3});
    if (always || (hasRows && list.cmy < list.cmyLim))
        paintClear(mGraphics::TRANS_NONE, {area.right() - 12, area.bottom() - 8});
}

void PanelView::paintNotice(mGraphics& g, std::string_view notice, int dy) const {
    const Point middle = panel.listArea().center();
    const mFont font = mFont::tahoma_7_green2;
    font.drawString(g, notice, middle.x, middle.y - font.getHeight() / 2 + dy, mFont::CENTER);
}

int PanelView::selected() const {
    return panel.list().selected;
}

void PanelView::openMenu(MyVector<Command> entries) const {
    // The lower edge of the selected row on the screen: list at 80, scroll 24 and row 2 of height
    // 24 give 80 - 24 + 72 = 128.
    const int below = panel.yScroll - panel.list().cmy + (rowOf(selected()) + 1) * rowHeight();
    GameCanvas::gI().menu->startAt(std::move(entries), panel.X, below);
}

Ref<Command> panelCommand(std::string_view caption, int idAction, ActionParam p) {
    return makeRef<Command>(caption, GameCanvas::gI().panel, idAction, std::move(p));
}

void askYesNo(std::string_view question, int yesAction, ActionParam p) {
    // The parameter goes with the yes button alone.
    GameCanvas::gI().startYesNoDlg(question, panelCommand(mResources::YES, yesAction, std::move(p)),
                                   panelCommand(mResources::NO, PanelAction::SAY_NO));
}

void showNotice(std::string_view text) {
    GameScr::gI().info1->addInfo(text);
}

Panel& firstPanel() {
    return *GameCanvas::gI().panel;
}

void showPanel(Panel::Type type) {
    Panel& panel = firstPanel();
    panel.setType(type);
    panel.show();
}

} // namespace kav
