#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Mounts and adornments. "mount [0-5]", "hat [1|2]", "satchel", "follower" and "title" put one on the speaker;
/// "parade" lines up figures that wear the rest.
void installWardrobe(Server& server);

/// After the worn items have changed: dresses the figure and, for each of the weapon, shirt and trousers slots whose
/// item is another than before, tells the character and those around the part that it shows now.
void showWornParts(Server& server, Player& player);

} // namespace sandbox
