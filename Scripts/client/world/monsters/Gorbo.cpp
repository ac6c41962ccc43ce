/*
 * Plays Gorbo's skills tick by tick, and beside them the swallowing of a character. setSkill
 * stores the hits and resets the counters; each update then advances the frame and moves the
 * charge or the pursuit. A charge whose frames run out becomes a spin and a leap becomes a
 * pursuit, and with NO_SKILL the ordinary Char behaviour takes over. Swallowing keeps its own
 * state and runs whatever the skill.
 */
#include "client/world/monsters/Gorbo.h"

#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/Effect.h"
#include "client/world/effects/EffectData.h"
#include "client/world/monsters/Targets.h"

#include <cstdlib>

namespace kav {

namespace {

constexpr int GROUND_FRAMES = 102;
constexpr int AIR_FRAMES = 103;
constexpr int TRAIL_EFFECT = 103;
constexpr int SWALLOW_EFFECT = 105;
constexpr int REACH_TICKS = 30;
constexpr int CHARGE_START_TICK = 11;
constexpr int CHARGE_STRIDE = 30;
constexpr int HIT_DISTANCE = 20;

constexpr int CHARGE_FRAMES[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5,
                                 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
constexpr int LEAP_FRAMES[] = {0, 0, 6, 6, 7, 7, 8, 8, 9, 9, 9, 9, 9, 10, 10};
constexpr int SPIN_FRAMES[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12};
constexpr int PURSUIT_FRAMES[] = {13, 13, 14, 14, 15, 15, 16, 16};
// Indexed by the Skill values 0 to 3, so the order here must match that enum.
constexpr FixedTable<FrameSequence, 4> SKILL_FRAMES{{CHARGE_FRAMES, LEAP_FRAMES, SPIN_FRAMES, PURSUIT_FRAMES}};

} // namespace

Gorbo::Gorbo() : data1(Effect::loadEffData(GROUND_FRAMES)), data2(Effect::loadEffData(AIR_FRAMES)) {}

void Gorbo::setSkill(int id, int x, BossHits hits) {
    // An unknown id ends whatever skill was running, and its hits are never dealt.
    skillID = SKILL_FRAMES.has(id) ? id : NO_SKILL;
    charAttack = std::move(hits);
    xTo = x;
    // Kept so that a finished charge can turn Gorbo back the way it faced.
    lastDir = cdir;
    cdir = cx >= x ? -1 : 1;
    skillTick = frame = pIndex = chargeOffset = 0;
    addFoot = false;
}

void Gorbo::eat(int charId) {
    victim = withId(charId);
    effEat = EffecMn::gI().playOnce(SWALLOW_EFFECT, cx, cy + 20);
    eatTicks = 0;
}

void Gorbo::release(const Char& character) {
    if (victim == &character) {
        victim = nullptr;
        effEat = nullptr;
    }
}

void Gorbo::update() {
    // Runs before the early return below, so a swallow goes on without a skill too.
    updateSwallow();
    if (skillID == NO_SKILL) {
        Char::update();
        return;
    }
    advanceFrame();
    if (skillID == CHARGE)
        updateCharge();
    else if (skillID == PURSUIT)
        updatePursuit();
    updateShadown();
}

void Gorbo::updateSwallow() {
    const auto prey = stillOnMap(victim);
    if (!prey || !effEat)
        return;
    // For 30 ticks the effect closes in on the prey, a third of the gap at a time. After that it
    // returns to Gorbo and carries the prey along.
    if (eatTicks++ < REACH_TICKS) {
        effEat->trans = prey->cx < effEat->x ? EffectData::MIRRORED : EffectData::PLAIN;
        effEat->x += (prey->cx - effEat->x) / 3;
        effEat->y += (prey->cy - effEat->y) / 3;
        return;
    }
    effEat->x += (cx - effEat->x) / 4;
    effEat->y += (cy - effEat->y) / 4;
    prey->cx = effEat->x;
    prey->cy = effEat->y;
    prey->isGorboHold = true;
}

FrameSequence Gorbo::sequence() const {
    return SKILL_FRAMES[skillID];
}

void Gorbo::advanceFrame() {
    if (skillID == CHARGE && skillTick == CHARGE_START_TICK) {
        addFoot = true;
        EffecMn::gI().playOnce(Effect::DUST, cx, cy + 20);
    }
    if (++skillTick >= std::ssize(sequence())) {
        skillTick = 0;
        if (skillID == CHARGE) {
            skillID = SPIN;
        } else if (skillID == LEAP) {
            skillID = PURSUIT;
            cy -= 15;
        }
    }
    // The sequence is fetched again because the skill may just have changed: a leap that ends at
    // tick 15 shows the pursuit's first frame, 13, in the same update.
    frame = sequence()[skillTick];
}

void Gorbo::updateCharge() {
    if (!addFoot || gameTick() % 2 != 0)
        return;
    // Gorbo stays where it is; only the front of the charge runs ahead. From cx 100 to xTo 190 it
    // passes 130 and 160 and ends at 190, where the hits are dealt.
    chargeOffset += CHARGE_STRIDE * cdir;
    const int front = cx + chargeOffset;
    EffecMn::gI().playOnce(TRAIL_EFFECT, front, cy + 20)->trans = cdir == 1 ? EffectData::PLAIN : EffectData::MIRRORED;
    // Multiplying by cdir makes one test serve both directions.
    if ((front - xTo) * cdir >= 0) {
        skillID = NO_SKILL;
        cdir = lastDir;
        hurtTargets(charAttack);
    }
}

void Gorbo::updatePursuit() {
    // Needed before the chase and again after a hit: it leaves pIndex at a victim still on the
    // map, or ends the skill when none is left. The target used below relies on that.
    const auto skipDeparted = [&] {
        while (pIndex < std::ssize(charAttack) && !stillOnMap(charAttack[pIndex].target))
            ++pIndex;
        if (pIndex >= std::ssize(charAttack))
            skillID = NO_SKILL;
    };
    skipDeparted();
    if (skillID == NO_SKILL)
        return;
    const BossHit hit = charAttack[pIndex];
    const Point goal = hit.target->position();
    cx += (goal.x - cx) / 3;
    cy += (goal.y - cy) / 3;
    if (gameTick() % 5 == 0)
        EffecMn::gI().playOnce(Effect::DUST, cx, cy);
    // Easing slows down near the goal, so being within 20 pixels on both axes counts as arrival. A
    // gap of 60 shrinks to 40, 27 and 18, and the hit falls on the third tick.
    if (std::abs(goal.x - cx) <= HIT_DISTANCE && std::abs(goal.y - cy) <= HIT_DISTANCE) {
        cx = goal.x;
        cy = goal.y;
        hurtTargets({hit});
        ++pIndex;
        skipDeparted();
    }
}

void Gorbo::paint(mGraphics& g) {
    if (skillID == NO_SKILL) {
        Char::paint(g);
        return;
    }
    paintShadow(g);
    // Charge and leap frames are numbers in the ground data, spin and pursuit frames in the air
    // data; the wrong pairing would draw other pictures.
    const EffectData& data = skillID == CHARGE || skillID == LEAP ? *data1 : *data2;
    data.paintFrame(g, frame, cx, cy + fy + worldShift(), cdir == 1 ? EffectData::PLAIN : EffectData::MIRRORED, 2);
}

} // namespace kav
