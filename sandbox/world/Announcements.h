#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Chat words for what the heads-up display announces: "ticker [line]", "verified [line]", "lottery", "score [result]"
/// and "age".
void installAnnouncements(Server& server);

} // namespace sandbox
