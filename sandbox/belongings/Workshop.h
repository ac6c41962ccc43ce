#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// The smith on map 5: she adds stars to equipment, and shows each way that combining can end. The chat word "smith"
/// calls her.
void installWorkshop(Server& server);

} // namespace sandbox
