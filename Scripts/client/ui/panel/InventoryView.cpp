/*
 * Lists what the character wears and carries, and offers the actions that suit the panel beside
 * it. Worn slots and bag slots share one flat numbering, worn first, which slotAt splits again.
 * There are two layouts: a paged list with one item per row, and a grid where worn items keep a
 * row each and the bag is packed into cells. A choice is what can be selected and a row is what is
 * scrolled and painted; they are the same in the list but differ in the grid, so rowOf, slotOf and
 * pick translate between them.
 */
#include "client/ui/panel/InventoryView.h"

#include "client/Mod/AutoUse.h"
#include "client/Mod/EquipmentSets.h"
#include "client/Mod/ModActions.h"
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/panel/ItemPainter.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelList.h"
#include "client/ui/panel/PanelViews.h"
#include "client/world/character/Char.h"

namespace kav {
namespace {

using namespace PanelAction;

constexpr int COLUMNS = 6;
// Distance from the left edge of one cell to the next, used both to paint the cells and to find
// the one under the pointer, so the two agree.
constexpr int CELL_PITCH = 29;
constexpr int PAGE_BUTTON_HEIGHT = 21;

constexpr int AUTO_USE_COLOR = 0x00FF00;
constexpr int COMBINED_SELECTED_COLOR = 0x6B6F0B;
constexpr int SELECTED_CELL_COLOR = 0xFF8C23;

/// Consumables whose effect runs out, which the automation can renew.
constexpr FixedTable TIMED_TYPES{29, 33};
// A template that can be auto-used whatever its type.
constexpr int TIMED_TEMPLATE = 380;

// Indexed by body slot, so the order is fixed. paintSlotRow uses a general name for slots beyond
// the table.
constexpr FixedTable<std::string_view, 13> BODY_SLOT_NAMES{"Áo",
                                                           "Quần",
                                                           "Găng tay",
                                                           "Giày",
                                                           "Rada / Nhẫn",
                                                           "Cải trang",
                                                           "Giáp tập luyện",
                                                           "Pet",
                                                           "Vật phẩm đeo lưng",
                                                           "Thú cưỡi",
                                                           "Sách tuyệt kỹ",
                                                           "Linh thú",
                                                           "Chân mệnh"};

// Read afresh on each call. When the setting flips, the same choice number may mean another slot,
// so onBagLayoutChanged has to follow.
bool isGrid() {
    return ModFunc::GI().isInventory;
}

int wornCount() {
    return Char::myCharz()->arrItemBody.size();
}

// With 8 worn slots, index 7 is body slot 7 and index 10 is bag slot 2.
ItemSlot slotAt(int flatIndex) {
    const int worn = wornCount();
    return flatIndex < worn ? ItemSlot(ItemSlot::BODY, flatIndex) : ItemSlot(ItemSlot::BAG, flatIndex - worn);
}

bool isInSet(const Item& item, int set) {
    return EquipmentSets::gI().isItemInSet(set, item);
}

bool isAutoUsed(const Item& item) {
    return AutoUse::gI().isListed(item);
}

// Set 2 is tested first, so an item that is in both sets gets the colour of set 2.
std::optional<int> setColor(const Item& item, bool isSelected) {
    if (isInSet(item, 2))
        return isSelected ? 0x8FE070 : 0xC8F0B8;
    if (isInSet(item, 1))
        return isSelected ? 0x7CC4FF : 0xB8E0FF;
    return std::nullopt;
}

// The entry is a toggle: its caption tells whether the item would be added to the set or removed,
// judged when the menu is built.
Ref<Command> setEntry(const ItemSlot& slot, const Item& item, int set) {
    const std::string caption = text::concat(isInSet(item, set) ? "Xóa khỏi" : "Cài vào", "\nSet ", set);
    return panelCommand(caption, set == 1 ? TOGGLE_SET1 : TOGGLE_SET2, slot);
}

void addUseEntries(MyVector<Command>& entries, const ItemSlot& slot, const Item& item) {
    const Char& me = *Char::myCharz();
    entries.addElement(panelCommand(mResources::USE, item.isTypeBody() ? WEAR : USE, slot));
    if (item.isTypeBody()) {
        // The panel beside decides which pet must exist: the second one next to TYPE_PET2_MAIN,
        // else the first.
        if (firstPanel().type == Panel::TYPE_PET2_MAIN ? me.havePet2 : me.havePet)
            entries.addElement(panelCommand(mResources::MOVEFORPET, GIVE_TO_PET, slot));
    } else if (TIMED_TYPES.contains(item.template_->type) || slot.templateId == TIMED_TEMPLATE || item.quantity >= 2) {
        // Reached for timed types, the timed template and any stack of two or more; a single item
        // of another kind gets no auto-use entry.
        const bool isListed = isAutoUsed(item);
        entries.addElement(
            makeRef<Command>(isListed ? ModFunc::strRemoveAutoItem : ModFunc::strAddAutoItem, &ModFunc::GI(),
                             isListed ? ModAction::REMOVE_AUTO_ITEM : ModAction::ADD_AUTO_ITEM, slot.item()));
    }
}

// Beside the chest a worn item can only be stored, while one in the bag can also be used or worn.
MyVector<Command> boxSideEntries(const ItemSlot& slot, const Item& item) {
    MyVector<Command> entries;
    if (slot.place == ItemSlot::BODY) {
        entries.addElement(panelCommand(mResources::move_to_chest2, STORE_FROM_BODY, slot));
    } else {
        entries.addElement(panelCommand(mResources::move_to_chest, STORE_FROM_BAG, slot));
        entries.addElement(panelCommand(mResources::USE, item.isTypeBody() ? WEAR : USE, slot));
    }
    return entries;
}

void paintCombineMark(mGraphics& g, const Item& item, Rect cell, bool isSelected) {
    // An item may still be flagged as selected when another panel is in front, so the panel type
    // is tested too.
    if (item.isSelect && firstPanel().type == Panel::TYPE_COMBINE)
        style::fill(g, cell, isSelected ? COMBINED_SELECTED_COLOR : itemPainter::CELL_COLOR, style::CORNER);
}

void paintSlotRow(mGraphics& g, const ItemSlot& slot, Rect row, bool isSelected) {
    const Ref<Item> item = slot.item();
    const bool isWorn = slot.place == ItemSlot::BODY;
    const Rect cell = itemPainter::cellOf(row);
    int color = isSelected || isWorn ? style::rowColor(isSelected) : style::ROW_LIGHT;
    // Set colours tint bag rows only; worn rows keep the plain row colours.
    if (item && !isWorn)
        color = setColor(*item, isSelected).value_or(color);
    if (item && !isGrid() && isAutoUsed(*item))
        style::fill(g, cell, AUTO_USE_COLOR, style::CORNER);
    itemPainter::paintBackground(g, row, color);

    const Point texts = row.origin() + Point{itemPainter::TEXT_X, 0};
    if (item) {
        paintCombineMark(g, *item, cell, isSelected);
        itemPainter::paintGlow(g, *item, cell);
        // In the grid only worn rows are painted here, and their names go without the upgrade
        // suffix.
        const std::string name = itemRowName(*item, isGrid() ? "" : upgradeSuffix(*item));
        itemPainter::paintTexts(g, *item, texts, name, optionLine(*item, 2));
        itemPainter::paintMaxStars(g, *item, row);
        itemPainter::paintIcon(g, *item, cell);
    } else if (isWorn) {
        // An empty worn slot tells what belongs there. An empty bag slot stays a bare row.
        const std::string_view name = BODY_SLOT_NAMES.has(slot.index) ? BODY_SLOT_NAMES[slot.index] : "Trang bị";
        const mFont font = isSelected ? mFont::tahoma_7 : mFont::tahoma_7_grey;
        font.drawString(g, text::concat("Ô đeo: ", name), texts.x, texts.y + 7, mFont::LEFT);
    }
}

void paintCell(mGraphics& g, const Ref<Item>& item, Rect cell, bool isSelected) {
    style::fill(g, cell, itemPainter::CELL_COLOR, style::CORNER, 0.5F);
    if (item) {
        // Auto-use wins over the set colours. A cell in neither group keeps the background painted
        // above.
        if (const auto color = isAutoUsed(*item) ? AUTO_USE_COLOR : setColor(*item, isSelected))
            style::fill(g, cell, *color, style::CORNER);
        itemPainter::paintGlow(g, *item, cell);
        paintCombineMark(g, *item, cell, isSelected);
    }
    // Painted partly transparent and before the icon, so the group colour shows through and the
    // icon stays clear. Empty cells can be highlighted too.
    if (isSelected)
        style::fill(g, cell, SELECTED_CELL_COLOR, style::CORNER, 0.6F);
    if (!item)
        return;
    style::paintIcon(g, item->template_->iconID, cell.center());
    itemPainter::paintMarks(g, *item, cell);
    itemPainter::paintTrains(g, *item, cell);
    itemPainter::paintQuantity(g, *item, cell.moved({-1, 0}), mFont::tahoma_7b_white);
}

} // namespace

int InventoryView::itemCount() const {
    return wornCount() + Char::myCharz()->arrItemBag.size();
}

int InventoryView::rowCount() const {
    // A bag of 20 takes 20 / 6 + 1 = 4 grid rows. A bag of 18 also gives 4, the last of them
    // without cells; paintRow and pick both check the bag's size for this.
    return isGrid() ? wornCount() + Char::myCharz()->arrItemBag.size() / COLUMNS + 1 : PagedItemView::rowCount();
}

int InventoryView::scrollLimit() const {
    // Zero when all rows fit, so a short list does not scroll. The grid can go 8 further.
    return std::max(0, rowCount() * rowHeight() - panel.hScroll + (isGrid() ? 8 : 0));
}

int InventoryView::choiceCount() const {
    return isGrid() ? itemCount() : rowCount();
}

int InventoryView::rowOf(int choice) const {
    const int worn = wornCount();
    // With 8 worn slots, choice 15 is bag cell 7 and lies in row 8 + 7 / 6 = 9. Worn choices are
    // their own rows.
    return isGrid() && choice > worn ? worn + (choice - worn) / COLUMNS : choice;
}

// Empty only for the page row, which the grid does not have. A slot that is returned may still
// hold no item.
std::optional<ItemSlot> InventoryView::slotOf(int choice) const {
    if (isGrid())
        return slotAt(choice);
    return choice == PAGE_ROW ? std::nullopt : std::optional(slotAt(indexOfRow(choice)));
}

int64_t InventoryView::keyOf(int choice) const {
    const auto slot = slotOf(choice);
    return slot ? slot->key() : NONE;
}

int InventoryView::pick(Point pointer) {
    const int row = PagedItemView::pick(pointer);
    // The page buttons do not scroll with the rows, so the pointer's height on the panel decides,
    // not the row found beneath it.
    if (!isGrid())
        return pointer.y < panel.yScroll + PAGE_BUTTON_HEIGHT ? PAGE_ROW : row;
    const int worn = wornCount();
    if (row < worn)
        return row;
    // A pointer 70 right of the edge is in column 70 / 29 = 2; anything beyond the sides is held
    // to the first or last column. In row 9 with 8 worn slots this gives choice 8 + 6 + 2 = 16.
    // Places after the last bag cell give NONE.
    const int column = std::clamp((pointer.x - panel.xScroll) / CELL_PITCH, 0, COLUMNS - 1);
    const int cell = worn + (row - worn) * COLUMNS + column;
    return cell < itemCount() ? cell : NONE;
}

bool InventoryView::takesSideKey(int direction) const {
    // In the main panel the right key is taken when something is selected, in addition to what the
    // paged view takes. The grid takes no side key here.
    const bool pagesOn = panel.type == Panel::TYPE_MAIN && direction > 0 && selected() != NONE;
    return !isGrid() && (pagesOn || PagedItemView::takesSideKey(direction));
}

void InventoryView::fire(int choice) {
    // Cleared first, so that a choice that opens no menu does not leave the previous item current.
    panel.currItem = nullptr;
    panel.cp = nullptr;
    // A dead character may still choose items beside the chest and in shops.
    const bool needsLife = firstPanel().type != Panel::TYPE_BOX && !panel.isTypeShop();
    const auto slot = slotOf(choice);
    if (needsLife && Char::myCharz()->statusMe == Char::A_DEAD) {
        GameCanvas::gI().startOKDlg(mResources::can_not_do_when_die);
    } else if (!slot) {
        firePageRow();
    } else if (const Ref<Item> item = slot->item()) {
        // An empty slot, or an item without entries, opens nothing.
        if (auto entries = entriesFor(*slot, *item); !entries.empty())
            openItemMenu(item, std::move(entries));
    }
}

MyVector<Command> InventoryView::entriesFor(const ItemSlot& slot, const Item& item) const {
    // The inventory can be shown next to another panel, so the first panel's type tells what the
    // items are being picked for.
    const Panel::Type beside = firstPanel().type;
    if (beside == Panel::TYPE_BOX)
        return boxSideEntries(slot, item);

    MyVector<Command> entries;
    if (slot.place == ItemSlot::BODY)
        entries.addElement(panelCommand(mResources::GETOUT, TAKE_OFF, slot));
    else if (beside == Panel::TYPE_COMBINE)
        entries.addElement(panelCommand(mResources::use_for_combine, ADD_TO_COMBINE, slot));
    else if (beside == Panel::TYPE_GIAODICH)
        entries.addElement(panelCommand(mResources::use_for_trade, OFFER, slot));
    else
        addUseEntries(entries, slot, item);
    // While combining or trading, the menu ends here: selling, sets and discarding are not
    // offered.
    if (beside == Panel::TYPE_COMBINE || beside == Panel::TYPE_GIAODICH)
        return entries;

    // On the right side selling takes the place of the set and discard entries.
    if (panel.position == Panel::RIGHT) {
        entries.addElement(panelCommand(mResources::SALE, SELL, slot));
        return entries;
    }
    if (item.isTypeBody()) {
        entries.addElement(setEntry(slot, item, 1));
        entries.addElement(setEntry(slot, item, 2));
    }
    entries.addElement(panelCommand(mResources::MOVEOUT, DISCARD, slot));
    return entries;
}

void InventoryView::paint(mGraphics& g) {
    const Rect area = panel.listArea();
    if (isGrid()) {
        paintRows(g, {area.x, area.y, area.w + 2, area.h});
    } else {
        paintPageButtons(g, area.y - 1, PAGE_BUTTON_HEIGHT, true);
        // The rows start below the buttons and lose the same height, so the list still ends at the
        // bottom of the area.
        paintRows(g, {area.x, area.y + PAGE_BUTTON_HEIGHT, area.w, area.h - PAGE_BUTTON_HEIGHT});
    }
    paintScrollArrows(g);
}

void InventoryView::paintRow(mGraphics& g, int row, Rect box, bool isSelected) {
    const int worn = wornCount();
    if (!isGrid() || row < worn) {
        // The page row has no slot and paints nothing here.
        if (const auto slot = slotOf(row))
            paintSlotRow(g, *slot, box, isSelected);
        return;
    }
    const auto& bag = Char::myCharz()->arrItemBag;
    // With 8 worn slots, row 10 shows bag cells 12 to 17, and the loop stops early where the bag
    // ends. Each cell compares its own choice number with the selection, because the row's
    // isSelected would light up all six.
    for (int column = 0, index = (row - worn) * COLUMNS; column < COLUMNS && bag.has(index); ++column, ++index)
        paintCell(g, bag[index], itemPainter::cellOf(box).moved({CELL_PITCH * column, 0}), selected() == worn + index);
}

void InventoryView::paintHeader(mGraphics& g) {
    if (panel.position == Panel::RIGHT || panel.isTypeShop())
        PanelView::paintHeader(g);
    else
        style::paintBagHeader(g, panel);
}

Ref<PanelView> makeInventoryView(Panel& panel) {
    return makeRef<InventoryView>(panel);
}

PanelLayout bodyLayout(Panel& panel) {
    return titled<InventoryView>(mResources::trangbi, panel);
}

void Panel::onBagLayoutChanged() {
    const auto& canvas = GameCanvas::gI();
    for (const auto& shown : {canvas.panel, canvas.panel2}) {
        // Either panel may be missing or show another view. Those that show the inventory are set
        // up again and scrolled to the top, as the old scroll position belongs to the other
        // layout's rows.
        if (shown && shown->view().as<InventoryView>()) {
            shown->setUpTab();
            shown->list().scrollToTop();
        }
    }
}

} // namespace kav
