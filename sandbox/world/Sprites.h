#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Enters into the catalog the body parts, portraits and effects that the art folder holds.
void installSprites(Server& server);

} // namespace sandbox
