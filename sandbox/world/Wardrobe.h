#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Mounts and adornments. "mount [0-5]", "hat [1|2]", "satchel", "follower" and "title" put one on the speaker;
/// "parade" lines up figures that wear the rest.
void installWardrobe(Server& server);

} // namespace sandbox
