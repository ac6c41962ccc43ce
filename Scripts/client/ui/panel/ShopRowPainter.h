#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

namespace kav {

class Item;
class mGraphics;

enum class ShopList { Goods, Market, OwnOffers };

/// A null item is an empty row.
void paintShopRow(mGraphics& g, const Ref<Item>& item, Rect row, bool isSelected, ShopList list);

/// Whether a special currency's icon is that of the locked gem.
bool isRubyIcon(int iconId);

} // namespace kav
