#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Accounts, guests, characters and the way into the game.
void installLogin(Server& server);

/// Takes the character of a session, if it has one, out of the game.
void leaveGame(Server& server, Session& session);

/// Everything about the own character. The client empties its map of others on it, so a map entry should follow.
Packet fullLoadPacket(const Server& server, const Player& player);

} // namespace sandbox
