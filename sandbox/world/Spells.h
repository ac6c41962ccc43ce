#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// What lasts a while or is only for show: the timed items, and the chat words "timed", "effect ID" and
/// "zerath [green]".
void installSpells(Server& server);

} // namespace sandbox
