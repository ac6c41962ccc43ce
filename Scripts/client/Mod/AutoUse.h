#pragma once

#include "client/Mod/Pacing.h"
#include "client/platform/Table.h"

namespace kav {

class Item;

/// Uses the listed consumables whenever their effect is not showing.
class AutoUse {
public:
    static AutoUse& gI();

    bool isListed(const Item& item) const;
    void AddOrRemoveAutoItem(const Item& item, bool add);
    void UseItemAuto();

private:
    /// Template ids.
    Table<int> listItemAuto;
    Pace checks_;
    Pace uses_;
};

} // namespace kav
