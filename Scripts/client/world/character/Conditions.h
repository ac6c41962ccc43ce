#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

namespace kav {

class Char;
class Effect;
class Mob;

/// Whole seconds left of a condition. It is for display: only the server ends a condition.
struct Countdown {
    int seconds = 0;
    bool isRunning = false;
    int64_t secondStart = 0;

    void start(int length);
    void update();
    /// Starts when `isOn` turns true, and runs while it stays so.
    void follow(bool isOn, int length);
};

/// A buff. What it does on each pulse follows from its type.
struct EffectChar {
    enum Type {
        HEAL_BOTH = 0,
        HEAL = 4,
        LOCK_KEYS = 10,
        INVISIBLE = 11,
        INVISIBLE_HEAL_BOTH = 12,
        POISON = 13,
        GREATER_HEAL = 17,
    };

    int type = 0;
    int timeStart = 0;
    int timeLenght = 0;
    int param = 0;
};

/// What the server has put on a character for a while.
struct Conditions {
    bool sleepEff = false;
    bool blindEff = false;
    bool huytSao = false; ///< Just charmed; the next step starts the clock.
    bool protectEff = false;
    bool stone = false;
    Ref<Effect> eProtect;

    int holdEffID = 0;   ///< Not 0 while somebody holds this character.
    bool holder = false; ///< This character holds `charHold` or `mobHold`.
    Link<Char> charHold;
    Link<Mob> mobHold;

    bool isFreez = false;
    int freezSeconds = 0;
    int64_t lastFreez = 0;

    bool isWaitMonkey = false;
    bool isBKQ = false; ///< Carries the black star on a map of its event.

    Countdown timeBlind;
    Countdown timeHuytSao;
    Countdown timeProtectEff;
    Countdown timeMonkey;
    Countdown timeBKQ;

    Ref<Effect> eDanhHieu; ///< The title above the head.
    int64_t titleEnd = 0;
};

} // namespace kav
