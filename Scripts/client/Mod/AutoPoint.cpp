/*
 * Raises the character's stats in two ways. With the switch on, `Update` asks for one step of the
 * first stat in `TARGET_STATS` that is below its target. By hand, the player picks a stat in the
 * quick menu and types an amount or a level, which `spend` turns into one request. Menu choices
 * return through `perform` as action numbers, and typed answers through `onChatFromMe`, which
 * tells the prompts apart by the title of the chat bar.
 */
#include "client/Mod/AutoPoint.h"

#include "client/Mod/Play.h"
#include "client/Mod/Prompt.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/CorvidUtil.h"
#include "client/platform/Text.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/world/character/Char.h"

namespace kav {
namespace {

// The values run on from 1, so `FIRST_STAT_MENU` is 7 and the five stats take 7 to 11.
// `ASK_AMOUNT` therefore starts at 12; a new action must stay clear of that range.
enum Action {
    AUTO_MENU = 1,
    QUICK_MENU,
    TOGGLE_AUTO,
    ASK_DAMAGE_TARGET,
    ASK_HP_TARGET,
    ASK_MP_TARGET,
    FIRST_STAT_MENU,
    ASK_AMOUNT = 12,
    ASK_LEVEL,
};

constexpr int REQUEST_PERIOD_TICKS = 20;
constexpr int POINTS_PER_STEP_OF_HP = 20;
constexpr int ANSWER_LENGTH = 80;

constexpr FixedTable<std::string_view, 5> STAT_NAMES{{"HP", "MP", "Sức Đánh", "Giáp", "Chí Mạng"}};
/// In the order of the actions, which is also the order of spending.
constexpr FixedTable TARGET_STATS{AutoPoint::DAMAGE, AutoPoint::HP, AutoPoint::MP};

constexpr std::string_view AMOUNT_TITLE = "Nhập Chỉ Số Mà Bạn Muốn Cộng Thêm";
constexpr std::string_view LEVEL_TITLE = "Nhập Chỉ Số Mà Bạn Muốn Cộng Tới";
constexpr std::string_view QUICK_FIELD = "Chỉ Số";

// The title also identifies the prompt: `onChatFromMe` compares the bar's title with this text, so
// both sides must build it here.
std::string targetTitle(AutoPoint::Stat stat) {
    return text::concat("Nhập ", STAT_NAMES[stat], " Mà Bạn Muốn Auto");
}

void refuse(std::string_view field) {
    Play::notify(text::concat(field, " Không Hợp Lệ, Vui Lòng Nhập Lại!"));
}

std::string status(bool isOn) {
    return isOn ? "Auto\n[STATUS: ON]" : "Auto\n[STATUS: OFF]";
}

// The stat is the index, so the values have to stand in the order of `Stat`.
int64_t baseValue(AutoPoint::Stat stat) {
    const auto me = Char::myCharz();
    return FixedTable<int64_t, 5>{{me->cHPGoc, me->cMPGoc, me->cDamGoc, me->cDefGoc, me->cCriticalGoc}}[stat];
}

struct Row {
    std::string caption;
    int action;
    ActionParam p;
};

void openMenu(AutoPoint* listener, const Table<Row>& rows) {
    MyVector<Command> commands;
    for (const Row& row : rows)
        commands.addElement(makeRef<Command>(row.caption, listener, row.action, row.p));
    GameCanvas::gI().menu->startAt(commands);
}

} // namespace

AutoPoint& AutoPoint::getInstance() {
    return perClient<AutoPoint>();
}

void AutoPoint::ShowMenu() {
    openMenu(this, {{"Auto\nCộng\nChỉ Số", AUTO_MENU}, {"Cộng\nChỉ Số\nNhanh", QUICK_MENU}});
}

void AutoPoint::showAutoMenu() {
    Table<Row> rows{{status(isAutoPoint), TOGGLE_AUTO}};
    // Actions count up along `TARGET_STATS`, and `perform` subtracts `ASK_DAMAGE_TARGET` to get
    // back to the stat: action 5 gives index 1, which is HP.
    for (int action = ASK_DAMAGE_TARGET; const Stat stat : TARGET_STATS)
        rows.push_back({text::concat(STAT_NAMES[stat], "\n[", CorvidUtil::getMoneys(targets_[stat]), "]"), action++});
    openMenu(this, rows);
}

void AutoPoint::showQuickMenu() {
    Table<Row> rows;
    for (int action = FIRST_STAT_MENU; const std::string_view name : STAT_NAMES)
        rows.push_back({std::string(name), action++});
    openMenu(this, rows);
}

void AutoPoint::perform(int idAction, const ActionParam& p) {
    if (idAction == AUTO_MENU) {
        showAutoMenu();
    } else if (idAction == QUICK_MENU) {
        showQuickMenu();
    } else if (idAction == TOGGLE_AUTO) {
        isAutoPoint = !isAutoPoint;
        Play::notify(status(isAutoPoint));
    } else if (TARGET_STATS.has(idAction - ASK_DAMAGE_TARGET)) {
        const Stat stat = TARGET_STATS[idAction - ASK_DAMAGE_TARGET];
        openNumberPrompt(this, targetTitle(stat), STAT_NAMES[stat], ANSWER_LENGTH);
    } else if (const int stat = idAction - FIRST_STAT_MENU; STAT_NAMES.has(stat)) {
        openMenu(this, {{"Cộng", ASK_AMOUNT, stat}, {"Cộng\nTới Mức", ASK_LEVEL, stat}});
    } else if (idAction == ASK_AMOUNT || idAction == ASK_LEVEL) {
        // Remembered until the answer arrives, because the two quick prompts have the same titles
        // for every stat.
        typePotential = static_cast<Stat>(p.asInt());
        openNumberPrompt(this, idAction == ASK_AMOUNT ? AMOUNT_TITLE : LEVEL_TITLE, QUICK_FIELD, ANSWER_LENGTH);
    }
}

void AutoPoint::Update() {
    // The hub runs twice in a tick.
    const int tick = GameCanvas::gI().gameTick;
    // The tests run in this order, so the tick is recorded only while the switch is on. A second
    // call in the same tick finds its number stored and stops, which leaves at most one request on
    // each 20th tick.
    if (!isAutoPoint || std::exchange(lastTick_, tick) == tick || tick % REQUEST_PERIOD_TICKS != 0)
        return;
    if (const auto stat = affordableStat())
        Service::gI().upPotential(*stat, 1);
}

// Only the first stat below its target is considered. If the potential does not exceed its price,
// nothing is bought and the later stats wait. A damage base of 50 needs more than 5000 potential,
// and an HP base of 2000 more than 3000.
std::optional<AutoPoint::Stat> AutoPoint::affordableStat() const {
    for (const Stat stat : TARGET_STATS) {
        const int64_t base = baseValue(stat);
        const int64_t price = stat == DAMAGE ? base * 100 : base + 1000;
        if (base < targets_[stat])
            return Char::myCharz()->cTiemNang > price ? std::optional(stat) : std::nullopt;
    }
    return std::nullopt;
}

// Counts in steps of 20 points for HP and MP and of 1 for the rest. Typing 400 for HP as an amount
// gives 20 steps; as a level, with a base of 200, it gives 20 - 10 = 10. A level already reached
// gives less than 1 and is refused, as is a count above `INT16_MAX`.
bool AutoPoint::spend(int number, bool isLevel) const {
    const int step = typePotential == HP || typePotential == MP ? POINTS_PER_STEP_OF_HP : 1;
    if (number % step != 0) {
        Play::notify("Chỉ Số HP, MP Phải chia hết cho 20. Vui Lòng Nhập Lại!");
        return false;
    }
    const int64_t count = number / step - (isLevel ? baseValue(typePotential) / step : 0);
    if (count < 1 || count > INT16_MAX) {
        refuse(QUICK_FIELD);
        return false;
    }
    Service::gI().upPotential(typePotential, count);
    Play::notify("Đã Cộng Xong!");
    return true;
}

// Empty text only closes the prompt. When `spend` returns false the method leaves without closing,
// so the player can correct the number under the same title.
void AutoPoint::onChatFromMe(const std::string& text, const std::string&) {
    auto& bar = ChatTextField::gI();
    if (text.empty())
        return closePrompt();

    const auto number = text::parseInt(text);
    if (bar.strChat == AMOUNT_TITLE || bar.strChat == LEVEL_TITLE) {
        if (!number)
            refuse(QUICK_FIELD);
        else if (!spend(*number, bar.strChat == LEVEL_TITLE))
            return;
    }
    for (const Stat stat : TARGET_STATS) {
        if (bar.strChat != targetTitle(stat))
            continue;
        if (number) {
            targets_[stat] = *number;
            Play::notify(text::concat("Auto Cộng ", STAT_NAMES[stat], ": ", CorvidUtil::getMoneys(*number)));
        } else {
            refuse(STAT_NAMES[stat]);
        }
    }
    closePrompt();
}

void AutoPoint::onCancelChat() {
    // The bar returns to public chat by itself.
}

} // namespace kav
