#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// A merchant in each village with every kind of shop but the market, and the box. The chat word "shop" calls her.
void installShops(Server& server);

inline constexpr int MERCHANT = 7;

} // namespace sandbox
