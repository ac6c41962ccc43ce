#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// The smith on map 5: she adds stars, raises and moves upgrade levels, merges shards, gathers gems and crafts, each
/// with the outcome that the client plays. The chat word "smith" calls her.
void installWorkshop(Server& server);

} // namespace sandbox
