#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Trades between two characters. A figure of the sandbox accepts any trade, and gives a few gold pieces and shards.
void installTrades(Server& server);

void inviteToTrade(const Player& inviter, const Player& guest);

} // namespace sandbox
