#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// The skills of the three races and the skill bar.
void installSkills(Server& server);

} // namespace sandbox
