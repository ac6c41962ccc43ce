/*
 * Carries out the conditions of a character step by step: shield, charm, blindness, sleep,
 * freezing, holding, buffs, title and fusion. The flags live in Char::conditions; the Char methods
 * at the end set and clear them, and the update functions read them to play effects, choose poses
 * and run clocks. updateStandstill and updateRestraint return true when a condition has claimed
 * the step. A hold is stored at both ends: holdEffID on the victim, and holder with a link on the
 * one who holds.
 */
#include "client/Mod/ModFunc.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/mSystem.h"
#include "client/ui/panel/ClanImage.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharEffects.h"
#include "client/world/character/CharSteps.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

// These lengths in seconds feed the Countdown clocks. Changing one alters the number counted down,
// not how long the condition lasts.
constexpr int CHARM_SECONDS = 30;
constexpr int BLIND_SECONDS = 4;
constexpr int SHIELD_SECONDS = 45;
constexpr int MONKEY_SECONDS = 120;
constexpr int BLACK_STAR_SECONDS = 300;
constexpr int BLACK_STAR_IMAGE = 2322;
// This and the next limit count update steps, not seconds.
constexpr int MONKEY_WAIT_STEPS = 500;
constexpr int FUSION_STEPS = 100;
constexpr int HEAD_EFFECT_DROP = 73; ///< The frames of a head effect are drawn this far above their point.

enum FusionKind { SPLIT = 1, DANCE = 4, LASTING_DANCE = 5, FLASH = 6 };

void playAbove(int id, int x, int y, int loops) {
    EffecMn::gI().addEff(id, x, y, CharEffect::LAYER_ABOVE, loops, 1);
}

// The bag number is the key to the pictures. Pictures that are not there count as no star.
bool carriesBlackStar(const Char& c) {
    if (!ModFunc::MapBKQ())
        return false;
    const auto pictures = ClanImage::shared().idImages.get(c.bag);
    return pictures && pictures->idImage.contains(BLACK_STAR_IMAGE);
}

// Works on the stored effect through a reference, so clearing the flag also drops the picture on
// the next step.
void updateShield(Char& c) {
    Ref<Effect>& shield = c.conditions.eProtect;
    if (!c.conditions.protectEff) {
        shield = nullptr;
        return;
    }
    if (every(5))
        shield = makeRef<Effect>(CharEffect::SHIELD, c.cx, c.cH_new + HEAD_EFFECT_DROP, CharEffect::LAYER_ABOVE, 3, 1);
    // Still null between the moment the flag is set and the first renewal.
    if (shield) {
        shield->update();
        shield->x = c.cx;
        shield->y = c.cy;
    }
}

void updateFreeze(Char& c) {
    Conditions& state = c.conditions;
    if (every(5))
        ServerEffect::addServerEffect(Spark::DAZED, c.cx, c.cy, 1);
    c.cf = Pose::HURT;
    // The count must fall below 0 to end the freeze: with 3 seconds it goes 2, 1, 0, -1 and ends
    // on the fourth passed second. The decrement is skipped while no second has passed.
    if (secondPassed(state.lastFreez) && --state.freezSeconds < 0) {
        state.isFreez = false;
        // Undoes the locks that freeze() set, which exist for the own character alone.
        if (c.me) {
            c.isLockMove = false;
            GameScr::gI().dem = 0;
            GameScr::gI().isFreez = false;
        }
    }
    if (!c.isOnGround())
        wobble(c);
}

// Holds the own movement until the disguise message arrives. The step limit releases it if no such
// message comes.
void waitForMonkey(Char& c) {
    c.isLockMove = true;
    c.cf = Pose::CHARGE;
    if (every(5)) {
        ServerEffect::addServerEffect(Spark::BODY_CHARGE, c.cx, c.cy - 10, 2);
        ServerEffect::addServerEffect(Spark::GATHERING, c.cx, c.cy + 10, 1);
    }
    if (++c.charge.chargeCount >= MONKEY_WAIT_STEPS)
        c.conditions.isWaitMonkey = c.isLockMove = false;
}

bool hasLostVictim(const Conditions& state) {
    const auto player = state.charHold.lock();
    const auto monster = state.mobHold.lock();
    // Comparing the found object with the linked one also catches a player who left and came back
    // as a new object with the same id.
    if (player && (player->isDeadOrDying() || Char::withId(player->charID) != player))
        return true;
    if (monster && (monster->isDead() || !GameScr::gI().vMob.contains(monster)))
        return true;
    // Links do not keep their targets alive, so both can be empty although holder is still set.
    return !player && !monster;
}

