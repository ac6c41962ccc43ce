/*
 * Steps a character through its skill and brings the hit at the right moment. Each
 * updateSkillPaint() call starts the effects of one step and launches its arrow or dart; on the
 * last step setAttack() follows, unless a projectile is to bring the hit. setAttack() fills
 * effPaints with one entry per target, which strike when they are updated. The own character also
 * reports its attack to the server, while others use the targets announced for them. dropSkill()
 * clears the state at the end.
 */
#include "client/net/Service.h"
#include "client/platform/SoundMn.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharSteps.h"
#include "client/world/combat/Arrow.h"
#include "client/world/combat/EffectPaint.h"
#include "client/world/combat/PlayerDart.h"
#include "client/world/combat/SkillRules.h"
#include "client/world/data/GameData.h"
#include "client/world/monsters/Bosses.h"

#include <cstdlib>

namespace kav {

namespace {

constexpr int FIRST_DART = 100; ///< As the projectile of a step.

enum AttackKind { AT_NOTHING, AT_MONSTER, AT_CHARACTER };

bool hasLostTarget(const Char& c) {
    const auto player = c.charFocus.lock();
    // Only a hostile player's death ends the skill; a dead friend stays a valid target.
    if (player && player->statusMe == Char::A_DEAD && c.isHostileTo(*player))
        return true;
    return c.mobFocus && c.mobFocus->status == Mob::MA_INHELL;
}

void endSkill(Char& c) {
    const bool isGrounded = c.isOnGround();
    if (!c.me) {
        c.statusMe = isGrounded ? Char::A_STAND : Char::A_NOTHING;
        c.cp3 = 0;
    }
    c.dropSkill();
    if (!isGrounded)
        c.delayFall = 5;
}

void ageStepEffects(Char& c) {
    for (Char::StepEffect& running : c.stepEffects) {
        // An empty slot is not counted on, since && stops before the increment. A finished one is
        // reset whole, offset included.
        if (running.effect && !running.effect->arrEfInfo.has(++running.frame))
            running = {};
    }
}

void startStepEffects(Char& c, const SkillInfoPaint& step) {
    const FixedTable ids{step.effS0Id, step.effS1Id, step.effS2Id};
    const FixedTable<Point, 3> offsets{{{step.e0dx, step.e0dy}, {step.e1dx, step.e1dy}, {step.e2dx, step.e2dy}}};
    for (int slot = 0; slot < ids.size(); ++slot) {
        Char::StepEffect& running = c.stepEffects[slot];
        // A new effect resets the slot, so it takes this step's offset below. One that is still
        // running keeps the offset it has, as only a 0 is filled in.
        if (const auto effect = findCharEffect(ids[slot]))
            running = {.effect = effect};
        if (running.offset.x == 0)
            running.offset.x = offsets[slot].x;
        if (running.offset.y == 0)
            running.offset.y = offsets[slot].y;
    }
}

void playDartSound(const Char& me) {
    SoundMn& sound = SoundMn::gI();
    switch (selectedTemplate(me)) {
    case SkillId::TRAIDAT_TULSE:
        return sound.traidatTulse();
    case SkillId::VORNA_TULSE:
        return sound.vornaTulse();
    case SkillId::KELDO_TULSE:
        return sound.keldoTulse();
    case SkillId::GROUND_CHARGE:
        return sound.nameLazer();
    default:
        return;
    }
}

/// The muzzle tilts towards a target that is not nearly level.
int muzzleTilt(const Char& c, const Ref<IMapObject>& target) {
    // Level means more than four times as far across as in height. At 200 across and 40 up, 200 >
    // 160 gives no tilt; at 100 across it gives -3.
    if (std::abs(target->getX() - c.cx) > 4 * std::abs(target->getY() - c.cy))
        return 0;
    const auto boss = target.as<BigBoss>();
    if (boss && boss->haftBody)
        return -20;
    return target->getY() >= c.cy ? 3 : -3;
}

void fireDart(Char& c, const SkillInfoPaint& step) {
    const auto target = c.attackTarget();
    if (!target) {
        // With nothing to fly at, no dart will come to end the charge, so it is stopped here.
        c.stopUseChargeSkill();
        return;
    }
    // Dart numbers start at FIRST_DART: 103 is entry 3.
    const auto kind = GameData::gI().darts.valueOr(step.arrowId - FIRST_DART);
    if (!kind)
        return;
    const Point muzzle{c.cx + c.cdir * (step.adx - 10), c.cy + muzzleTilt(c, target) + step.ady};
    c.dart = makeRef<PlayerDart>(refOf(&c), kind, c.skillPaintRandomPaint, muzzle);
    if (c.me)
        playDartSound(c);
}

void fireProjectile(Char& c, const SkillInfoPaint& step) {
    if (step.arrowId >= FIRST_DART)
        fireDart(c, step);
    else if (const auto kind = GameData::gI().arrs.valueOr(step.arrowId - 1))
        c.arr = makeRef<Arrow>(refOf(&c), kind, Point{c.cx + step.adx, c.cy + step.ady});
}

/// At a character, a projectile in flight brings the hit itself.
bool hitsAtLastStep(const Char& c) {
    // A monster is struck on the last step even while a projectile is still in flight.
    if (c.mobFocus)
        return true;
    // Another character may have announced targets without any focus; the own one has nobody to
    // hit.
    if (!c.charFocus)
        return !c.me;
    const bool mayHit = c.isMeCanAttackOtherPlayer(c.charFocus) || c.isSelectingSkillBuffToPlayer();
    return mayHit && !c.arr && !c.dart;
}

void squareUpToTarget(Char& other) {
    const auto target = other.attackTarget();
    if (!target || target == &other)
        return;
    const int x = target->getX();
    // Keeps the two from standing in each other: with the target at 100, a character at 95 moves
    // to 85 and then faces right.
    if (std::abs(x - other.cx) <= 9)
        other.cx += other.cx > x ? 10 : -10;
    other.cdir = x > other.cx ? 1 : -1;
}

void addHit(Char& attacker, const SkillPaint& skill, Link<Mob> monster, Link<Char> player) {
    auto hit = makeRef<EffectPaint>();
    hit->effCharPaint = findCharEffect(skill.effectHappenOnMob);
    hit->eMob = std::move(monster);
    hit->eChar = std::move(player);
    attacker.effPaints.addElement(hit);
}

void hitOwnTarget(Char& me, const SkillPaint& skill) {
    const bool isAlone = me.isSelectingSkillUseAlone();
    MyVector<Mob> monsters;
    MyVector<Char> players;
    me.effPaints.removeAllElements();
    if (me.charFocus) {
        players.addElement(me.charFocus);
        addHit(me, skill, nullptr, me.charFocus);
    } else if (me.mobFocus) {
        monsters.addElement(me.mobFocus);
        // A skill used alone still shows its hit but has no monster to strike.
        addHit(me, skill, isAlone ? nullptr : me.mobFocus, nullptr);
    } else {
        me.stopUseChargeSkill();
    }
    // hasSendAttack lets one report through until it is cleared again, so a second setAttack(), as
    // from a dart that lands later, shows its hit without sending it twice.
    if (isAlone || std::exchange(me.hasSendAttack, true))
        return;
    Service::gI().sendPlayerAttack(monsters, players,
                                   me.mobFocus    ? AT_MONSTER
                                   : me.charFocus ? AT_CHARACTER
                                                  : AT_NOTHING);
}

void hitAnnouncedTargets(Char& other, const SkillPaint& skill) {
    if (other.attMobs.empty() && other.attChars.empty())
        return;
    other.effPaints.removeAllElements();
    if (!other.attMobs.empty()) {
        // The exchange empties the list as it is read, so an announcement is used for one attack
        // only.
        for (const Link<Mob>& monster : std::exchange(other.attMobs, {}))
            addHit(other, skill, monster, nullptr);
    } else {
        for (const Link<Char>& player : std::exchange(other.attChars, {}))
            addHit(other, skill, nullptr, player);
    }
}

} // namespace

const Table<SkillInfoPaint>* Char::skillInfoPaint() const {
    if (!skillPaint || !skillPaintRandomPaint)
        return nullptr;
    return sType == Skill::ATT_STAND ? &skillPaintRandomPaint->skillStand : &skillPaintRandomPaint->skillfly;
}

bool Char::isShowingSkill() const {
    const auto* steps = skillInfoPaint();
    return steps && !steps->empty();
}

void Char::dropSkill() {
    skillPaint = nullptr;
    skillPaintRandomPaint = nullptr;
    indexSkill = 0;
    stepEffects = {};
    arr = nullptr;
    // While a dart is in flight the charge is left alone, as the dart ends it on arrival.
    if (charge.isCreateDark && !dart)
        stopUseChargeSkill();
}

void Char::updateSkillPaint() {
    const auto* steps = skillInfoPaint();
    if (!steps)
        return;
    if (isDeadOrDying()) {
        // An attack can be announced after its attacker's death.
        dropSkill();
        return;
    }
    // endSkill() runs before the focus is cleared. The pending hits go too, so nothing more
    // strikes the lost target.
    if (hasLostTarget(*this)) {
        endSkill(*this);
        mobFocus = nullptr;
        charFocus = nullptr;
        effPaints.removeAllElements();
        currentMovePoint = nullptr;
        return;
    }
    const int length = steps->size();
    // After the last step the skill stays up until its arrow or dart is gone.
    if (indexSkill >= length && !arr && !dart) {
        endSkill(*this);
        return;
    }
    ageStepEffects(*this);
    if (indexSkill < length) {
        const SkillInfoPaint step = (*steps)[indexSkill++];
        startStepEffects(*this, step);
        fireProjectile(*this, step);
        // The index has already moved on, so it equals length on the last step. The projectile is
        // launched first because hitsAtLastStep() looks for one in flight.
        if (indexSkill == length && hitsAtLastStep(*this))
            setAttack();
    }
    if (!me)
        squareUpToTarget(*this);
}

void Char::setAttack() {
    // A dart brings the skill it was fired with, whatever the character shows by now.
    const auto skill = dart ? dart->skillPaint : skillPaintRandomPaint;
    if (!skill)
        return;
    if (me)
        hitOwnTarget(*this, *skill);
    else
        hitAnnouncedTargets(*this, *skill);
}

void soundUpdate(const Char& c) {
    if (c.me && c.statusMe == Char::A_FLY && c.cf == Pose::GLIDE && c.ty >= 21 && every(20))
        SoundMn::gI().charFly();
    const auto* steps = c.skillInfoPaint();
    // Past the last step there is no frame to read, so has() must be tested before the lookup
    // below. Others are heard only while their column is in view.
    if (steps && steps->has(c.indexSkill) && c.isPunchKickSkill() && every(5) && (c.me || isColumnInView(c.cx))) {
        const int frame = (*steps)[c.indexSkill].status;
        SoundMn::gI().charPunch(frame >= 9 && frame <= 11);
    }
}

} // namespace kav
