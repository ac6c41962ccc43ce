#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Serves the animations that art/generators/frame_sets.py writes: "sets/effect_ID" and "sets/monster_ID".
void installFrameSets(Server& server);

} // namespace sandbox
