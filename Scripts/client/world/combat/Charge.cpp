/*
 * Runs a charge from its start to its release, and the recovery that shares its clock.
 * useChargeSkill raises the ground or air flag, updateGathering then advances that charge step by
 * step, and once isDue holds the attack's paint is started. stopUseChargeSkill is the common way
 * out: it clears the flags and frees the own character. Recovery has its own flag and refills HP
 * and MP until movement or a stop ends it.
 */
#include "client/world/combat/Charge.h"

#include "client/net/Service.h"
#include "client/platform/Res.h"
#include "client/platform/SoundMn.h"
#include "client/platform/mSystem.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharEffects.h"
#include "client/world/character/CharSteps.h"
#include "client/world/combat/SkillRules.h"
#include "client/world/data/Skill.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int MAX_STEPS = 500;
constexpr int MAX_MILLIS = 10'000;
/// At the usual speed the step limit and the time limit fall together, and the charge must then be released.
constexpr int MAX_MILLIS_AT_LAST_STEP = 9'800;
// Longer than MAX_MILLIS, so the ten-second limit applies in isDue until a shorter length is set.
constexpr int UNANSWERED_MILLIS = 50'000;
// Together with RISE_SPEED this lifts the character by at most 20 * 3 = 60 pixels.
constexpr int RISE_STEPS = 20;
constexpr int RISE_SPEED = -3;

} // namespace

bool Char::isUseChargeSkill() const {
    const int selected = selectedTemplate(*this);
    return !charge.isUseSkillAfterCharge && (selected == SkillId::AIR_CHARGE || selected == SkillId::GROUND_CHARGE);
}

void Char::useChargeSkill(bool isGround) {
    // While an attack is being released, no new charge may begin.
    if (charge.isCreateDark)
        return;
    if (me)
        GameScr::gI().auto_ = 0;
    // Sets the flag and reads its old value in one go, so a repeated call does not restart the
    // clock or the count.
    if (std::exchange(isGround ? charge.isStandAndCharge : charge.isFlyAndCharge, true))
        return;
    charge.seconds = UNANSWERED_MILLIS;
    charge.posDisY = charge.chargeCount = 0;
    charge.last = mSystem::currentTimeMillis();
    if (!isGround)
        charge.isUseSkillAfterCharge = false;
    else if (cgender == VORNA)
        SoundMn::gI().gongName();
    if (!me)
        return;
    // Undone by stopUseChargeSkill, so an end of the charge that bypasses it leaves the character
    // locked.
    isLockMove = true;
    if (!isGround || cgender == VORNA)
        Service::gI().skill_not_focus(SkillStatus::CHARGE_STARTED);
}

void Char::sendUseChargeSkill() {
    if (conditions.isFreez || isUsePlane) {
        GameScr::gI().auto_ = 0;
        return;
    }
    if (!myskill || refuseIfCoolingDown(*myskill))
        return;
    const int selected = selectedTemplate(*this);
    if (selected == SkillId::AIR_CHARGE || selected == SkillId::GROUND_CHARGE)
        useChargeSkill(selected == SkillId::GROUND_CHARGE);
}

// Also ends a recovery. The counters and the clock are kept, since useChargeSkill resets them at
// the next start.
void Char::stopUseChargeSkill() {
    charge.isStandAndCharge = charge.isFlyAndCharge = false;
    charge.isUseSkillAfterCharge = charge.isCreateDark = charge.isCharge = false;
    if (!me)
        return;
    // A dead or dying character stays locked.
    if (!isDeadOrDying())
        isLockMove = false;
    GameScr::gI().auto_ = 0;
}

void Charge::updateGathering(Char& owner) {
    updateEffect(owner);
    owner.updateSkillPaint();
    owner.moveFast.reset();
    owner.currentMovePoint = nullptr;
    // Step 500 normally drops the charge without an attack. On the ground it still releases if at
    // least 9,800 ms have passed: at 9,900 ms it fires, at 8,000 ms it is dropped.
    const bool endsInRelease = isStandAndCharge && mSystem::currentTimeMillis() - last >= MAX_MILLIS_AT_LAST_STEP;
    if (++chargeCount >= MAX_STEPS && !endsInRelease)
        owner.stopUseChargeSkill();
    else if (isStandAndCharge)
        updateOnGround(owner);
    else if (isFlyAndCharge)
        updateInAir(owner);
}

bool Charge::isDue() const {
    // With seconds at 3,000 the charge is due after 3 seconds, with 50,000 after 10. The step
    // count lets step 500 release slightly before the time limit.
    return chargeCount >= MAX_STEPS || mSystem::currentTimeMillis() - last > std::min(seconds, MAX_MILLIS);
}

