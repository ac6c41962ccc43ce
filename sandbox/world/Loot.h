#pragma once

#include "sandbox/Server.h"

namespace sandbox {

struct GroundItem {
    int id = 0;
    Item item;
    Point at;
    int owner = -1;
};

/// Items on the ground, picking them up, and the chat word "drop [item]".
void installLoot(Server& server);

/// Lays an item on the ground for a while. Telling the clients is left to the caller.
GroundItem layDown(Server& server, Place place, Item item, Point at, int owner);
/// What lies on the ground of a place.
Table<GroundItem> groundItemsIn(Server& server, Place place);

} // namespace sandbox
