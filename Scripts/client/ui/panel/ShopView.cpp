/*
 * Builds the shop panel: its tabs, their rows, and the menu that opens on a chosen item.
 * `ShopView` serves goods, market offers and the own offers alike, and `ShopList` tells it which.
 * It keeps no items itself but asks `Shop` for them by tab and row, so a new page shows without a
 * new view. Choosing a row builds entries by list and kind; they carry either the item or a
 * `ShopRow`, and most of them end in `performShopAction`. On a wide screen the own items or offers
 * move to the second panel instead of a last tab.
 */
#include "client/frame/GameCanvas.h"
#include "client/platform/Res.h"
#include "client/platform/Text.h"
#include "client/ui/Command.h"
#include "client/ui/Setup.h"
#include "client/ui/panel/InventoryView.h"
#include "client/ui/panel/ItemPainter.h"
#include "client/ui/panel/PanelActions.h"
#include "client/ui/panel/PanelList.h"
#include "client/ui/panel/PanelViews.h"
#include "client/ui/panel/Shop.h"
#include "client/ui/panel/ShopRowPainter.h"
#include "client/world/character/Char.h"
#include "client/world/monsters/Npc.h"

namespace kav {
namespace {

using namespace PanelAction;

// How far the list must be pulled past either end before the hint changes from text to a picture.
constexpr int PULL_OVER = 50;

struct Price {
    int amount;
    std::string_view currency;

    /// The amount and, when there is one, the currency, each on a line of its own.
    std::string lines() const {
        // Starts with a line break, so that it can follow a caption such as `buy_with` directly.
        const std::string number = "\n" + Res::formatNumber2(amount);
        return currency.empty() ? number : text::concat(number, "\n", currency);
    }
};

Ref<Command> buyEntry(const Price& price, int idAction, ActionParam p) {
    return panelCommand(mResources::buy_with + price.lines(), idAction, std::move(p));
}

Ref<Command> buyManyEntry(const Price& price, bool isForGems) {
    const Table<std::string> prompt{"Nhập Số Item Cần Mua", "Chỉ Được Nhập Số"};
    const std::string caption =
        text::concat("Mua Nhiều\n", Res::formatNumber2(price.amount), "\n", price.currency, "/1");
    const auto entry = makeRef<Command>(caption, &Setup::gI(), Setup::ASK_QUANTITY, prompt);
    // Set for both currencies, not just for gems. Otherwise a purchase for gold would inherit true
    // from a gem entry chosen earlier, and `buyMany` would pay with gems.
    entry->action = [isForGems] { Shop::gI().buysManyForGems = isForGems; };
    return entry;
}

MyVector<Command> specialEntries(const Ref<Item>& item) {
    MyVector<Command> entries;
    if (item->buySpec >= 1) {
        // Only the locked gem's currency has a name here. Any other leaves it empty, and `lines`
        // then gives the amount alone.
        const Price price{item->buySpec, isRubyIcon(item->iconSpec) ? mResources::RUBY : ""};
        entries.addElement(buyEntry(price, BUY_FOR_SPECIAL, item));
        entries.addElement(buyManyEntry(price, false));
    }
    return entries;
}

// These entries name the row, since the requests for received items do. The template id goes along
// so that `performShopAction` can tell whether the row still holds the same item.
MyVector<Command> receivedEntries(const ShopRow& row) {
    MyVector<Command> entries;
    entries.addElement(panelCommand(mResources::receive_upper, TAKE_ROW, row));
    entries.addElement(panelCommand(mResources::DELETE, DELETE_ROW, row));
    entries.addElement(panelCommand(mResources::receive_all, TAKE_ALL_ROWS, row));
    return entries;
}

Ref<Command> pricelessEntry(const Ref<Item>& item) {
    using namespace mResources;
    // Without a price and without required power the item is free, and it is taken as a purchase
    // for gold.
    if (item->powerRequire == 0)
        return panelCommand(text::concat(receive_upper, "\n", mResources::free), BUY_FOR_GOLD, item);
    return panelCommand(text::concat(learn_with, "\n", Res::formatNumber(item->powerRequire), " \n", potential), LEARN,
                        item);
}

MyVector<Command> pricedEntries(const Ref<Item>& item, const ShopRow& row, int kind) {
    const bool isMarket = kind == Shop::MARKET;
    // A priced stock names the row, with the two ids that otherwise take and delete it.
    const bool isByRow = kind == Shop::PRICED_STOCK;
    // In the market -1 also stands for no price, so an offer with coin -1 and gold 20 gets gem
    // entries only. In other kinds 0 alone does.
    const auto isPrice = [&](int amount) { return amount != 0 && !(isMarket && amount == -1); };

    MyVector<Command> entries;
    if (const Price gold{item->buyCoin, mResources::XU}; isPrice(gold.amount)) {
        entries.addElement(isByRow ? buyEntry(gold, TAKE_ROW, row)
                                   : buyEntry(gold, isMarket ? BUY_CONSIGNED_FOR_GOLD : BUY_FOR_GOLD, item));
        entries.addElement(buyManyEntry(gold, false));
    }
    if (const Price gems{item->buyGold, isMarket ? mResources::RUBY : mResources::LUONG}; isPrice(gems.amount)) {
        entries.addElement(isByRow ? buyEntry(gems, DELETE_ROW, row)
                                   : buyEntry(gems, isMarket ? BUY_CONSIGNED_FOR_GEMS : BUY_FOR_GEMS, item));
        if (!isByRow)
            entries.addElement(buyManyEntry(gems, true));
    }
    // An item without any price still needs one entry, to be received or learned.
    if (entries.empty())
        entries.addElement(pricelessEntry(item));
    return entries;
}

/// One tab of a shop's goods, of the market's offers, or of the own offers in the market.
class ShopView : public ItemView {
public:
    ShopView(Panel& owner, int tab, ShopList list) : ItemView(owner), tab_(tab), list_(list) {}

