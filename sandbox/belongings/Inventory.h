#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// What a new character carries, and moving, using and throwing away items.
void installInventory(Server& server);

/// Puts an item into the bag and tells the client; false, with a notice, when the bag is full.
bool give(Server& server, Player& player, const Item& item);
/// Takes gold and gems and tells the client; false, with a notice, when either is short.
bool charge(Player& player, int64_t gold, int gems = 0);
void sendBelongings(const Player& player);
/// After an item has been put on or taken off: counts the worn items again, tells the client its figures, and shows
/// the figure's new look to it and to those around.
void wornItemsChanged(Server& server, Player& player);

} // namespace sandbox
