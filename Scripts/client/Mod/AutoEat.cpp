/*
 * Uses a bean for the player when HP or MP is at or below a percentage, at most once in each meal
 * period. `load` restores the switch and both percentages from the records, and `AutoEatPea` acts
 * on them when called. A typed answer arrives in `onChatFromMe`, is split by `numbersIn` and is
 * applied and saved by `takeAnswer`.
 */
#include "client/Mod/AutoEat.h"

#include "client/Mod/Play.h"
#include "client/Mod/Prompt.h"
#include "client/platform/Client.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/world/character/Char.h"
#include "client/world/effects/ServerEffect.h"

namespace kav {
namespace {

constexpr std::string_view ON_RECORD = "auto_eat_pea";
constexpr std::string_view HP_RECORD = "hp_eat_pea";
constexpr std::string_view MP_RECORD = "mp_eat_pea";

constexpr int DEFAULT_PERCENT = 20;
constexpr int MEAL_PERIOD_MS = 1000;
constexpr int BEAN_EFFECT = 11;
constexpr int BEAN_EFFECT_LOOPS = 5;
constexpr int ANSWER_LENGTH = 10;

// A negative result gives the default. A stored 0 is kept, because it means that this value is not
// watched.
int loadPercent(std::string_view record) {
    const int stored = Rms::loadRMSInt(record);
    return stored < 0 ? DEFAULT_PERCENT : stored;
}

// The division drops the fraction: at 20 percent, 209 of 1000 is still low (20900 / 1000 = 20) and
// 210 is not. A percentage of 0 turns the check off, and a `full` of 0 is never divided by.
bool isLow(int64_t value, int64_t full, int percent) {
    return percent >= 1 && full > 0 && value * 100 / full <= percent;
}

/// Empty when any of them is no integer.
Table<int> numbersIn(std::string answer) {
    // "30/40", "30,40" and "30-40" all read as 30 and 40. A minus sign is lost in the same way, so
    // "-5" reads as 5.
    std::ranges::replace_if(answer, [](char c) { return c == ',' || c == '/' || c == '-'; }, ' ');
    Table<int> numbers;
    for (const std::string& word : text::split(text::trim(answer), " ")) {
        if (const auto number = text::parseInt(word))
            numbers.push_back(*number);
        else if (!word.empty())
            return {};
    }
    return numbers;
}

} // namespace

AutoEat& AutoEat::gI() {
    return perClient<AutoEat>();
}

void AutoEat::load() {
    isAutoEatPea = Rms::loadRMSInt(ON_RECORD) == 1;
    hpEatPea = loadPercent(HP_RECORD);
    mpEatPea = loadPercent(MP_RECORD);
}

void AutoEat::AutoEatPea() {
    if (!isAutoEatPea || !meals_.isDue(MEAL_PERIOD_MS))
        return;
    const auto me = Char::myCharz();
    const auto& conditions = me->conditions;
    if (Play::IsMyCharDie() || me->isDie || conditions.stone || conditions.blindEff || conditions.holdEffID > 0)
        return;
    // The potion is tried only when a value is low, and the pace restarts only after a reported
    // use, so a failed try does not count as a meal.
    if ((isLow(me->cHP, me->cHPFull, hpEatPea) || isLow(me->cMP, me->cMPFull, mpEatPea)) && me->doUsePotion()) {
        meals_.restart();
        ServerEffect::addServerEffect(BEAN_EFFECT, me, BEAN_EFFECT_LOOPS);
    }
}

void AutoEat::toggle() {
    if (isAutoEatPea) {
        setOn(false);
        Play::notify("Auto cắn đậu: Tắt");
    } else if (hpEatPea > 0 || mpEatPea > 0) {
        setOn(true);
        announceOn();
    } else {
        askForPercentages();
    }
}

void AutoEat::askForPercentages() {
    openNumberPrompt(this, "Nhập % HP và % MP cắn đậu", "%HP %MP", ANSWER_LENGTH);
}

std::string AutoEat::menuCaption() const {
    return text::format(isAutoEatPea ? "Auto cắn đậu:\n[Bật: <{0}% HP, <{1}% MP]" : "Auto cắn đậu:\n[Tắt]", hpEatPea,
                        mpEatPea);
}

void AutoEat::onChatFromMe(const std::string& text, const std::string&) {
    if (const auto numbers = numbersIn(text); !numbers.empty())
        takeAnswer(numbers);
    closePrompt();
}

void AutoEat::onCancelChat() {
    // The bar returns to public chat by itself.
}

// Needs at least one number, which `onChatFromMe` checks. A lone "30" serves for both HP and MP,
// "30 0" watches HP only, and "150" is cut to 100.
void AutoEat::takeAnswer(const Table<int>& numbers) {
    const int hp = std::clamp(numbers[0], 0, 100);
    const int mp = std::clamp(numbers.valueOr(1, hp), 0, 100);
    setOn(hp > 0 || mp > 0);
    // A lone 0 only switches off, and keeps the percentages.
    if (isAutoEatPea || numbers.size() > 1) {
        hpEatPea = hp;
        mpEatPea = mp;
    }
    // Leaves before the percentages are saved: after "0 0" both are 0 in memory, so the next
    // `toggle` asks again, while their records keep the earlier values.
    if (!isAutoEatPea)
        return Play::notify("Đã tắt Auto cắn đậu!");
    Rms::saveRMSInt(HP_RECORD, hp);
    Rms::saveRMSInt(MP_RECORD, mp);
    announceOn();
}

void AutoEat::setOn(bool isOn) {
    isAutoEatPea = isOn;
    Rms::saveRMSInt(ON_RECORD, isOn ? 1 : 0);
}

void AutoEat::announceOn() const {
    Play::notify(text::format("Auto cắn đậu: Bật (HP < {0}%, MP < {1}%)", hpEatPea, mpEatPea));
}

} // namespace kav
