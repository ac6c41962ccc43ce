#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// A merchant in each village with every kind of shop but the market, and the box. The chat word "shop" calls her.
void installShops(Server& server);
/// The teaching shop: the next level of each skill of the character's race, for potential.
void openLessons(const Server& server, Player& player);

inline constexpr int MERCHANT = 7;

} // namespace sandbox
