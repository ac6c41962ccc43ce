#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// The flags that characters fight under.
void installFlags(Server& server);

} // namespace sandbox