// Clears the holding side only. holdEffID stays, since the character may be held by somebody else
// at the same time.
void letGo(Conditions& state) {
    state.holder = false;
    state.charHold = nullptr;
    state.mobHold = nullptr;
}

void keepHolding(Char& c) {
    if (hasLostVictim(c.conditions))
        c.removeHoleEff();
    // Running towards a move point breaks the own character's hold at once, without waiting for a
    // message.
    if (c.me && c.statusMe == Char::A_RUN && c.currentMovePoint)
        letGo(c.conditions);
    c.cf = c.isOnGround() ? Pose::HOLD : Pose::HOLD_IN_AIR;
}

void pulse(Char& c, const EffectChar& buff) {
    switch (buff.type) {
    case EffectChar::HEAL_BOTH:
    case EffectChar::INVISIBLE_HEAL_BOTH:
        c.cHP += buff.param;
        c.cMP += buff.param;
        break;
    case EffectChar::HEAL:
    case EffectChar::GREATER_HEAL:
        c.cHP += buff.param;
        break;
    case EffectChar::POISON:
        // Takes 3 percent of the maximum but leaves at least 1: with a maximum of 1000 a pulse
        // costs 30, and 20 hit points become 1.
        c.cHP = std::max<int64_t>(c.cHP - c.cHPFull * 3 / 100, 1);
        break;
    default:
        break;
    }
}

} // namespace

void Countdown::start(int length) {
    seconds = length;
    isRunning = true;
    secondStart = mSystem::currentTimeMillis();
}

void Countdown::update() {
    // Stops at 0 but leaves isRunning set, so follow() does not start the clock again while the
    // condition lasts.
    if (seconds >= 1 && secondPassed(secondStart))
        --seconds;
}

// Turning off resets the whole clock, which is what lets the next turn-on start at full length.
void Countdown::follow(bool isOn, int length) {
    if (!isOn)
        *this = {};
    else if (isRunning)
        update();
    else
        start(length);
}

void UpdateSkill(Char& c) {
    Conditions& state = c.conditions;
    if (state.sleepEff && every(10))
        playAbove(CharEffect::SLEEP, c.cx, c.cy, 1);
    // Reads and clears the flag in one go, so one charm starts the clock once. As the flag is gone
    // after this step, the clock is advanced by update() rather than follow().
    if (std::exchange(state.huytSao, false)) {
        state.timeHuytSao.start(CHARM_SECONDS);
        playAbove(CharEffect::CHARM, c.cx, c.cy, 3);
    }
    state.timeHuytSao.update();
    state.timeBlind.follow(state.blindEff, BLIND_SECONDS);
    if (state.blindEff && every(5))
        ServerEffect::addServerEffect(Spark::DAZED, refOf(&c), 1);
    state.timeProtectEff.follow(state.protectEff, SHIELD_SECONDS);
    updateShield(c);
    // Only the value 1 runs this clock; other disguise values leave it reset.
    state.timeMonkey.follow(c.isMonkey == 1, MONKEY_SECONDS);
    state.isBKQ = carriesBlackStar(c);
    state.timeBKQ.follow(state.isBKQ, BLACK_STAR_SECONDS);
}

void updateTitle(Char& c) {
    Conditions& state = c.conditions;
    // extract removes the entry, so a title is taken once and a later one for the same id replaces
    // it.
    if (const auto given = GameCanvas::gI().danhHieu.extract(c.charID)) {
        state.eDanhHieu = makeRef<Effect>(given.mapped().effectId, c.cx, c.cH_new + HEAD_EFFECT_DROP,
                                          CharEffect::LAYER_ABOVE, Effect::FOREVER, 1);
        // The 64-bit factor keeps long titles from overflowing: 30 days are 2,592,000 seconds, or
        // 2,592,000,000 milliseconds, more than a 32-bit int holds.
        state.titleEnd = mSystem::currentTimeMillis() + given.mapped().seconds * int64_t{1000};
    }
    if (!state.eDanhHieu)
        return;
    state.eDanhHieu->update();
    state.eDanhHieu->x = c.cx;
    state.eDanhHieu->y = c.cH_new + HEAD_EFFECT_DROP;
    if (mSystem::currentTimeMillis() >= state.titleEnd)
        state.eDanhHieu = nullptr;
}

