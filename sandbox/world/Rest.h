#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// HP and KI over time: what skills and flight cost, and what a character gets back while it rests.
void installRest(Server& server);

/// The character lost HP: it rests again only after a while.
void breakRest(Server& server, Player& player);
/// Takes the KI that one use of the selected skill costs, by the same rule as the client.
void payForSkill(const Server& server, Player& player);
/// Takes the KI that a move in the air costs, by the same rule as the client.
void payForFlight(Player& player);

} // namespace sandbox
