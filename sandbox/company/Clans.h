#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Clans, their boards and their icons. A new character leads one, with members, a pea request and a join request;
/// Mai leads another.
void installClans(Server& server);

void inviteToClan(Server& server, const Player& inviter, const Player& guest);

} // namespace sandbox
