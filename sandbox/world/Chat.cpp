/*
 * Routes each line of map chat either to a registered order or into a speech bubble. The orders
 * live in one map in the server's state, which onChatWord fills; the chat handler, the help box
 * and the usage lines all read that same map, so a registered word is at once usable and
 * explained.
 */
#include "sandbox/world/Chat.h"

namespace sandbox {
namespace {

struct ChatWords {
    // Keyed by the word itself, so the help box lists the orders in sorted order.
    std::map<std::string, std::pair<ChatWord, ChatOrder>> orders;
};

constexpr int NO_PORTRAIT = -1;
constexpr int NO_LINK = 0;

std::string usageLine(const ChatWord& word) {
    return text::concat(word.word, word.arguments.empty() ? "" : " ", word.arguments, ": ", word.meaning);
}

/// The server's scrolling message box, one line for each word.
Packet helpPacket(Server& server) {
    std::string content = "|7|Lệnh của máy chủ\n--\n|0|Gõ lệnh vào khung chat, kèm số hoặc chữ nếu có."
                          "\n[...] có thể bỏ trống, a/b là a hoặc b.";
    for (const auto& [word, order] : server.state<ChatWords>().orders)
        content += "\n|6|" + usageLine(order.first);
    return Packet(Cmd::BIG_MESSAGE).i16(NO_PORTRAIT).utf(content).i8(NO_LINK);
}

} // namespace

void installChat(Server& server) {
    // The handler holds a reference to the map, not a copy, so words registered after this call
    // are found too.
    const auto& orders = server.state<ChatWords>().orders;
    server.on(Cmd::CHAT_MAP, [&](Player& player, Reader& reader) {
        const std::string line = reader.readUTF();
        // Only a whole first word counts: "pk 5" runs "pk" with the argument "5", while "pk5" is
        // plain speech.
        const std::string word = text::split(line, " ")[0];
        if (orders.contains(word))
            orders.at(word).second(player, text::trim(line.substr(word.size())));
        else
            say(server, player, line);
    });
    onChatWord(server, {"help", "", "mở hộp này"},
               [&](Player& player, const std::string&) { player.send(helpPacket(server)); });
}

void onChatWord(Server& server, ChatWord word, ChatOrder order) {
    // Copied first, because the word is moved into the map and the failure message still needs its
    // name.
    std::string key = word.word;
    if (!server.state<ChatWords>().orders.try_emplace(key, std::move(word), std::move(order)).second)
        kav::fail("two orders for the chat word " + key);
}

Table<std::string> chatWords(Server& server) {
    Table<std::string> words;
    for (const auto& order : server.state<ChatWords>().orders)
        words.push_back(order.first);
    return words;
}

std::string usageOf(Server& server, std::string_view word) {
    const auto& orders = server.state<ChatWords>().orders;
    const auto order = orders.find(std::string(word));
    return order == orders.end() ? "" : usageLine(order->second.first);
}

void explainWord(Server& server, const Player& player, std::string_view word) {
    player.tell(usageOf(server, word));
}

std::optional<int> numberIn(std::string_view argument, int low, int high) {
    const auto number = text::parseInt(argument);
    // Both bounds are allowed: from 0 to 5, "5" is taken, while "6" and text that is no number
    // give none.
    if (number && *number >= low && *number <= high)
        return number;
    return std::nullopt;
}

void say(Server& server, const Player& speaker, std::string_view line) {
    server.broadcast(speaker.place, Packet(Cmd::CHAT_MAP).i32(speaker.id).utf(line));
}

} // namespace sandbox
