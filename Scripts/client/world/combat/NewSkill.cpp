/*
 * Plays a skill in two parts on its user: a wind-up that may lift the user, then an attack that
 * loops body frames until its time is up. SetSkillPaint_NEW() starts the first part and
 * SetSkillPaint_STT() switches to the second; both also order effects for the skills that have
 * them. UpdSkillPaint_NEW() advances by one step per call, led by stt and count_NEW. The skill is
 * over once isPaintNewSkill is cleared, in whichever phase that happens.
 */
#include "client/world/combat/NewSkill.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/mSystem.h"
#include "client/world/character/Char.h"
#include "client/world/effects/EffectManager.h"
#include "client/world/effects/Effect_End.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int TIMEOUT_MS = 10'000;
constexpr int RISE_STEPS = 20;
constexpr int RECOIL_STEPS = 10;
constexpr int RECOILING = 1; ///< As `typeFrame`.

enum Depth { MID = 1, LOW = 3 };

/// The skills of the family have the numbers of the effects that finish them.
bool hasFinishingEffects(int skill) {
    return skill >= Effect_End::BEAM && skill <= Effect_End::SEALING;
}

// Relies on the power effects being numbered in the same order as the finishing ones: BEAM + 1
// gives POW_BEAM + 1.
int powerEffectOf(int skill) {
    return Effect_End::POW_BEAM + skill - Effect_End::BEAM;
}

int gatheringEffectOf(int skill) {
    return Effect_End::GONG_BEAM + skill - Effect_End::BEAM;
}

/// Body frames, one per step; the list ends at its first 0.
struct Sequence {
    FixedTable<int, 10> frames;

    // {{31}} has length 1. A full table of ten has no 0, so find() returns the end and the length
    // is 10. An empty sequence would break held() and looped(), which need at least one frame.
    constexpr int length() const {
        return static_cast<int>(std::find(frames.begin(), frames.end(), 0) - frames.begin());
    }
    // Stays on the last frame: with 7 frames, steps 6 and 50 both give frames[6].
    constexpr int held(int step) const { return frames[std::min(step, length() - 1)]; }
    // Starts over at the end: with 6 frames, step 7 gives frames[1].
    constexpr int looped(int step) const { return frames[step % length()]; }
};

struct Choreography {
    Sequence startInAir, attackInAir, startOnGround, attackOnGround;
};

// clang-format off
constexpr FixedTable<Choreography, 4> CHOREOGRAPHIES{{
    {{{31, 31, 31, 31, 31, 31, 30}}, {{31}}, {{20, 20, 20, 20, 20, 20, 19}}, {{20}}},
    {{{31}}, {{26, 26, 26, 27, 27, 27}}, {{20}}, {{13, 13, 13, 14, 14, 14}}},
    {{{23, 23, 23, 7, 7, 7, 12, 12, 12, 12}}, {{31}}, {{24, 24, 24, 17, 17, 17, 18, 18, 18}}, {{20}}},
    {{{7, 7, 7, 12, 12, 12, 12}}, {{12}}, {{17, 17, 17, 18, 18, 18}}, {{18}}},
}};
// clang-format on

EffectOrder fromUser(const Char& user, int type, int typePaint, Depth depth, int millis, int level) {
    return {.typeEffect = type,
            .typePaint = typePaint,
            .levelPaint = depth,
            .timeRemove = millis,
            .charUse = user.clone(),
            .skillLevel = level};
}

} // namespace

void NewSkill::SetSkillPaint_NEW(Char& user, const WindUp& windUp) {
    user.isPaintNewSkill = true;
    user.cdir = windUp.dir;
    isFly = windUp.isFly;
    typeFrame = windUp.typeFrame;
    // Ends the skill even if no attack follows. The time runs from the wind-up, and the attack
    // does not extend it.
    timeReset_newSkill = GameCanvas::gI().timeNow + TIMEOUT_MS;
    stt = Phase::Start;
    count_NEW = 0;
    // Only a typeFrame from 1 to 4 has a choreography. For any other, the last valid pair stays in
    // use, which keeps the later lookups by framesOf_ - 1 in range.
    if (CHOREOGRAPHIES.has(typeFrame - 1)) {
        framesOf_ = typeFrame;
        framesInAir_ = isFly;
    }
    if (user.me && user.myskill)
        user.payForSkill();
    const int skill = windUp.idskillPaint;
    if (!hasFinishingEffects(skill))
        return;
    EffectManager& effects = EffectManager::gI();
    effects.add(fromUser(user, powerEffectOf(skill), windUp.typePaint, LOW, windUp.timeGong, windUp.level));
    effects.add(fromUser(user, gatheringEffectOf(skill), windUp.typePaint, MID, windUp.timeGong, windUp.level));
}