// The fusion ends on the 100th step. isNhapThe is not cleared with it, so the arcs go on until
// setFusion is called with SPLIT.
void updateFusion(Char& c) {
    if (c.isFusion && ++c.tFusion >= FUSION_STEPS)
        c.fusionComplete();
    if (c.isNhapThe && every(25))
        ServerEffect::addServerEffect(Spark::POWER_ARC, refOf(&c), 1);
}

// The order matters: while the character is stone, neither the freeze count nor the monkey wait
// advances.
bool updateStandstill(Char& c) {
    if (c.conditions.stone)
        return true;
    if (c.conditions.isFreez) {
        updateFreeze(c);
        return true;
    }
    if (c.conditions.isWaitMonkey) {
        waitForMonkey(c);
        return true;
    }
    return false;
}

// Being held, blind or asleep comes before holding, so in those states keepHolding does not run
// and a lost victim is noticed later.
bool updateRestraint(Char& c) {
    const Conditions& state = c.conditions;
    if (state.holdEffID != 0) {
        if (every(5))
            playAbove(CharEffect::HOLD, c.cx, c.cy + 24, 5);
        return true;
    }
    if (state.blindEff || state.sleepEff)
        return true;
    if (!state.holder)
        return false;
    keepHolding(c);
    return true;
}

void updateBuffs(Char& c) {
    const GameCanvas& canvas = GameCanvas::gI();
    if (canvas.isEff1) {
        for (const Ref<EffectChar> buff : c.vEff)
            pulse(c, *buff);
    }
    if (canvas.isEff2) {
        c.cHP += std::max(c.eff5BuffHp, 0);
        c.cMP += std::max(c.eff5BuffMp, 0);
    }
    // Capped after both kinds of pulse, as they add without looking at the maximum: 95 of 100 plus
    // 20 ends at 100.
    c.cHP = std::min(c.cHP, c.cHPFull);
    c.cMP = std::min(c.cMP, c.cMPFull);
}

void Char::hide() {
    isHide = true;
    playAbove(CharEffect::VANISH, cx, cy + 25, 15);
}

void Char::show() {
    isHide = false;
    playAbove(CharEffect::VANISH, cx, cy + 25, 10);
}

// Leaves stone, freezing, the monkey wait and the charm clock as they are. The shield picture is
// dropped here rather than on the next step.
void Char::removeEffect() {
    removeHoleEff();
    conditions.protectEff = conditions.blindEff = conditions.sleepEff = false;
    conditions.eProtect = nullptr;
}

// Ends both roles of this character, held and holding. The character at the other end is not
// touched.
void Char::removeHoleEff() {
    conditions.holdEffID = 0;
    letGo(conditions);
}

// Turns towards the victim; with equal x it faces left.
void Char::setHoldChar(const Ref<Char>& victim) {
    cdir = victim->cx > cx ? 1 : -1;
    conditions.charHold = victim;
    conditions.holder = true;
}

void Char::setHoldMob(const Ref<Mob>& victim) {
    cdir = victim->x > cx ? 1 : -1;
    conditions.mobHold = victim;
    conditions.holder = true;
}

// A second call restarts the count with the new length instead of adding to it.
void Char::freeze(int seconds) {
    conditions.isFreez = true;
    conditions.freezSeconds = seconds;
    conditions.lastFreez = mSystem::currentTimeMillis();
    if (me) {
        isLockMove = true;
        GameScr::gI().isFreez = true;
    }
}

// Restarting tFusion gives a repeated call the full length again. For the own character the keys
// stay locked until fusionComplete, so updateFusion must keep running.
void Char::setFusion(int kind) {
    const bool isDance = kind == DANCE || kind == LASTING_DANCE;
    if (isDance && me)
        Service::gI().funsion(kind);
    if (isDance || kind == FLASH)
        EffecMn::gI().playOnce(isDance ? CharEffect::FUSION_DANCE : CharEffect::FUSION_FLASH, cx, cy + 12);
    if (me) {
        GameCanvas::gI().panel->hideNow();
        shared().isLockKey = true;
    }
    tFusion = 0;
    isFusion = true;
    isNhapThe = kind != SPLIT;
}

void Char::fusionComplete() {
    isFusion = false;
    tFusion = 0;
    if (me)
        shared().isLockKey = false;
}

} // namespace kav
