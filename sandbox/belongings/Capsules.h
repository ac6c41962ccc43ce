#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// The two capsules with their list of destinations, and the list of zones.
void installCapsules(Server& server);

} // namespace sandbox
