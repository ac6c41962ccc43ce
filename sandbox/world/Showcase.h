#pragma once

namespace sandbox {

class Server;

inline constexpr int SHOWCASE_NPC = 77;

/// An NPC in each village who shows every menu, box, prompt and notice, and repeats the answers. The chat word
/// "widgets" opens her menu anywhere.
void installShowcase(Server& server);

} // namespace sandbox