int Charge::releasedPaint(const Char& owner) const {
    return !owner.me ? skillId : owner.myskill ? owner.myskill->skillId : -1;
}

void Charge::release(Char& owner, int steps) {
    // Blocks a new charge while the attack runs. If the paint is refused, stopUseChargeSkill
    // clears it again, or no charge could ever follow.
    isCreateDark = true;
    if (!owner.setSkillPaint(findSkillPaint(releasedPaint(owner)), steps))
        owner.stopUseChargeSkill();
}

void Charge::updateOnGround(Char& owner) {
    owner.cf = Pose::CHARGE;
    if (owner.cgender == KELDO) {
        const int middle = owner.cy - owner.chh;
        if (every(3))
            ServerEffect::addServerEffect(Spark::BODY_CHARGE, owner.cx, middle, 1);
        if (every(5)) {
            const int x = owner.cx + Res::random(-20, 21);
            ServerEffect::addServerEffect(Spark::POWER_ARC, x, owner.cy + Res::random(-20, 21), 1);
        }
    }
    if (!isDue())
        return;
    // Has to come before release, as it would wipe the isCreateDark set there. Classes other than
    // the two below just stop.
    owner.stopUseChargeSkill();
    if (owner.cgender == VORNA) {
        release(owner, stepsFor(owner));
    } else if (owner.cgender == KELDO) {
        owner.setAutoSkillPaint(findSkillPaint(releasedPaint(owner)), Skill::ATT_STAND);
        if (owner.me)
            Service::gI().skill_not_focus(SkillStatus::RELEASED);
        if (owner.me && !owner.isDeadOrDying())
            GameScr::gI().activeSuperPower(owner.cx, owner.cy);
    }
}

void Charge::updateInAir(Char& owner) {
    if (posDisY < RISE_STEPS) {
        ++posDisY;
        if (!owner.isDeadOrDying())
            owner.statusMe = Char::A_JUMP;
        owner.cf = Pose::JUMP;
        // At a ceiling, or where the next step would pass the top of the map (cy 2 would become
        // -1), the character hangs still, but the rise steps go on counting.
        owner.cvy = hitsCeiling(owner) || owner.cy + RISE_SPEED < 0 ? 0 : RISE_SPEED;
        owner.cy += owner.cvy;
        // Restarted at each rise step, so the charging time runs from the end of the rise.
        last = mSystem::currentTimeMillis();
        return;
    }
    owner.cf = Pose::CHARGE_IN_AIR;
    if (every(3))
        ServerEffect::addServerEffect(Spark::AIR_CHARGE, refOf(&owner), 2);
    if (!isDue())
        return;
    // stopUseChargeSkill is not called here, so the own character stays locked while the attack
    // plays.
    isFlyAndCharge = false;
    isUseSkillAfterCharge = true;
    release(owner, stepsFor(owner));
}

void Charge::startRecovery() {
    Service::gI().skill_not_focus(SkillStatus::RECOVERY_STARTED);
    isCharge = true;
    last = mSystem::currentTimeMillis();
}

void Charge::breakRecovery(const Char& owner) {
    // Clearing the flag this way lets the pause and the message go out once for each recovery,
    // however often movement calls this.
    if (!std::exchange(isCharge, false) || !owner.me)
        return;
    SoundMn::gI().taitaoPause();
    Service::gI().skill_not_focus(SkillStatus::RECOVERY_STOPPED);
}

void Charge::updateRecovery(Char& owner) {
    if (!isCharge)
        return;
    owner.cf = Pose::CHARGE;
    if (every(4))
        ServerEffect::addServerEffect(Spark::GATHERING, owner.cx, owner.cy + worldShift(), 1);
    // Other characters only get the pose and the effect; their values are not refilled here.
    if (!owner.me || !owner.myskill || !secondPassed(last))
        return;
    const auto refill = [&](int64_t& value, int64_t full, Vital vital) {
        // The skill's damage serves as a percentage, multiplied before dividing: 5 percent of 250
        // is 1250 / 100 = 12, rounded down.
        const int64_t gain = full * owner.myskill->damage / 100;
        value += gain;
        if (value < full)
            showVitalChange(owner, vital, gain);
    };
    refill(owner.cHP, owner.cHPFull, Vital::Hp);
    refill(owner.cMP, owner.cMPFull, Vital::Mp);
    // MP alone decides that the recovery is full; HP is not looked at.
    if (owner.cMP >= owner.cMPFull)
        Service::gI().skill_not_focus(SkillStatus::RECOVERY_FULL);
}

} // namespace kav
