#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// A ferryman in each village, with both trips and both ships. The chat word "ferry" calls him.
void installVoyages(Server& server);

} // namespace sandbox
