#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// What stands in each home: the magic tree, a grandfather and a melon that ripens. The chat word "home" leads there.
void installHome(Server& server);
/// Leaves at least one bean on the character's tree, and shows the tree again to a character at home.
void ripenABean(Server& server, Player& player);

} // namespace sandbox
