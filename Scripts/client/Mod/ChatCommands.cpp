/*
 * Interprets chat lines as commands and supplies the text of the guide. `Chat` looks for the whole
 * line in one table, then for "anhat" in normalised form, then for a prefix in a second table.
 * Most entries go through `ModFunc::perform`, so a typed command and its action share one path,
 * and the rest flip a flag or store the text directly.
 */
#include "client/Mod/ModFunc.h"

#include "client/Mod/ModActions.h"
#include "client/Mod/PickMob/PickMob.h"
#include "client/Mod/Play.h"
#include "client/Mod/ScreenButtons.h"
#include "client/net/Service.h"
#include "client/platform/Text.h"

namespace kav {
namespace {

using namespace ModAction;

// Makes a separate plain function for each action, because the table holds function pointers
// without arguments and could not carry the id.
template <Id action>
void run() {
    ModFunc::GI().perform(action, {});
}

void toggleButtonEditing() {
    ScreenButtons::gI().changeStatusEditButton();
}

void toggleDebugLog() {
    // `^= true` flips the flag and yields its new value, so the message tells the state after the
    // change.
    Play::notify((ModFunc::GI().isDebugEnable ^= true) ? "Debugging Mode: ON" : "Debugging Mode: OFF");
}

void togglePickingEverything() {
    auto& hunt = PickMob::gI();
    // Both flags go on only if both were off. If just one is on, the command turns both off, so
    // they end up equal.
    const bool isOn = !hunt.IsAutoPickItems && !hunt.IsPickItemsAll;
    hunt.IsAutoPickItems = hunt.IsPickItemsAll = isOn;
    Play::notify("Tự động nhặt & Nhặt tất cả: " + stateWord(isOn));
}

void requestZone(std::string_view typed) {
    // Unreadable text becomes -1 and fails the same range test as a negative number. Only 0 to 127
    // is sent, and anything else is dropped without a message.
    if (const int zone = text::parseInt(typed).value_or(-1); zone >= 0 && zone <= INT8_MAX)
        Service::gI().requestChangeZone(zone);
}

struct WordCommand {
    std::string_view line;
    void (*run)();
};

// Lines must match exactly, capitals included. A lambda can stand here only while it captures
// nothing, since it has to convert to a function pointer.
constexpr WordCommand WORD_COMMANDS[] = {
    {"cn", toggleButtonEditing},
    {"/cn", toggleButtonEditing},
    {"editbutton", toggleButtonEditing},
    {"/editbutton", toggleButtonEditing},
    {"set1", run<WEAR_SET_1>},
    {"set2", run<WEAR_SET_2>},
    {"cset1", run<SAVE_SET_1>},
    {"cset2", run<SAVE_SET_2>},
    {"xset1", run<CLEAR_SET_1>},
    {"xset2", run<CLEAR_SET_2>},
    {"htl", run<BAG_GRID>},
    {"debug", toggleDebugLog},
    {"loadskill", run<LOAD_SKILL_BAR>},
    {"ak", run<AUTO_ATTACK>},
    {"ts", run<HUNT_MOBS>},
    {"tsnguoi", run<HUNT_PLAYERS>},
    {"vqmm", [] { Play::notify("Auto VQMM: " + stateWord(ModFunc::GI().isAutoVQMM ^= true)); }},
    {"ukhu", [] { Play::notify("Tự động cập nhật khu: " + stateWord(ModFunc::GI().isUpdateZones ^= true)); }},
    {"ahs", run<AUTO_REVIVE>},
};

/// Takes the line with every occurrence of the prefix removed.
struct PrefixCommand {
    std::string_view prefix;
    void (*run)(std::string_view rest);
};

// The space belongs to the prefix: "k 2" matches and hands on "2", while "k2" does not match. No
// prefix begins another ("atc " and "atctg " part at the fourth character), so the order of the
// entries does not matter.
constexpr PrefixCommand PREFIX_COMMANDS[] = {
    {"k ", requestZone},
    {"s ", ModFunc::ChangeGameSpeed},
    {"atc ", [](std::string_view rest) { ModFunc::GI().textAutoChat = rest; }},
    {"atctg ", [](std::string_view rest) { ModFunc::GI().textAutoChatTG = rest; }},
};

} // namespace

// True means that the line was taken as a command, even if its argument was then refused, as with
// "k abc". False means that no command matched.
bool ModFunc::Chat(std::string_view line) {
    if (const auto found = std::ranges::find(WORD_COMMANDS, line, &WordCommand::line);
        found != std::end(WORD_COMMANDS)) {
        found->run();
        return true;
    }
    if (Play::normalised(line) == "anhat") {
        togglePickingEverything();
        return true;
    }
    for (const PrefixCommand& command : PREFIX_COMMANDS) {
        if (line.starts_with(command.prefix)) {
            command.run(text::replace(line, command.prefix, ""));
            return true;
        }
    }
    return false;
}

std::string ModFunc::guideText() {
    // Adding 0.5 rounds to the nearest tenth: 2.96 gives 30 and is shown as "3.0". Working in
    // whole tenths lets the two digits be written as integers.
    const int tenths = static_cast<int>(timeScale * 10 + 0.5F);
    return text::format("LỆNH CHAT\n"
                        "ts: tàn sát quái\n"
                        "tsnguoi: tàn sát người\n"
                        "ak: tự đánh\n"
                        "anhat: tự nhặt tất cả\n"
                        "ahs: tự hồi sinh\n"
                        "k 2: đổi sang khu 2\n"
                        "ukhu: tự cập nhật khu\n"
                        "set1, set2: mặc set đồ\n"
                        "cset1, cset2: lưu đồ đang mặc\n"
                        "xset1, xset2: xóa set đồ\n"
                        "htl: hành trang dạng lưới\n"
                        "loadskill: xếp lại ô kỹ năng\n"
                        "vqmm: tự quay vòng quay\n"
                        "cn: chỉnh vị trí các nút\n"
                        "s 3: tốc độ game, từ 1 đến 10 (lúc khởi động: {0}.{1})\n"
                        "PHÍM TẮT\n"
                        "x: menu tự động\n"
                        "v: cài đặt\n"
                        "q: dừng việc đang chạy\n"
                        "j, k, l: sang map trái, giữa, phải\n"
                        "a, d, w, s: dịch chuyển một đoạn\n"
                        "Shift+A, Shift+Z: mặc set 1, set 2\n"
                        "u: tự đánh\n"
                        "n: tự nhặt\n"
                        "m: chọn khu\n"
                        "h: tự cập nhật khu\n"
                        "c: dùng capsule đặc biệt\n"
                        "f: dùng bông tai\n"
                        "t: dùng tự động luyện tập\n"
                        "e: danh sách bạn bè\n"
                        "g: mời giao dịch",
                        tenths / 10, tenths % 10);
}

} // namespace kav
