#pragma once

#include "client/ui/panel/ItemSlot.h"
#include "client/ui/panel/ItemView.h"

namespace kav {

/// The worn items and then the bag: as a paged list, or with the bag as a grid.
/// What an item's menu offers depends on what the first panel shows.
class InventoryView : public PagedItemView {
public:
    using PagedItemView::PagedItemView;

    int rowCount() const override;
    int scrollLimit() const override;
    int choiceCount() const override;
    int rowOf(int choice) const override;
    int64_t keyOf(int choice) const override;
    int pick(Point pointer) override;
    bool takesSideKey(int direction) const override;
    void fire(int choice) override;
    void paint(mGraphics& g) override;
    void paintHeader(mGraphics& g) override;

protected:
    int itemCount() const override;
    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override;

    virtual MyVector<Command> entriesFor(const ItemSlot& slot, const Item& item) const;

private:
    /// None for the page row.
    std::optional<ItemSlot> slotOf(int choice) const;
};

} // namespace kav
