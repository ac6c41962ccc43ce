#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Resource files, icons, background pictures and named pictures; none of them needs a login.
void installDownloads(Server& server);

/// Tells a client that has logged in how many icons and background pictures there are.
void sendPictureVersions(const Server& server, const Session& session);

} // namespace sandbox
