/*
 * Shows the contents of the character's item box in pages, with one special row for the page
 * buttons and the others standing for slots. Firing a filled slot opens a menu whose commands
 * carry the slot, and the actions behind them are performed elsewhere. Panel::showBox() records
 * which kind of box is open, and that flag decides how many commands the menu gets. On narrow
 * screens the inventory joins the box as a second tab.
 */
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/ui/panel/ItemPainter.h"
#include "client/ui/panel/ItemSlot.h"
#include "client/ui/panel/ItemView.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelViews.h"
#include "client/world/character/Char.h"

namespace kav {
namespace {

constexpr int BOX_ICON = 526;

// Kept per client rather than in the view, because showBox() sets it without having a BoxView at
// hand.
struct OpenBox {
    bool isClanBox = false;
};

// Joins at most the first three options. The first is taken without the validity check, so the
// line never begins with a comma. If the second of four is invalid, the result is the first and
// third; the fourth is not looked at.
std::string boxOptionLine(const Item& item) {
    std::string line;
    for (int i = 0; i < std::min(3, item.itemOption.size()); ++i) {
        if (i == 0 || item.itemOption[i].IsValidOption())
            line += (i == 0 ? "" : ", ") + item.itemOption[i].getOptionString();
    }
    return line;
}

class BoxView : public PagedItemView {
public:
    using PagedItemView::PagedItemView;

    int scrollLimit() const override { return springyLimit(); }
    // The page row stands for no slot, so it has no key.
    int64_t keyOf(int row) const override { return row == PAGE_ROW ? NONE : slotOf(row).key(); }

    void fire(int row) override {
        // Cleared before any early return, so firing an empty slot or the page row also drops the
        // earlier selection.
        panel.currItem = nullptr;
        panel.cp = nullptr;
        if (row == PAGE_ROW) {
            firePageRow();
            return;
        }
        const ItemSlot slot = slotOf(row);
        // Empty slots are rows too, but they have nothing to offer a menu.
        if (!slot.item())
            return;
        MyVector<Command> entries;
        entries.addElement(panelCommand(mResources::GETOUT, PanelAction::TAKE_FROM_BOX, slot));
        // A clan box adds two commands after the one that both kinds share.
        if (perClient<OpenBox>().isClanBox) {
            entries.addElement(panelCommand(mResources::USE, PanelAction::USE_FROM_BOX, slot));
            entries.addElement(panelCommand(mResources::MOVEOUT, PanelAction::DISCARD_FROM_BOX, slot));
        }
        openItemMenu(slot.item(), std::move(entries));
    }

    void paintHeader(mGraphics& g) override {
        const auto& box = Char::myCharz()->arrItemBox;
        // Empty slots are null entries, so a box of 20 places holding 3 items shows 3/20.
        const auto hasUse = std::ranges::count_if(box, [](const Ref<Item>& item) { return item != nullptr; });
        style::paintAvatar(g, panel, BOX_ICON);
        mFont::tahoma_7b_white.drawString(g, mResources::chest, 60, 4, mFont::LEFT);
        const std::string fill = text::concat(mResources::used, ": ", hasUse, "/", box.size(), " ", mResources::place);
        mFont::tahoma_7_yellow.drawString(g, fill, 60, 16, mFont::LEFT);
    }

private:
    // Counts slots, filled or not, so free places are listed as well.
    int itemCount() const override { return Char::myCharz()->arrItemBox.size(); }
    // Not meant for PAGE_ROW; callers deal with that row first.
    ItemSlot slotOf(int row) const { return {ItemSlot::BOX, indexOfRow(row)}; }

    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        if (row == PAGE_ROW) {
            paintPageButtons(g, box.y, 20, false);
            return;
        }
        itemPainter::paintBackground(g, box, style::rowColor(isSelected), 0);
        const Ref<Item> item = slotOf(row).item();
        // An empty slot keeps its background and gets nothing else.
        if (!item)
            return;
        const Rect cell = itemPainter::cellOf(box);
        const ItemOption* upgrade = lastOption(*item, Item::OPT_LVITEM);
        // An upgrade option that reads 5 adds [+5] to the name; without one the suffix is empty.
        const std::string name = itemRowName(*item, upgrade ? " [+" + upgrade->getOptionString() + "]" : "");
        const int textX = box.x + itemPainter::TEXT_X;
        // The glow goes down before the icon, and the marks, trains and quantity come after it, so
        // that they are drawn on top.
        itemPainter::paintGlow(g, *item, cell);
        GetFont(levelColorCode(*item, false)).drawString(g, name, textX, box.y + 1, mFont::LEFT);
        optionFont(*item).drawString(g, boxOptionLine(*item), textX, box.y + 10, mFont::LEFT);
        style::paintIcon(g, item->template_->iconID, cell.center());
        itemPainter::paintBoxMarks(g, *item, cell);
        itemPainter::paintTrains(g, *item, cell);
        itemPainter::paintQuantity(g, *item, cell);
    }
};

} // namespace

// The second panel type is set for either width. A wide screen gets a title and the box tab alone,
// while a narrow one gets the inventory tab and no title here.
PanelLayout boxLayout(Panel& panel) {
    PanelLayout layout{.tabs = {{mResources::chestt, makeRef<BoxView>(panel)}}, .second = Panel::TYPE_BODY};
    if (Panel::isWideScreen())
        layout.title = mResources::chest;
    else
        layout.tabs.push_back({mResources::inventory, makeInventoryView(panel)});
    return layout;
}

void Panel::showBox(bool isClanBox) {
    // The value persists between openings, so each call must state the kind of box. It is set
    // before the panel opens, ready for the first menu.
    perClient<OpenBox>().isClanBox = isClanBox;
    setType(TYPE_BOX);
    show();
}

} // namespace kav
