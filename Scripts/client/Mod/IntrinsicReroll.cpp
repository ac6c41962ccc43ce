/*
 * Rolls an intrinsic by sending a fixed series of menu requests, then waits for the server's text
 * before rolling again. The player first chooses a row, then types a value, which is checked
 * against that row and starts the job. The answers arrive outside the job in `CheckAutoIntrinsic`,
 * which either releases the next roll or ends the run. The two sides share `awaitsResult_` and the
 * target.
 */
#include "client/Mod/IntrinsicReroll.h"

#include "client/Mod/Pacing.h"
#include "client/Mod/Play.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/ui/Menu.h"

namespace kav {
namespace {

using namespace std::chrono_literals;

constexpr int INTRINSIC_NPC = 5;
constexpr int ROW_REOPEN = 2;
constexpr int ROW_CONFIRM = 0;
constexpr int RESULT_TIMEOUT_MS = 5000;

/// The percentage that follows `marker`.
std::optional<int> percentAfter(std::string_view text, std::string_view marker) {
    // From "Crit +15%" with the marker "+", the text after the marker is "15%" and the part before
    // "%" gives 15.
    return text::parseInt(text::split(text::split(text, marker).valueOr(1), "%")[0]);
}

struct Intrinsic {
    std::string name;
    std::optional<int> value;
};

std::optional<Intrinsic> parse(std::string_view text) {
    if (!Play::containsAny(text, {"+", "dưới"}))
        return std::nullopt;
    // A plus sign wins when both markers occur. What stands before the marker becomes the name.
    const std::string_view marker = text::contains(text, "+") ? "+" : "dưới ";
    return Intrinsic{text::trim(text::split(text, marker)[0]), percentAfter(text, marker)};
}

} // namespace

IntrinsicReroll& IntrinsicReroll::gI() {
    return perClient<IntrinsicReroll>();
}

void IntrinsicReroll::choose(std::string row) {
    // Must come first, since stopping clears the chosen row.
    stop();
    curSelectIntrinsic = std::move(row);
}

void IntrinsicReroll::takeAnswer(std::string_view answer) {
    if (const auto value = text::parseInt(answer))
        SetAutoIntrinsic(*value);
    else if (!answer.empty())
        Play::notify("Chỉ số đã nhập không hợp lệ");
}

void IntrinsicReroll::SetAutoIntrinsic(int value) {
    if (curSelectIntrinsic.empty())
        return Play::notify("Chỉ số đã chọn không đúng! (1)");
    // The row's own upper bound, the number after "đến ", limits the wish: with "đến 20%", 20 is
    // accepted and 21 refused. A row without a bound counts as 0 and refuses every value.
    if (value < 1 || percentAfter(curSelectIntrinsic, "đến ").value_or(0) < value)
        return Play::notify("Chỉ số đã chọn không đúng! (0)");

    // Parsed before `stop`, which empties the row.
    const auto chosen = parse(curSelectIntrinsic);
    stop();
    if (!chosen)
        return Play::notify("Có lỗi xảy ra, vui lòng liên hệ ADMIN!");
    // Set after `stop` has reset it and before the job starts, because `isRunning` goes by this
    // value.
    paramIntrinsic = value;
    curSelectIntrinsic = chosen->name;
    job_ = Jobs::gI().start(DoAutoIntrinsic());
}

Job IntrinsicReroll::DoAutoIntrinsic() {
    auto& service = Service::gI();
    // Has no exit of its own; it ends when `stop` cancels the job.
    for (;;) {
        service.speacialSkill(0);
        co_await sleepFor(500ms);
        service.confirmMenu(INTRINSIC_NPC, ROW_REOPEN);
        co_await sleepFor(500ms);
        service.confirmMenu(INTRINSIC_NPC, ROW_CONFIRM);

        // Rolling on unseen could roll a won intrinsic away.
        awaitsResult_ = true;
        Pace wait;
        // The clock starts before the first sleep, so a roll waits at least half a second and
        // gives up on its answer after about five.
        wait.restart();
        co_await sleepFor(500ms);
        while (awaitsResult_ && !wait.isDue(RESULT_TIMEOUT_MS))
            co_await sleepFor(0ms);
    }
}

void IntrinsicReroll::CheckAutoIntrinsic(std::string_view text) {
    if (!isRunning())
        return;
    // Any text that arrives during a run ends the wait, a failed roll included.
    awaitsResult_ = false;
    const auto menu = GameCanvas::gI().menu;
    const auto rolled = parse(text);
    // Another name, or a value below the target, lets the job roll again. A missing value counts
    // as -1 and so falls short. Text that cannot be parsed does not return here: it ends the run
    // without a success notice.
    if (rolled && (rolled->name != curSelectIntrinsic || rolled->value.value_or(NONE) < paramIntrinsic))
        return;

    // Has to precede `stop`, which resets `paramIntrinsic`. The percentage shown is the wanted
    // one, not the one rolled.
    if (rolled)
        Play::notify(text::format("Mở nội tại {0} {1}% thành công!", rolled->name, paramIntrinsic));
    stop();
    if (rolled && Play::isMenuOfNpcShown(INTRINSIC_NPC)) {
        menu->menuSelectedItem = menu->menuItems.size() - 1;
        menu->performSelect();
    }
    Play::closeMenu();
}

void IntrinsicReroll::stop() {
    job_.cancel();
    paramIntrinsic = NONE;
    curSelectIntrinsic.clear();
}

} // namespace kav
