#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// The keeper of the fair, on map 45 and in each village: the ball game, the card collection, the top-up form and a
/// captcha. The chat word "fair" calls her.
void installFair(Server& server);

} // namespace sandbox
