/*
 * Registers the chat words that show a condition on the speaker. The timed ones share impose,
 * which broadcasts a start and schedules the matching end; "freeze" sends one packet and sets no
 * timer here. "fuse" is the one word that changes the player, through isFused, which also decides
 * what a bare "fuse" does next.
 */
#include "sandbox/world/Conditions.h"

#include "sandbox/world/Chat.h"

namespace sandbox {
namespace {

constexpr int CONDITION_MILLIS = 4000;
constexpr int HOLD = 32;
enum Fusion { SPLIT = 1, DANCE = 4, LASTING_DANCE = 5, FLASH = 6 };
constexpr FixedTable FUSIONS{SPLIT, DANCE, LASTING_DANCE, FLASH};

struct Condition {
    const char* word;
    int id;
    const char* meaning;
};
constexpr Condition CONDITIONS[] = {
    {"hold", HOLD, "bị một người ở đây trói 4 giây"},
    {"shield", 33, "có khiên bảo vệ 4 giây"},
    {"charm", 39, "bị mê hoặc 4 giây"},
    {"blind", 40, "bị mù 4 giây"},
    {"sleep", 41, "ngủ 4 giây"},
    {"stone", 42, "hóa đá 4 giây: không đi, không đánh được"},
};

Packet conditionPacket(const Player& player, int condition, bool starts) {
    return Packet(Cmd::HOLD).flag(starts).i8(0).i8(condition).i32(player.id);
}

void impose(Server& server, Player& player, int condition) {
    const Table<Player*> present = server.playersIn(player.place);
    const auto other = std::ranges::find_if(present, [&](const Player* one) { return one != &player; });
    // Only "hold" has a holder, the first other player found in the place; alone, the speaker is
    // held by nobody.
    const Player* holder = condition == HOLD && other != present.end() ? *other : nullptr;
    Packet start = conditionPacket(player, condition, true);
    // The start of a hold carries one more field than the other conditions, the holder's id or -1,
    // so it must be written even without a holder.
    if (condition == HOLD)
        start.i32(holder ? holder->id : -1);
    server.broadcast(player.place, start);
    // Runs 4 seconds later and reads each place anew, so a player who has moved is freed before
    // those who see it now. The holder may be elsewhere by then and gets an end of its own.
    server.after(CONDITION_MILLIS, [&server, &player, condition, holder] {
        server.broadcast(player.place, conditionPacket(player, condition, false));
        if (holder)
            server.broadcast(holder->place, conditionPacket(*holder, condition, false));
    });
}

} // namespace

void installConditions(Server& server) {
    for (const auto& [word, id, meaning] : CONDITIONS)
        onChatWord(server, {word, "", meaning},
                   [&server, id = id](Player& player, const std::string&) { impose(server, player, id); });
    onChatWord(server, {"freeze", "", "bị đóng băng 2 giây: không dùng được kỹ năng"},
               [&server](Player& player, const std::string&) {
                   // The blinding skill of nobody, with no monster and one character in its lists.
                   server.broadcast(player.place,
                                    Packet(Cmd::SKILL_NOT_FOCUS).i8(0).i32(-1).i16(0).i8(0).i8(1).i32(player.id).i8(2));
               });
    onChatWord(server, {"fuse", "[1/4/5/6]", "hợp thể hoặc tách ra (1 tách, 4 hoặc 5 múa hợp thể, 6 lóe sáng)"},
               [&server](Player& player, const std::string& argument) {
                   // A bare "fuse" toggles: a fused player splits (1), another dances (4). Text
                   // that is no number becomes 0, which is not in FUSIONS and so earns the
                   // explanation, as "fuse 3" does.
                   const int kind =
                       argument.empty() ? (player.isFused ? SPLIT : DANCE) : text::parseInt(argument).value_or(0);
                   if (std::ranges::find(FUSIONS, kind) == FUSIONS.end())
                       return explainWord(server, player, "fuse");
                   // Every accepted kind but SPLIT leaves the player fused.
                   player.isFused = kind != SPLIT;
                   server.broadcast(player.place, Packet(Cmd::FUSION).i8(kind).i32(player.id));
               });
}

} // namespace sandbox
