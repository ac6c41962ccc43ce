#pragma once

#include "sandbox/Server.h"

#include <optional>

namespace sandbox {

using ChatOrder = std::function<void(Player&, const std::string& argument)>;

/// A word that orders something, as `help` explains it in a line such as "sky [0 - 19]: đổi nền trời".
struct ChatWord {
    std::string word;
    /// The forms of what may follow the word, as "N" or "[trade/clan]" (the sign "|" would start a colour); empty when
    /// nothing does.
    std::string arguments;
    /// What it does.
    std::string meaning;
};

/// Map chat. A line that begins with a known word is an order to the sandbox instead; "help" opens a box that
/// explains every word.
void installChat(Server& server);
void onChatWord(Server& server, ChatWord word, ChatOrder order);
Table<std::string> chatWords(Server& server);
/// How a word is said, and what it does, in one line.
std::string usageOf(Server& server, std::string_view word);
/// Answers a word whose argument it cannot take with a notice of how to say it.
void explainWord(Server& server, const Player& player, std::string_view word);

/// The argument as a whole number from `low` to `high`, or none.
std::optional<int> numberIn(std::string_view argument, int low, int high);

/// Shows a speech bubble to everybody in the place.
void say(Server& server, const Player& speaker, std::string_view line);

} // namespace sandbox
