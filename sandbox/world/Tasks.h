#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// The main task that a character is on.
void installTasks(Server& server);

} // namespace sandbox
