#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Background items on all four layers, and weather: maps 60 to 76 have one type each, and the chat word
/// "weather [0-16]" sets that of any map.
void installScenery(Server& server);

} // namespace sandbox
