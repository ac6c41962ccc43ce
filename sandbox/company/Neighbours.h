#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Other players: private and world chat, friends, enemies, rankings and the player menu. The figure Mai stands in the
/// first village; the chat word "mai [trade|clan]" has her come over and write, or invite the speaker.
void installNeighbours(Server& server);

/// The figures that fill lists: Mai first.
const Table<Player*>& neighbours(Server& server);

} // namespace sandbox
