#pragma once

#include "client/ui/panel/PanelView.h"

#include <optional>

namespace kav {

/// A view whose rows are items.
class ItemView : public PanelView {
public:
    using PanelView::PanelView;

    int rowHeight() const override { return TALL_ROW_HEIGHT; }

protected:
    /// The item's menu and its detail. The own character tries its look on.
    void openItemMenu(const Ref<Item>& item, MyVector<Command> entries) const;
    /// For a list that gives a little even when it is short.
    int springyLimit() const;
};

/// Items in pages of twenty, under a row of page buttons.
class PagedItemView : public ItemView {
public:
    static constexpr int PAGE_ROW = 0;

    using ItemView::ItemView;

    int rowCount() const override;
    void updateKey() override;
    int pick(Point pointer) override;
    int step(int from, int direction) override;
    bool takesSideKey(int direction) const override;

protected:
    virtual int itemCount() const = 0;

    /// The item of a row below the page row.
    int indexOfRow(int row) const { return page() * PAGE_SIZE + row - 1; }
    /// Turns to the page whose button was picked.
    void firePageRow();
    void paintPageButtons(mGraphics& g, int top, int height, bool isUnderlined) const;
    void notePageUnder(Point pointer);

private:
    static constexpr int PAGE_SIZE = 20;

    int pageCount() const { return std::max(1, (itemCount() + PAGE_SIZE - 1) / PAGE_SIZE); }
    int page() const { return std::min(newSelected, pageCount() - 1); }
    int pageButtonWidth() const { return std::max(1, panel.wScroll / pageCount()); }
    void turnPageByKey(int direction);

    int newSelected = 0;
    std::optional<int> pickedPage_;
};

} // namespace kav
