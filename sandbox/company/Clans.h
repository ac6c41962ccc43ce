#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Clans, their boards and their icons. Mai leads one; a new character is in none.
void installClans(Server& server);

/// The player leads a clan of its own, with members, a pea request and a join request.
void foundClanWithMembers(Server& server, Player& leader);

/// Shows the guest the inviter's clan; the guest may accept that invitation once.
void inviteToClan(Server& server, const Player& inviter, Player& guest);

/// The box that the members of a clan share; none for a player in no clan.
Slots* clanBoxOf(Server& server, int clanId);

} // namespace sandbox
