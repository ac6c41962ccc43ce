#pragma once

namespace sandbox {

class Server;

void installTopics(Server& server);

} // namespace sandbox
