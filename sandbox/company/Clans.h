#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Clans, their boards and their icons. A new character leads one, with members, a pea request and a join request;
/// Mai leads another.
void installClans(Server& server);

/// Shows the guest the inviter's clan; the guest may accept that invitation once.
void inviteToClan(Server& server, const Player& inviter, Player& guest);

/// The box that the members of a clan share; none for a player in no clan.
Slots* clanBoxOf(Server& server, int clanId);

} // namespace sandbox
