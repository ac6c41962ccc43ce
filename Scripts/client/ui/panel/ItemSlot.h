#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

namespace kav {

class Item;

/// A slot as the player saw it. An action keeps this instead of a row, so it never hits another item.
struct ItemSlot {
    /// The first three are also the numbers that requests use.
    enum Place { BODY, BAG, BOX, PET, PET2 };

    ItemSlot(Place where, int slot);

    /// Null when the slot is empty, or holds another template by now.
    Ref<Item> item() const;
    int64_t key() const;

    Place place;
    int index;
    int templateId;
};

/// What the server's question about a use or a sale refers to.
struct ItemObject {
    int id = 0;
    int where = 0;
    int type = 0;
};

} // namespace kav