    int rowCount() const override { return Shop::itemCount(tab_); }
    int rowHeight() const override { return panel.position == Panel::LEFT ? ROW_HEIGHT : TALL_ROW_HEIGHT; }

    // Packs two numbers into one key, the place in the upper 32 bits and the template id in the
    // lower. Item id 7 with template 20 gives 7 * 4294967296 + 20 = 30064771092.
    int64_t keyOf(int row) const override {
        const Ref<Item> item = Shop::itemAt(tab_, row);
        // Offers are told apart by their own id, so two with the same template differ and an offer
        // keeps its key when its row changes. Goods use the row.
        const int place = item && list_ != ShopList::Goods ? item->itemId : row;
        // The cast to unsigned keeps a negative id from filling the upper half with ones and
        // wiping out the place.
        return int64_t{place} << 32 | static_cast<uint32_t>(item ? item->template_->id : NONE);
    }

    int step(int from, int direction) override {
        // With 20 rows, a step of 1 from row 19 reaches 20 and leaves the page, as does a step of
        // -1 from row 0.
        const bool leavesPage = from + direction < 0 || from + direction >= rowCount();
        // Once another page has been asked for, no row is selected, because the rows are about to
        // be replaced. If the tab has no other page, the usual step applies.
        if (leavesPage && list_ == ShopList::Market && Shop::gI().turnPage(tab_, direction))
            return NONE;
        return ItemView::step(from, direction);
    }

    void onPulledOver(int direction) override {
        if (panel.position == Panel::LEFT)
            Shop::gI().turnPage(tab_, direction);
    }

    void fire(int row) override {
        // Cleared before the lookup, so that an empty row does not leave the item of an earlier
        // choice behind.
        panel.currItem = nullptr;
        panel.cp = nullptr;
        if (const Ref<Item> item = Shop::itemAt(tab_, row)) {
            // The menu opens only if there is something to choose.
            if (auto entries = entriesFor(item, {tab_, row, item->template_->id}); !entries.empty())
                openItemMenu(item, std::move(entries));
        }
    }

