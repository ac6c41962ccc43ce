#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// A figure that runs, jumps and flies through the first village by itself.
void installFigures(Server& server);

} // namespace sandbox
