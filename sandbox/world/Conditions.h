#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Chat words that put a condition on the speaker for a few seconds, and "fuse [kind]".
void installConditions(Server& server);

} // namespace sandbox
