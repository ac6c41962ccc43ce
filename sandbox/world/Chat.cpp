#include "sandbox/world/Chat.h"

namespace sandbox {
namespace {

struct ChatWords {
    std::map<std::string, ChatOrder> orders;
};

} // namespace

void installChat(Server& server) {
    const auto& orders = server.state<ChatWords>().orders;
    server.on(Cmd::CHAT_MAP, [&](Player& player, Reader& reader) {
        const std::string line = reader.readUTF();
        const std::string word = text::split(line, " ")[0];
        if (orders.contains(word))
            orders.at(word)(player, text::trim(line.substr(word.size())));
        else
            say(server, player, line);
    });
    onChatWord(server, "help",
               [&](Player& player, const std::string&) { player.tell(text::join(chatWords(server), ", ")); });
}

void onChatWord(Server& server, std::string word, ChatOrder order) {
    if (!server.state<ChatWords>().orders.emplace(word, std::move(order)).second)
        kav::fail("two orders for the chat word " + word);
}

Table<std::string> chatWords(Server& server) {
    Table<std::string> words;
    for (const auto& order : server.state<ChatWords>().orders)
        words.push_back(order.first);
    return words;
}

void say(Server& server, const Player& speaker, std::string_view line) {
    server.broadcast(speaker.place, Packet(Cmd::CHAT_MAP).i32(speaker.id).utf(line));
}

} // namespace sandbox
