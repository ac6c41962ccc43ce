#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Spending potential, rolling an intrinsic, and achievements, with the master in each village who deals in them and
/// who teaches the skills of the village's race: the skills name him as their teacher.
void installGrowth(Server& server);

inline constexpr int MASTER = 5;

} // namespace sandbox
