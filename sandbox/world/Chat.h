#pragma once

#include "sandbox/Server.h"

namespace sandbox {

using ChatOrder = std::function<void(Player&, const std::string& argument)>;

/// Map chat. A line that begins with a known word is an order to the sandbox instead; "help" lists the words.
void installChat(Server& server);
void onChatWord(Server& server, std::string word, ChatOrder order);
Table<std::string> chatWords(Server& server);

/// Shows a speech bubble to everybody in the place.
void say(Server& server, const Player& speaker, std::string_view line);

} // namespace sandbox
