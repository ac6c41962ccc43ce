/*
 * Lays out the trade panels and draws both offers from the shared `Trade` state. The left panel
 * holds the bag and the own offer; the partner's offer goes to the right panel, or to a third tab
 * when the screen is not wide. Both offer lists share one base that draws the items and the gold
 * row, while the subclasses draw the lock and confirm rows and decide what a press does. The views
 * keep no copies of the offers, so a change in `Trade` appears with the next paint.
 */
#include "client/platform/CorvidUtil.h"
#include "client/platform/Text.h"
#include "client/ui/panel/InventoryView.h"
#include "client/ui/panel/ItemPainter.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelList.h"
#include "client/ui/panel/PanelViews.h"
#include "client/ui/panel/Trade.h"

namespace kav {
namespace {

constexpr int LOCKED_COLOR = 0xD1C9BB;
constexpr int GOLD_BOX_SELECTED = 0x6F6455;
constexpr int BOX_WIDTH = 34;
constexpr int TEXT_X = 41;

void paintInstructions(mGraphics& g, const Panel& panel) {
    style::paintOwnAvatar(g, panel);
    style::paintHeaderLine(g, panel, mResources::select_item, 4);
    style::paintHeaderLine(g, panel, mResources::lock_trade, 16);
    style::paintHeaderLine(g, panel, mResources::wait_opp_lock_trade, 27);
    style::paintHeaderLine(g, panel, mResources::press_done, 38);
}

std::string lockState(std::string_view who, bool isLocked) {
    return text::concat(who, isLocked ? mResources::locked_trade : mResources::not_lock_trade);
}

class TradeBagView : public InventoryView {
public:
    using InventoryView::InventoryView;

    void paintHeader(mGraphics& g) override { paintInstructions(g, panel); }
};

/// One side's items, followed by three fixed rows.
class OfferView : public ItemView {
public:
    // Keeps a reference, so the offer must outlive the view; both subclasses pass a member of
    // `Trade::gI()`.
    OfferView(Panel& owner, const Trade::Offer& offer) : ItemView(owner), offer_(offer) {}

    int rowCount() const override { return offer_.items.size() + FIXED_ROWS; }

    int64_t keyOf(int row) const override {
        // Past the last item this gives null, and the key becomes a negative distance from the
        // end. The gold, lock and confirm rows are thus -3, -2 and -1 however many items come
        // before them, and a null item gets a negative key below those.
        const Ref<Item> item = offer_.items.elementAt(row);
        if (!item)
            return row - rowCount();
        // Slot in the upper half, template in the lower: slot 3 with template 20 gives 3 * 2^32 +
        // 20 = 12884901908, so equal items from different slots stay apart.
        return int64_t{item->indexUI} << 32 | static_cast<uint32_t>(item->template_->id);
    }

    void paintHeader(mGraphics& g) override {
        if (panel.position == Panel::LEFT)
            paintInstructions(g, panel);
        else
            style::paintCharHeader(g, panel, *Trade::gI().partner);
    }

protected:
    /// Counted from the row after the last item.
    enum FixedRow { GOLD_ROW, LOCK_ROW, CONFIRM_ROW, FIXED_ROWS };

    // Negative for item rows: with 2 items, row 1 gives -1, row 2 the gold row and row 3 the lock
    // row.
    int fixedRowOf(int row) const { return row - offer_.items.size(); }
    virtual void paintFixedRow(mGraphics& g, int fixedRow, Rect box, bool isSelected) const = 0;

    void showItem(int row) {
        panel.cp = nullptr;
        if (const Ref<Item> item = offer_.items.elementAt(row)) {
            MyVector<Command> entries;
            // Only a close entry is handed over; nothing here takes an item back from the table.
            entries.addElement(panelCommand(mResources::CLOSE, PanelAction::CLOSE_MENU));
            openItemMenu(item, std::move(entries));
        }
    }

private:
    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        const int fixedRow = fixedRowOf(row);
        if (fixedRow > GOLD_ROW) {
            paintFixedRow(g, fixedRow, box, isSelected);
            return;
        }
        // Null for the gold row and for an item of unknown template. Such an item's row keeps its
        // boxes but gets no text or icon.
        const Ref<Item> item = offer_.items.elementAt(row);
        const Rect cell = style::leftPart(box, BOX_WIDTH);
        int cellColor = isSelected && fixedRow == GOLD_ROW ? GOLD_BOX_SELECTED : style::iconBoxColor(isSelected);
        if (item)
            cellColor = itemPainter::upgradeColor(*item, cellColor);
        const bool isLocked = panel.position == Panel::LEFT && Trade::gI().mine.isLocked;
        style::fill(g, style::rightPart(box, BOX_WIDTH + 2), isLocked ? LOCKED_COLOR : style::rowColor(isSelected));
        style::fill(g, cell, isLocked ? LOCKED_COLOR : cellColor);

