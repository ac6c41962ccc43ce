#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// The consignment market: four tabs of offers, in pages, and a fifth with the player's own.
void installMarket(Server& server);

} // namespace sandbox
