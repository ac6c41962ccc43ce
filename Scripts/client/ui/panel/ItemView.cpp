/*
 * Opens the menu of an item and lists items in pages. The page in view is derived from newSelected
 * and the current item count, so row counts and item indices stay in range when the list shrinks.
 * Row 0 holds the page buttons: pick notes the button under the pointer for firePageRow to use,
 * while the side keys turn the page directly.
 */
#include "client/ui/panel/ItemView.h"

#include "client/frame/GameCanvas.h"
#include "client/ui/panel/PanelDetail.h"
#include "client/ui/panel/PanelList.h"
#include "client/ui/panel/PanelStyle.h"
#include "client/world/character/Char.h"
#include "client/world/items/Item.h"

namespace kav {

void ItemView::openItemMenu(const Ref<Item>& item, MyVector<Command> entries) const {
    panel.currItem = item;
    Char::myCharz()->setPartTemp(item->headTemp, item->bodyTemp, item->legTemp, item->bagTemp);
    openMenu(std::move(entries));
    panel.detail().showItem(*item);
}

// Content 50 pixels shorter than the area gives 9, an exact fit gives 0 and 30 pixels of overflow
// give 30.
int ItemView::springyLimit() const {
    const int limit = rowCount() * rowHeight() - panel.hScroll;
    return limit < 0 ? 9 : limit;
}

// With 45 items the third page has 1 + min(20, 45 - 40) = 6 rows; an empty list still has the
// button row.
int PagedItemView::rowCount() const {
    return 1 + std::min(PAGE_SIZE, itemCount() - page() * PAGE_SIZE);
}

void PagedItemView::updateKey() {
    auto& canvas = GameCanvas::gI();
    const bool wasDragging = isDragging();
    ItemView::updateKey();
    if (wasDragging && !isDragging() && canvas.py < panel.yScroll && selected() == NONE)
        panel.list().selected = PAGE_ROW;

    if (canvas.takeKey(KeySlot::left()))
        turnPageByKey(-1);
    else if (canvas.takeKey(KeySlot::right()))
        turnPageByKey(1);
}

void PagedItemView::turnPageByKey(int direction) {
    auto& canvas = GameCanvas::gI();
    const int wanted = page() + direction;
    if (wanted >= 0 && wanted < pageCount()) {
        newSelected = wanted;
    } else if (canvas.panel2 && canvas.isFocusPanel2 == (direction < 0)) {
        // With no further page that way, the key crosses to the other panel: left leaves the
        // second, right leaves the first.
        canvas.isFocusPanel2 = direction > 0;
        (canvas.isFocusPanel2 ? canvas.panel2 : canvas.panel)->list().selected = 0;
    }
}

void PagedItemView::notePageUnder(Point pointer) {
    // Button widths are rounded down: 236 pixels over 3 pages make 78 each, so offset 235 would
    // give index 3 without the clamp to 2.
    pickedPage_ = std::clamp((pointer.x - panel.xScroll) / pageButtonWidth(), 0, pageCount() - 1);
}

int PagedItemView::pick(Point pointer) {
    notePageUnder(pointer);
    return ItemView::pick(pointer);
}

int PagedItemView::step(int from, int direction) {
    pickedPage_.reset();
    return ItemView::step(from, direction);
}

bool PagedItemView::takesSideKey(int) const {
    return panel.tabCount() < 2 ? selected() != NONE : selected() == PAGE_ROW;
}

void PagedItemView::firePageRow() {
    // After a step by key pickedPage_ is empty, so the page stays as it is.
    newSelected = pickedPage_.value_or(newSelected);
    pickedPage_.reset();
}

void PagedItemView::paintPageButtons(mGraphics& g, int top, int height, bool isUnderlined) const {
    const int width = pageButtonWidth();
    const bool hops = selected() == PAGE_ROW && GameCanvas::gI().gameTick % 10 < 7;
    for (int i = 0; i < pageCount(); ++i) {
        const bool isCurrent = i == page();
        const Rect button{panel.xScroll + width * i, top - (isCurrent && hops ? 1 : 0), width - 1, height};
        style::fill(g, button, isCurrent ? style::ROW_SELECTED : style::ROW_LIGHT);
        if (isCurrent && isUnderlined)
            style::fill(g, {button.x, button.bottom() - 3, button.w, 3}, style::RULE);
        mFont::tahoma_7_grey.drawString(g, std::to_string(i + 1), button.x + width / 2, button.y + 2, mFont::CENTER);
    }
}

} // namespace kav
