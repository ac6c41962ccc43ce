#pragma once

#include "client/platform/MyVector.h"

namespace kav {

class Char;
class Item;

/// The trade that is open, or was last.
class Trade {
public:
    /// One side of the table.
    struct Offer {
        MyVector<Item> items; ///< The own ones are copies, whose `indexUI` is their bag slot.
        int gold = 0;
        bool isLocked = false;
    };

    static Trade& gI();

    static void askGold();
    /// Locks the own offer; unlocking it cancels the trade.
    void toggleLock();
    void askToConfirm() const;
    /// The view closes: frees the bag's items, and cancels unless the player has confirmed.
    void end(bool tellsServer);

    Ref<Char> partner;
    Offer mine;
    Offer theirs;
    bool isAccept = false;
};

} // namespace kav
