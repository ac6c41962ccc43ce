/*
 * Adds chat words that show off the announcements on the screen, and sends two pages of news on
 * entering the game. Most words send their packets at once; the match instead books its whole
 * course with the server's timer when it starts. Words with an optional text fall back on a
 * ready-made one when it is empty. Only the age notice remembers something between calls, in the
 * player's state.
 */
#include "sandbox/world/Announcements.h"

#include "sandbox/world/Chat.h"

namespace sandbox {
namespace {

enum ScoreAction { START = 0, POINTS = 1, END = 2, LIVES = 4 };
enum Result { DRAW = 0, WIN = 1, LOSS = 2 };

constexpr int ROUNDS = 10;
constexpr int ROUND_MILLIS = 1500;
constexpr int LIFE_COUNT = 5;

struct AgeNotice {
    bool isShown = false;
};

Packet scorePacket(ScoreAction action) {
    return Packet(Cmd::PHUBANG_INFO).i8(0).i8(action);
}

/// A short match that plays itself, and ends with the title for `result`.
void playMatch(Server& server, Player& player, int result) {
    Packet start = scorePacket(START).i16(player.place.map).utf("Đội Lửa").utf("Đội Nước");
    // The clock shows 10 * 1500 / 1000 + 2 = 17 seconds, a little more than the 16.5 after which
    // the match ends.
    player.send(start.i32(100).i16(ROUNDS * ROUND_MILLIS / 1000 + 2).i8(LIFE_COUNT));
    for (int round = 1; round <= ROUNDS; ++round) {
        // The rounds are all booked now, so each needs its own copy of the round number.
        server.after(round * ROUND_MILLIS, [&player, round] {
            player.send(scorePacket(POINTS).i32(10 * round).i32(7 * round));
            // Whole-number division makes the second side lose lives faster: at round 10 they have
            // 5 - 2 = 3 and 5 - 5 = 0, with 100 points to 70. The course is the same whatever the
            // result; only the closing title differs.
            player.send(scorePacket(LIVES).i8(LIFE_COUNT - round / 4).i8(LIFE_COUNT - round / 2));
        });
    }
    // One round's length after the last points, so those can still be seen.
    server.after((ROUNDS + 1) * ROUND_MILLIS, [&player, result] { player.send(scorePacket(END).i8(result)); });
}

void drawLottery(Server& server, Player& player) {
    // From 10 to 99, so both numbers have two digits. They are drawn independently and may be
    // equal.
    const std::string ticket = text::concat(server.random(10, 99));
    const std::string winner = text::concat(server.random(10, 99));
    player.send(Packet(Cmd::QUAYSO).i8(0).utf(ticket));
    const std::string closing = text::concat("Số trúng là ", winner, ", số của bạn là ", ticket);
    player.send(Packet(Cmd::QUAYSO).i8(1).i8(0).utf(winner).utf(closing));
}

} // namespace

void installAnnouncements(Server& server) {
    server.enteredGame.listen([](Player& player) {
        // The count must match the pages added below, each with a number, a title and a text.
        Packet pages = Packet(Cmd::GAME_INFO).i8(2);
        pages.i16(1).utf("Chào mừng").utf("Gõ help vào khung chat để xem máy chủ này làm được những gì.");
        player.send(pages.i16(2).utf("Hội làng").utf("Hội chợ mở ở cuối mỗi làng.\nHãy thử vận may với vòng quay!"));
    });
    onChatWord(
        server, {"ticker", "[chữ]", "cho một dòng chữ chạy ngang cuối màn hình"},
        [](Player& player, const std::string& line) {
            player.send(
                Packet(Cmd::CHAT_VIP).utf(line.empty() ? "!Hội làng đã mở, mời mọi người cùng xem pháo hoa" : line));
        });
    onChatWord(server, {"verified", "[chữ]", "báo tin có dấu xác minh ở đầu màn hình"},
               [](Player& player, const std::string& line) {
                   player.send(
                       Packet(Cmd::CLEAR_TASK_ORDER).utf(line.empty() ? "Người chơi Mai đã được xác minh" : line));
               });
    onChatWord(server, {"lottery", "", "quay số may mắn"},
               [&server](Player& player, const std::string&) { drawLottery(server, player); });
    onChatWord(server, {"score", "[1/2/0]", "xem một trận tự chơi, kết thúc thắng, thua hay hòa"},
               [&server](Player& player, const std::string& result) {
                   if (result.empty())
                       return playMatch(server, player, WIN);
                   // Tests whether there is a number, not its value, so 0 still plays a draw.
                   if (const auto number = numberIn(result, DRAW, LOSS))
                       return playMatch(server, player, *number);
                   explainWord(server, player, "score");
               });
    onChatWord(server, {"age", "", "bật, tắt lời nhắc độ tuổi"}, [](Player& player, const std::string&) {
        bool& isShown = player.state<AgeNotice>().isShown;
        // Switches first and sends the new state, so the first use shows the notice.
        isShown = !isShown;
        player.send(Packet(Cmd::OPEN3HOUR).flag(isShown));
    });
}

} // namespace sandbox
