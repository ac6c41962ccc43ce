#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// The chat word "die", and the two ways back to life: at home, or on the spot for a gem.
void installDeath(Server& server);
/// Strikes a character down where it stands, for all to see.
void die(Server& server, Player& player);

} // namespace sandbox