    void paint(mGraphics& g) override {
        const Rect area = panel.listArea();
        if (list_ == ShopList::Market)
            paintPullHints(g);
        // An empty list shows one line of text in place of rows and arrows. The pull hints above
        // are painted either way, so an empty market page can still show them.
        if (rowCount() == 0) {
            mFont::tahoma_7_grey.drawString(g, mResources::notYetSell, area.center().x, area.center().y - 10,
                                            mFont::CENTER);
            return;
        }
        paintRows(g, area);
        // A tab that does not exist yields a default `Tab` with 0 pages, and so no arrows.
        paintScrollArrows(g, panel.position == Panel::LEFT && Shop::gI().tabs.valueOr(tab_).pages >= 2);
    }

    void paintHeader(mGraphics& g) override {
        // As the second panel, the view keeps the header of `ItemView`, without keeper or
        // greeting.
        if (panel.position == Panel::RIGHT) {
            ItemView::paintHeader(g);
            return;
        }
        if (list_ == ShopList::OwnOffers)
            style::paintOwnAvatar(g, panel);
        else if (const Ref<Npc> keeper = Char::myCharz()->npcFocus)
            style::paintAvatar(g, panel, keeper->avatar);

        if (const Ref<Item> item = Shop::itemAt(tab_, selected()))
            paintChosenItem(g, *item);
        else
            paintGreeting(g);
    }

private:
    MyVector<Command> entriesFor(const Ref<Item>& item, const ShopRow& row) const {
        const int kind = Shop::gI().kind;
        // Comes before any look at the shop's kind, which is the market for these items too and
        // would offer them for sale to their owner.
        if (list_ == ShopList::OwnOffers)
            return consignmentEntries(item);
        if (item->isBuySpec)
            return specialEntries(item);
        // Received items and priced stock are requested by row, hence both the item and the row
        // are passed on.
        return kind == Shop::RECEIVED_ITEMS ? receivedEntries(row) : pricedEntries(item, row, kind);
    }

    void paintRow(mGraphics& g, int row, Rect box, bool isSelected) override {
        paintShopRow(g, Shop::itemAt(tab_, row), box, isSelected, list_);
    }

    // Shows on touch screens what pulling the list past its ends will do. `cmy` is negative above
    // the first row and exceeds `cmyLim` below the last.
    void paintPullHints(mGraphics& g) const {
        const auto& canvas = GameCanvas::gI();
        const PanelList& scroll = panel.list();
        const Rect area = panel.listArea();
        const int x = area.center().x;
        if (!canvas.isTouch)
            return;
        // The far limit is tested before the near one, which would match as well. At -30 the text
        // appears, at -60 the picture; with `cmyLim` 200 the same happens at 230 and 260.
        if (scroll.cmy < -PULL_OVER)
            canvas.paintShukiren(x, area.y + 30, g);
        else if (scroll.cmy < 0)
            mFont::tahoma_7_grey.drawString(g, mResources::getDown, x, area.y + 15, mFont::CENTER);
        else if (scroll.cmy > scroll.cmyLim + PULL_OVER)
            canvas.paintShukiren(x, area.bottom() - 30, g);
        else if (scroll.cmy > scroll.cmyLim)
            mFont::tahoma_7_grey.drawString(g, mResources::getUp, x, area.bottom() - 25, mFont::CENTER);
    }

    std::string pageLine() const {
        const Shop::Tab tab = Shop::gI().tabs.valueOr(tab_);
        // Pages count from 0 in `Shop::Tab` and from 1 on the screen.
        return text::concat(mResources::page, " ", tab.page + 1, "/", tab.pages);
    }

    void paintGreeting(mGraphics& g) const {
        using namespace mResources;
        const int kind = Shop::gI().kind;
        // The market has a third line for the page and starts higher: its lines stand at 5, 17 and
        // 29, those of other shops at 14 and 26.
        const int top = kind == Shop::MARKET ? 5 : 14;
        const auto paintLine = [&](std::string_view line, int number) {
            mFont::tahoma_7_white.drawString(g, line, panel.X + 60, top + 12 * number, mFont::LEFT);
        };
        paintLine(say_hello, 0);
        paintLine(kind == Shop::TEACHING ? say_wat_do_u_want_to_buy2 : say_wat_do_u_want_to_buy, 1);
        if (kind == Shop::MARKET)
            paintLine(pageLine(), 2);
    }

