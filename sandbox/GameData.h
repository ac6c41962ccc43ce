#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Serves the catalog as the four blocks of game data.
void installGameData(Server& server);

/// The message that accepts a login. Each version follows from its block, so a changed block is fetched again.
Packet versionsPacket(Server& server);

} // namespace sandbox
