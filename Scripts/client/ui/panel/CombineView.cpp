/*
 * Shows the combine list as a panel tab, with a button below the items that sends it. The view
 * keeps no list of its own: it reads the shared Combine on each paint and turns a click into a
 * panel command or a call to send. While the list is empty, the explanation from the server takes
 * the place of the rows. The layout at the end decides where the bag appears and when the list is
 * cleared.
 */
#include "client/frame/GameCanvas.h"
#include "client/ui/panel/Combine.h"
#include "client/ui/panel/ItemPainter.h"
#include "client/ui/panel/ItemView.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelList.h"
#include "client/ui/panel/PanelViews.h"
#include "client/world/character/Char.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

constexpr int LINE_HEIGHT = 14;

/// The listed items, and under them the button.
class CombineView : public ItemView {
public:
    using ItemView::ItemView;

    // The extra row is the button. The methods below recognise it by finding no item at its index.
    int rowCount() const override { return combine_.vItemCombine.size() + 1; }
    int scrollLimit() const override { return springyLimit(); }

    // Packs slot and template into one number, so that an item of another template in the same
    // slot gets another key. Slot 3 with template 14 gives 3 * 2^32 + 14 = 12884901902. The slot
    // is widened before the shift to avoid overflow, and the unsigned cast keeps a negative id
    // from spilling into the slot's half.
    int64_t keyOf(int row) const override {
        const Ref<Item> item = combine_.vItemCombine.elementAt(row);
        return item ? int64_t{item->indexUI} << 32 | static_cast<uint32_t>(item->template_->id) : NONE;
    }

    // An item opens its menu, where the star count is offered just for a forging title. The button
    // drops the selection and then sends, but an empty list sends nothing.
    void fire(int row) override {
        if (const Ref<Item> item = combine_.vItemCombine.elementAt(row)) {
            MyVector<Command> entries;
            entries.addElement(panelCommand(mResources::GETOUT, PanelAction::REMOVE_FROM_COMBINE, item));
            if (combine_.isPhaLeCombine())
                entries.addElement(panelCommand("Nhập số sao", PanelAction::ASK_STARS, item));
            openItemMenu(item, std::move(entries));
            return;
        }
        panel.list().resetSelection();
        if (!combine_.vItemCombine.empty())
            combine_.send();
    }

    void paint(mGraphics& g) override {
        if (!combine_.vItemCombine.empty()) {
            ItemView::paint(g);
            return;
        }
        const Point middle = panel.listArea().center();
        g.setClip(panel.listArea());
        // Centres the block of text and lets it scroll with the list. Four lines are 56 high, so
        // unscrolled text begins 28 - 5 = 23 above the middle.
        const int top = middle.y - combine_.combineInfo.size() * LINE_HEIGHT / 2 + 5 - panel.list().cmy;
        paintLines(g, combine_.combineInfo, {middle.x, top}, mFont::tahoma_7b_dark);
    }

    void paintHeader(mGraphics& g) override {
        if (const Ref<Npc> crafter = Char::myCharz()->npcFocus)
            style::paintAvatar(g, panel, crafter->avatar);
        // The title is centred in the space right of the avatar: it starts 45 from the panel's
        // left edge and ends 5 before the right one.
        paintLines(g, combine_.combineTopInfo, {panel.X + 45 + (panel.W - 50) / 2, 5}, mFont::tahoma_7_white);
    }

private:
    static void paintLines(mGraphics& g, const Table<std::string>& lines, Point top, mFont font) {
        for (int i = 0; i < lines.size(); ++i)
            font.drawString(g, lines[i], top.x, top.y + LINE_HEIGHT * i, mFont::CENTER);
    }

    static void paintButton(mGraphics& g, Rect row, bool isSelected) {
        const auto& screen = GameScr::gI();
        const Point middle = row.center();
        // On touch screens the selected button changes its image and font but gets no highlighted
        // row.
        if (isSelected && !GameCanvas::gI().isTouch)
            style::fill(g, {row.x, row.y, row.w, row.h + 2}, style::ROW_SELECTED);
        g.drawImage(isSelected ? screen.imgLbtnFocus : screen.imgLbtn, middle.x, middle.y + 1,
                    StaticObj::VCENTER_HCENTER);
        const mFont font = isSelected ? mFont::tahoma_7b_green2 : mFont::tahoma_7b_dark;
        font.drawString(g, mResources::UPGRADE, middle.x, middle.y - 4, mFont::CENTER);
    }

    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        const Ref<Item> item = combine_.vItemCombine.elementAt(row);
        if (!item) {
            paintButton(g, box, isSelected);
            return;
        }
        const Rect cell = itemPainter::cellOf(box);
        itemPainter::paintBackground(g, box, style::rowColor(isSelected));
        itemPainter::paintGlow(g, *item, cell);
        const int textX = box.x + itemPainter::TEXT_X;
        // The options are cut to the room between the text column and the right edge, less a
        // margin of 2, so that they do not run out of the row.
        const std::string options = style::shorten(optionFont(*item), optionLine(*item), box.right() - textX - 2);
        itemPainter::paintTexts(g, *item, {textX, box.y}, itemRowName(*item, upgradeSuffix(*item)), options);
        // The icon comes last because it shares its cell with the glow and must lie over it.
        itemPainter::paintIcon(g, *item, cell);
    }

    // Bound once when the view is made, so the view stays with the same Combine for its whole
    // life.
    Combine& combine_ = Combine::gI();
};

} // namespace

PanelLayout combineLayout(Panel& panel) {
    PanelLayout layout{.tabs = {{mResources::combine, makeRef<CombineView>(panel)}}, .second = Panel::TYPE_BODY};
    // A closing panel keeps the list until it is out of sight.
    layout.onLeave = [](Leaving how) {
        // Clearing also takes the isSelect marks off the items, which would otherwise stay marked
        // after the panel has changed.
        if (how == Leaving::Replaced)
            Combine::gI().cleanCombine();
    };
    // A narrow screen gets the inventory as a second tab beside the list; a wide one gets a title
    // instead.
    if (Panel::isWideScreen())
        layout.title = mResources::UPGRADE;
    else
        layout.tabs.push_back({mResources::inventory, makeInventoryView(panel)});
    return layout;
}

} // namespace kav