    void paintChosenItem(mGraphics& g, const Item& item) const {
        const int x = panel.X + 55;
        const int required = item.template_->strRequire;
        if (list_ == ShopList::Market)
            mFont::tahoma_7b_white.drawString(g, pageLine(), x, 4, mFont::LEFT);
        mFont::tahoma_7b_white.drawString(g, itemRowName(item), x, 24, mFont::LEFT);
        // Yellow warns that the character's power is below what the item requires. Green means it
        // is enough.
        const mFont font = Char::myCharz()->cPower < required ? mFont::tahoma_7_yellow : mFont::tahoma_7_green;
        font.drawString(g, text::concat(mResources::pow_request, " ", Res::formatNumber(required)), x, 35, mFont::LEFT);
    }

    int tab_;
    ShopList list_;
};

/// The own items as a shop's last tab. Only an ordinary shop buys them.
class SellingView : public InventoryView {
public:
    using InventoryView::InventoryView;

private:
    MyVector<Command> entriesFor(const ItemSlot& slot, const Item&) const override {
        MyVector<Command> entries;
        if (Shop::gI().kind == Shop::ORDINARY)
            entries.addElement(panelCommand(mResources::SALE, SELL, slot));
        return entries;
    }
};

Table<PanelTab> goodsTabs(Panel& panel, const Shop& shop) {
    Table<PanelTab> tabs;
    for (int i = 0; i < shop.tabs.size(); ++i)
        tabs.push_back({shop.tabs[i].caption, makeRef<ShopView>(panel, i, ShopList::Goods)});
    // On a wide screen the second panel shows the own items, so the tab would only repeat them.
    if (!Panel::isWideScreen())
        tabs.push_back({mResources::inventory, makeRef<SellingView>(panel)});
    return tabs;
}

Table<PanelTab> marketTabs(Panel& panel, const Shop& shop) {
    Table<PanelTab> tabs;
    // Stops before `OWN_TAB`: of five tabs, 0 to 3 hold offers of the market and 4 the own ones,
    // which get a view of their own below.
    for (int i = 0; i < std::min(shop.tabs.size(), Shop::OWN_TAB); ++i)
        tabs.push_back({shop.tabs[i].caption, makeRef<ShopView>(panel, i, ShopList::Market)});
    if (!Panel::isWideScreen()) {
        // The server may send fewer tabs than that. The caption then falls back to the
        // inventory's, and the view finds no items.
        const TabCaption caption = shop.tabs.valueOr(Shop::OWN_TAB, {mResources::inventory}).caption;
        tabs.push_back({caption, makeRef<ShopView>(panel, Shop::OWN_TAB, ShopList::OwnOffers)});
    }
    return tabs;
}

} // namespace

PanelLayout shopLayout(Panel& panel) {
    const Shop& shop = Shop::gI();
    const bool isMarket = shop.kind == Shop::MARKET;
    // `second` names what the other panel shows: the own offers beside the market, the own body
    // beside other shops. It has to agree with the tabs that the two builders leave out on a wide
    // screen.
    PanelLayout layout{.tabs = isMarket ? marketTabs(panel, shop) : goodsTabs(panel, shop),
                       .second = isMarket ? Panel::TYPE_KIGUI : Panel::TYPE_BODY,
                       .remembersTab = false,
                       .onShow = [] { Char::myCharz()->setPartOld(); },
                       .onLeave = [](Leaving) { Char::myCharz()->resetPartTemp(); }};
    // Happens on a wide screen when the server sent no tabs. The single view finds no list at
    // index 0 and paints its text for an empty shop.
    if (layout.tabs.empty())
        layout.tabs.push_back({{}, makeRef<ShopView>(panel, 0, ShopList::Goods)});
    return layout;
}

// The own offers as a panel of their own. The view reads the same `OWN_TAB` list as the last tab
// of a narrow screen.
PanelLayout ownConsignmentLayout(Panel& panel) {
    return titled<ShopView>(mResources::kigui, panel, Shop::OWN_TAB, ShopList::OwnOffers);
}

} // namespace kav
