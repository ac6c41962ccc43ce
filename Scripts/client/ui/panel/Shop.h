#pragma once

#include "client/ui/panel/PanelLayout.h"

namespace kav {

/// The shop that the server opened last. Its items are the own character's `arrItemShop`.
class Shop {
public:
    enum Kind { ORDINARY = 0, TEACHING = 1, MARKET = 2, SPECIAL_CURRENCY = 3, RECEIVED_ITEMS = 4, PRICED_STOCK = 8 };
    /// What `Service::buyItem` pays with.
    enum Payment { GOLD = 0, GEMS = 1, SPECIAL = 3 };
    /// Values of `Item::buyType` in the market.
    enum OfferState { NOT_OFFERED, ON_SALE, SOLD };

    /// The market's tab of the own items.
    static constexpr int OWN_TAB = 4;

    struct Tab {
        TabCaption caption;
        int pages = 0;
        int page = 0;
    };

    static Shop& gI();

    static int itemCount(int tab);
    /// Null for a row without a known template.
    static Ref<Item> itemAt(int tab, int row);
    /// Asks for the market's next or previous page, round the ends. False when the tab has no other.
    bool turnPage(int tab, int direction) const;

    int kind = ORDINARY;
    Table<Tab> tabs;
    /// "Buy many" was chosen from an item's gem entry.
    bool buysManyForGems = false;
};

/// A row of a shop whose requests name rows.
struct ShopRow {
    int tab = 0;
    int row = 0;
    int templateId = 0;
};

/// The entries for one of the own items in the market.
MyVector<Command> consignmentEntries(const Ref<Item>& item);

} // namespace kav