        const Point texts{box.x + TEXT_X, box.y};
        if (fixedRow == GOLD_ROW) {
            paintGold(g, cell, texts);
        } else if (item) {
            const std::string options = style::shorten(optionFont(*item), optionLine(*item), box.right() - texts.x - 2);
            itemPainter::paintTexts(g, *item, texts, itemRowName(*item, upgradeSuffix(*item)), options);
            itemPainter::paintIcon(g, *item, cell);
        }
    }

    void paintGold(mGraphics& g, Rect cell, Point texts) const {
        const std::string amount = text::concat(CorvidUtil::getMoneys(offer_.gold), " ", mResources::XU);
        g.drawImage(Panel::shared().imgXu, cell.center().x, cell.center().y, StaticObj::VCENTER_HCENTER);
        mFont::tahoma_7_green.drawString(g, mResources::money_trade, texts.x, texts.y, mFont::LEFT);
        mFont::tahoma_7_green2.drawString(g, amount, texts.x, texts.y + 11, mFont::LEFT);
    }

    const Trade::Offer& offer_;
};

class OwnOfferView : public OfferView {
public:
    explicit OwnOfferView(Panel& owner) : OfferView(owner, Trade::gI().mine) {}

    void fire(int row) override {
        Trade& trade = Trade::gI();
        const int fixedRow = fixedRowOf(row);
        // A locked offer cannot change, so its item and gold rows do nothing. The lock and confirm
        // rows come after `GOLD_ROW` and stay usable.
        if (fixedRow <= GOLD_ROW && trade.mine.isLocked)
            return;
        if (fixedRow == GOLD_ROW)
            trade.askGold();
        else if (fixedRow == LOCK_ROW)
            trade.toggleLock();
        else if (fixedRow == CONFIRM_ROW)
            trade.askToConfirm();
        else
            showItem(row);
        panel.list().dropSelection();
    }

private:
    void paintFixedRow(mGraphics& g, int fixedRow, Rect box, bool isSelected) const override {
        const Trade& trade = Trade::gI();
        const auto paintWithButton = [&](const std::string& state, std::string_view caption) {
            mFont::tahoma_7_grey.drawString(g, state, box.x + 5, box.y + 7, mFont::LEFT);
            style::paintRowButton(g, box, caption, isSelected);
        };
        style::fill(g, box, style::ROW);
        if (fixedRow == LOCK_ROW) {
            // Once confirmed, the row shows only its background, without state or button.
            if (!trade.isAccept) {
                paintWithButton(lockState(mResources::you, trade.mine.isLocked),
                                trade.mine.isLocked ? mResources::CANCEL : mResources::mlock);
            }
            return;
        }
        const std::string state = lockState(mResources::opponent, trade.theirs.isLocked);
        // The same two locks that `askToConfirm` demands; until both are set there is no button,
        // only the partner's state.
        if (trade.mine.isLocked && trade.theirs.isLocked)
            paintWithButton(state, mResources::done);
        else
            mFont::tahoma_7_grey.drawString(g, state, box.center().x, box.y + 7, mFont::CENTER);
    }
};

class PartnerOfferView : public OfferView {
public:
    explicit PartnerOfferView(Panel& owner) : OfferView(owner, Trade::gI().theirs) {}

    bool showsMoney() const override { return false; }

    void fire(int row) override {
        showItem(row);
        panel.list().dropSelection();
    }

private:
    void paintFixedRow(mGraphics& g, int fixedRow, Rect box, bool) const override {
        // The confirm row stays blank here, as firing it in this view confirms nothing.
        if (fixedRow != LOCK_ROW)
            return;
        const auto state =
            Trade::gI().theirs.isLocked ? mResources::locked_trade_upper : mResources::not_lock_trade_upper;
        mFont::tahoma_7b_dark.drawString(g, state, box.center().x, box.y + 7, mFont::CENTER);
    }
};

} // namespace

PanelLayout tradeLayout(Panel& panel) {
    // Returned without an `onLeave` of its own, so that the end of the trade hangs on the left
    // layout alone.
    if (panel.position == Panel::RIGHT)
        return titled<PartnerOfferView>(mResources::item_receive2, panel);

    // Leaving frees the bag's items in either case; the server is told only when the view was not
    // `Dismissed` and the player has not confirmed.
    PanelLayout layout{.tabs = {{mResources::inventory, makeRef<TradeBagView>(panel)},
                                {mResources::item_give, makeRef<OwnOfferView>(panel)}},
                       .second = Panel::TYPE_GIAODICH,
                       .onLeave = [](Leaving how) { Trade::gI().end(how != Leaving::Dismissed); }};
    if (!Panel::isWideScreen())
        layout.tabs.push_back({mResources::item_receive, makeRef<PartnerOfferView>(panel)});
    return layout;
}

} // namespace kav
