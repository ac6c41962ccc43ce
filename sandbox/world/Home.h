#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// What stands in each home: the magic tree, a grandfather and a melon that ripens. The chat word "home" leads there.
void installHome(Server& server);

} // namespace sandbox
