#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Who is where: map entries, exits, zones, and moves relayed to the others.
void installPresence(Server& server);

/// Takes a character to a point of another place. `arrival` is the byte that brings a ship.
void moveTo(Server& server, Player& player, Place place, Point at, int arrival = 0);
/// The same, to the ground near the left end of zone 0.
void moveToMap(Server& server, Player& player, int map);
/// Sends the map that the character is on.
void sendMap(Server& server, Player& player, int arrival = 0);

/// Shows a character and those in its place to each other. A figure is placed by this alone.
void enterPlace(Server& server, Player& player);
void leavePlace(Server& server, Player& player);
/// Moves a character within its place, for the others to see.
void walkTo(Server& server, Player& player, Point to);

} // namespace sandbox
