#pragma once

#include "sandbox/Server.h"

namespace sandbox {

inline constexpr int BOSS_MAP = 6;

/// A map with the four kinds of boss, Gorbo and the sealed boss, and the chat words "bosses" and "unseal".
void installBosses(Server& server);

} // namespace sandbox
