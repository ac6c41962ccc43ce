#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Each character's two pets, their orders, and the earring that fuses with the first.
void installPets(Server& server);

/// `which` is 0 or 1. A pet has a character's figures, but stands on no map.
Player& petOf(Player& owner, int which);
void sendPet(Player& owner, int which);

} // namespace sandbox
