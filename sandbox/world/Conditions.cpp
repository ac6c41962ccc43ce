#include "sandbox/world/Conditions.h"

#include "sandbox/world/Chat.h"

namespace sandbox {
namespace {

constexpr int CONDITION_MILLIS = 4000;
constexpr int HOLD = 32;
constexpr int SPLIT = 1, DANCE = 4;

struct Condition {
    const char* word;
    int id;
};
constexpr Condition CONDITIONS[] = {{"hold", HOLD}, {"shield", 33}, {"charm", 39},
                                    {"blind", 40},  {"sleep", 41},  {"stone", 42}};

Packet conditionPacket(const Player& player, int condition, bool starts) {
    return Packet(Cmd::HOLD).flag(starts).i8(0).i8(condition).i32(player.id);
}

void impose(Server& server, Player& player, int condition) {
    const Table<Player*> present = server.playersIn(player.place);
    const auto other = std::ranges::find_if(present, [&](const Player* one) { return one != &player; });
    const Player* holder = condition == HOLD && other != present.end() ? *other : nullptr;
    Packet start = conditionPacket(player, condition, true);
    if (condition == HOLD)
        start.i32(holder ? holder->id : -1);
    server.broadcast(player.place, start);
    server.after(CONDITION_MILLIS, [&server, &player, condition, holder] {
        server.broadcast(player.place, conditionPacket(player, condition, false));
        if (holder)
            server.broadcast(holder->place, conditionPacket(*holder, condition, false));
    });
}

} // namespace

void installConditions(Server& server) {
    for (const auto& [word, id] : CONDITIONS)
        onChatWord(server, word,
                   [&server, id = id](Player& player, const std::string&) { impose(server, player, id); });
    onChatWord(server, "freeze", [&server](Player& player, const std::string&) {
        // The blinding skill of nobody, with no monster and one character in its lists.
        server.broadcast(player.place,
                         Packet(Cmd::SKILL_NOT_FOCUS).i8(0).i32(-1).i16(0).i8(0).i8(1).i32(player.id).i8(2));
    });
    onChatWord(server, "fuse", [&server](Player& player, const std::string& argument) {
        const int kind = text::parseInt(argument).value_or(player.isFused ? SPLIT : DANCE);
        player.isFused = kind != SPLIT;
        server.broadcast(player.place, Packet(Cmd::FUSION).i8(kind).i32(player.id));
    });
}

} // namespace sandbox
