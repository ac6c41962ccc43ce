#pragma once

#include "client/platform/mFont.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/items/Item.h"

#include <string>

namespace kav {

/// A second scale of levels, shown like the upgrade level.
inline constexpr int OPT_RANK = 225;

/// The id while ids are shown, the name, `level` and the expiry.
std::string itemRowName(const Item& item, std::string_view level = "");
/// " [+N]" of the item's upgrade level; empty without one.
std::string upgradeSuffix(const Item& item);
/// " [HSD ND]" of an item that expires.
std::string getHSD(const Item& item);
/// The last option of that template, or null.
const ItemOption* lastOption(const Item& item, int id);

/// Stars are drawn, not spelled out.
bool isStarOption(const ItemOption& option);
/// Those of the first `count` options that are no stars, parted by commas.
std::string optionLine(const Item& item, int count = INT32_MAX);
/// Red for an item that is worse than the worn one.
mFont optionFont(const Item& item);

/// The colour code that the upgrade level (where it counts) or the rank gives to the name; -1 for none.
int levelColorCode(const Item& item, bool countsUpgrade);
mFont GetFont(int colorCode);
/// The font that the name-colour option asks for.
mFont nameFont(const Item& item);

/// The marked-up text of the detail pop-up.
std::string itemDetailText(const Item& item);
/// The one bonus that a pet's row points out; empty for most items.
std::string getOptionInfo(const Item& item);

} // namespace kav