void NewSkill::SetSkillPaint_STT(Char& user, const Attack& attack, const Table<EffectTarget>& targets) {
    stt = Phase::Attack;
    count_NEW = 0;
    timeDame = mSystem::currentTimeMillis() + attack.timeDame;
    const int skill = attack.idskillPaint;
    if (!hasFinishingEffects(skill))
        return;
    EffectOrder power = fromUser(user, powerEffectOf(skill), attack.typePaint, LOW, attack.timeDame, attack.level);
    power.typeSub = skill == Effect_End::BEAM ? 1 : 0;
    EffectOrder finish = fromUser(user, skill, attack.typePaint, MID, attack.timeDame, attack.level);
    // Sealing is tied to a place and a list of targets instead of a user and a single aim, so the
    // copy of the user is taken out again.
    if (skill == Effect_End::SEALING) {
        finish.charUse = nullptr;
        finish.typeSub = attack.typeItem;
        finish.at = attack.targetDame;
        finish.listObj = targets;
    } else {
        finish.target = attack.targetDame;
        finish.range = attack.rangeDame;
    }
    EffectManager::gI().add(std::move(power));
    EffectManager::gI().add(std::move(finish));
}

void NewSkill::updateAttack(Char& user) {
    const Choreography& moves = CHOREOGRAPHIES[framesOf_ - 1];
    user.cf = (framesInAir_ ? moves.attackInAir : moves.attackOnGround).looped(count_NEW);
    if (mSystem::currentTimeMillis() > timeDame)
        stt = Phase::End;
    // Steps 0, 5, 10 and so on renew the shake for as long as the attack lasts.
    if (count_NEW % 5 == 0)
        GameScr::gI().shock_scr = 5;
    const int wallBehind = user.cdir == 1 ? TileMap::T_RIGHT : TileMap::T_LEFT;
    // The user slides one pixel backwards in each of the first 10 steps, unless a wall is right
    // behind. Facing right, the tile at cx - chw - 1 is tested for T_RIGHT.
    if (typeFrame == RECOILING && count_NEW < RECOIL_STEPS &&
        !TileMap::gI().tileTypeAt(user.cx - user.cdir * (user.chw + 1), user.cy, wallBehind))
        user.cx -= user.cdir;
}

void NewSkill::UpdSkillPaint_NEW(Char& user) {
    if (GameCanvas::gI().timeNow > timeReset_newSkill || user.isDeadOrDying())
        user.isPaintNewSkill = false;
    const Choreography& moves = CHOREOGRAPHIES[framesOf_ - 1];
    switch (stt) {
    case Phase::Start:
        // Twenty steps of 3 pixels lift the user by 60 in all; after that it hovers.
        if (isFly && count_NEW < RISE_STEPS) {
            user.cvy = -3;
            user.cy += user.cvy;
        }
        user.cf = (framesInAir_ ? moves.startInAir : moves.startOnGround).held(count_NEW);
        break;
    case Phase::Attack:
        updateAttack(user);
        break;
    case Phase::End:
        user.cf = framesInAir_ ? Pose::FALL : Pose::STAND;
        user.isPaintNewSkill = false;
        break;
    }
    // However the skill ends, whoever it lifted comes down.
    if (!user.isPaintNewSkill && isFly && !user.isDeadOrDying()) {
        user.cvx = user.cvy = 0;
        user.statusMe = Char::A_FALL;
    }
    ++count_NEW;
}

} // namespace kav
