/*
 * Gives the four bosses their frames and what they do in each state, on top of the helpers in
 * Boss. A frame sequence has one entry per tick, so a repeated number holds a picture longer, and
 * the ticks at which damage falls are positions in these sequences: changing a sequence also
 * changes what a hit looks like. The first three bosses use the sequences below, while NewBoss
 * takes its own from the server's table and stays idle until the standing row is there. Damage
 * goes through hurtTargets, or through darts for the shooting attacks.
 */
#include "client/world/monsters/Bosses.h"

#include "client/platform/Res.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int SLAM_EFFECT = 102;

namespace bigBoss {
constexpr int WHOLE_BODY_FILE = 101;
constexpr int SECOND_BODY_FILE = 100;
constexpr int CHARGE_EFFECT = 70;
constexpr int STAND[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
constexpr int HALF_STAND[] = {37, 37, 37, 38, 38, 38, 39, 39, 40, 40, 40, 39, 39, 39, 38, 38, 38};
constexpr int SHOOT[] = {0, 0, 34, 34, 35, 35, 36, 36, 2, 2, 1, 1};
constexpr int LUNGE[] = {0, 0, 0, 4, 4, 6, 6, 9, 9, 10, 10, 13, 13, 15, 15, 17, 17, 19, 19, 21, 21, 23, 23};
// 20 entries against 23 in the whole-body version. The hit at tick 18 must lie inside both, or one
// of the two bodies would lunge without hurting.
constexpr int HALF_LUNGE[] = {37, 37, 5, 5, 7, 7, 11, 11, 14, 14, 16, 16, 18, 18, 20, 20, 22, 22, 24, 24};
constexpr int STOMP[] = {0, 0, 1, 1, 4, 4, 6, 6, 8, 8, 25, 25, 26, 26, 28, 28, 30, 30, 32, 32, 2, 2, 1, 1};
constexpr int HALF_STOMP[] = {37, 37, 37, 38, 38, 5, 5, 7, 7, 11, 11, 27, 27, 29, 29, 31, 31, 33, 33, 38, 38};
constexpr int FLY[] = {8, 8, 9, 9, 10, 10, 12, 12};
} // namespace bigBoss

namespace bigBoss2 {
constexpr int FILE_ID = 109;
constexpr int STAND[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
constexpr int LUNGE[] = {0, 0, 0, 7, 7, 7, 8, 8, 8, 9, 9, 9};
constexpr int SHOOT[] = {0, 0, 0, 10, 10, 10, 11, 11, 11, 12, 12, 12};
constexpr int FLY[] = {4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6, 6, 3, 3, 3, 2, 2, 2, 1, 1, 1};
constexpr int LAND[] = {6, 6, 6, 3, 3, 3, 2, 2, 2, 1, 1, 1};
} // namespace bigBoss2

namespace bachTuoc {
constexpr int FILE_ID = 108;
constexpr int STAND[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
constexpr int MOVE[] = {0, 0, 0, 2, 2, 2, 3, 3, 3, 4, 4, 4};
constexpr int LUNGE[] = {0, 0, 0, 4, 4, 4, 5, 5, 5, 6, 6, 6};
constexpr int LASH[] = {0, 0, 0, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10, 11, 11};
} // namespace bachTuoc

// Turns both arrays into FrameSequence before choosing. A plain conditional on two arrays of
// different size would decay to pointers and lose the lengths.
FrameSequence either(bool takeFirst, FrameSequence first, FrameSequence second) {
    return takeFirst ? first : second;
}

} // namespace

BigBoss::BigBoss(const MobSpawn& spawn) : Boss(spawn, bigBoss::WHOLE_BODY_FILE) {}

void BigBoss::getDataB2() {
    loadFrames(bigBoss::SECOND_BODY_FILE);
}

// A quake hurts at once and leaves the current state alone; a jump drops the hits. The other types
// wait for their hit tick.
void BigBoss::setAttack(BossHits hits, int attackType) {
    if (attackType == QUAKE)
        hurtTargets(hits);
    else if (attackType == JUMP)
        setFly();
    else
        beginAttack(std::move(hits), attackType);
}

void BigBoss::setFly() {
    status = MA_STANDFLY;
    flyUp = true;
}

void BigBoss::updateMobStandWait() {
    checkFrameTick(either(haftBody, bigBoss::HALF_STAND, bigBoss::STAND));
    // Eases to the home and not to xTo, which is what brings the boss back after a lunge.
    easeTo(xFirst, yFirst);
}

void BigBoss::updateDead() {
    // The flames sit 40 pixels lower for half a body: with y at 300 they start at 260 for the
    // whole boss and at 300 for the half one.
    burn({x - 30, y - (haftBody ? 0 : 40), 60, 20});
    updateMobStandWait();
}

void BigBoss::updateMobFly() {
    jump(bigBoss::FLY, bigBoss::STOMP);
}

void BigBoss::updateMobAttack() {
    // Comes before the search for a target, because a charge has no hits and targetOrStand would
    // end it at once.
    if (type == CHARGE) {
        updateCharge();
        return;
    }
    const auto target = targetOrStand();
    if (!target)
        return;
    if (type == SHOOT) {
        playAttack(bigBoss::SHOOT);
        // Must come before the shot, since the darts start 45 pixels out on the side that dir
        // points to.
        face(*target);
        if (tick == 8)
            shootTargets(30);
    } else if (type == LUNGE) {
        playAttack(either(haftBody, bigBoss::HALF_LUNGE, bigBoss::LUNGE));
        easeTo(target->cx, target->cy);
        if (tick == 18)
            hurtTargets(charAttack, SLAM_EFFECT);
    } else {
        playAttack(either(haftBody, bigBoss::HALF_STOMP, bigBoss::STOMP));
        if (tick == 13) {
            GameScr::gI().shock_scr = 10;
            hurtTargets(charAttack);
        }
    }
}

void BigBoss::updateCharge() {
    // Holding tick down keeps the 12-entry sequence from reaching its end. Nothing here changes
    // status either, so the charge lasts until another order replaces it.
    tick = std::min(tick, 7);
    checkFrameTick(bigBoss::SHOOT);
    if (gameTick() % 4 == 0)
        ServerEffect::addServerEffect(bigBoss::CHARGE_EFFECT, x + 15 * dir, y - 40, 1);
}

BigBoss2::BigBoss2(const MobSpawn& spawn) : Boss(spawn, bigBoss2::FILE_ID) {}

void BigBoss2::updateMobStandWait() {
    checkFrameTick(bigBoss2::STAND);
    easeTo(xFirst, yFirst);
}

void BigBoss2::updateDead() {
    burn({x - 25, y - 30, 50, 20});
    updateMobStandWait();
}

void BigBoss2::updateMobFly() {
    jump(bigBoss2::FLY, bigBoss2::LAND);
}

void BigBoss2::updateMobAttack() {
    const auto target = targetOrStand();
    if (!target)
        return;
    face(*target);
    if (type == SHOOT) {
        playAttack(bigBoss2::SHOOT);
        if (tick == 8)
            shootTargets(25);
        return;
    }
    const bool pounces = type == POUNCE;
    playAttack(either(pounces, bigBoss2::FLY, bigBoss2::LUNGE));
    // A pounce follows the target only sideways; passing its own y makes the vertical step zero.
    easeTo(target->cx, pounces ? y : target->cy);
    xTo = x;
    if (pounces)
        yTo = y;
    // The pounce plays the longer FLY sequence, 21 entries against 12, so its hit falls later.
    if (tick == (pounces ? 12 : 8))
        hurtTargets(charAttack, SLAM_EFFECT);
}

BachTuoc::BachTuoc(const MobSpawn& spawn) : Boss(spawn, bachTuoc::FILE_ID) {}

// Only x is given. Walking puts y on yTo, so the boss keeps its level.
void BachTuoc::move(int toX) {
    xTo = toX;
    status = MA_WALK;
}

void BachTuoc::updateMobStandWait() {
    checkFrameTick(bachTuoc::STAND);
    // Eases to the last destination, not to the home, so after a lunge it returns to where it was
    // last sent.
    easeTo(xTo, yTo);
}

void BachTuoc::updateDead() {
    burn({x - 20, y - 20, 40, 20});
    updateMobStandWait();
}

void BachTuoc::updateMobWalk() {
    walk(bachTuoc::MOVE, 2);
}

void BachTuoc::updateMobAttack() {
    const auto target = targetOrStand();
    if (!target)
        return;
    face(*target);
    playAttack(either(type == LUNGE, bachTuoc::LUNGE, bachTuoc::LASH));
    // Only the lunge closes in on the target; a lash is played on the spot.
    if (type == LUNGE)
        easeTo(target->cx, target->cy);
    if (tick == 8)
        hurtTargets(charAttack, SLAM_EFFECT);
}

NewBoss::NewBoss(const MobSpawn& spawn) : Boss(spawn, 0) {
    isBoss = true;
    hurtRow = hurt;
    // The base was given file 0 and loaded nothing, so the frames are asked for here.
    getData();
}

void NewBoss::update() {
    if (!frameData() || serverFrames(stand).empty())
        return;
    // Boss::update has no case for this status. The other bosses never flinch, but this one does,
    // and Mob plays it.
    if (status == MA_INJURE)
        Mob::update();
    else
        Boss::update();
}

void NewBoss::paint(mGraphics& g) {
    if (!serverFrames(stand).empty())
        Boss::paint(g);
}

void NewBoss::setAttack(BossHits hits, int attackType, int facing) {
    beginAttack(std::move(hits), attackType);
    dir = facing;
    // A single step towards the destination as the attack starts; the attack itself doesn't move
    // the boss.
    easeTo(xTo, yTo);
}

void NewBoss::move(int toX, int toY) {
    constexpr int KEEP_HEIGHT = -1;
    const bool walks = toY == KEEP_HEIGHT || Res::distance(x, y, xTo, yTo) <= 100;
    xTo = toX;
    if (toY != KEEP_HEIGHT)
        yTo = toY;
    status = walks ? MA_WALK : MA_STANDWAIT;
    // Without a walk the boss is put on its destination at once and stands there. An order that
    // keeps the height always walks.
    if (!walks) {
        x = xTo;
        y = yTo;
    }
}

void NewBoss::updateMobStandWait() {
    checkFrameTick(serverFrames(stand));
    easeTo(xTo, yTo);
}

void NewBoss::updateDead() {
    if (const FrameSequence frames = serverFrames(die); !frames.empty()) {
        // Stops at the last entry instead of starting over: with 4 frames tick goes 1, 2, 3, 3.
        // Without frames the last picture stays.
        tick = std::min(tick + 1, static_cast<int>(frames.size()) - 1);
        frame = frames[tick];
    }
    easeTo(xTo, yTo);
}

void NewBoss::updateMobWalk() {
    walk(serverFrames(moveFra), getTemplate()->speed);
}

void NewBoss::updateMobAttack() {
    if (!targetOrStand())
        return;
    // Attack 1 uses row 2 and attack 10 row 11, the last one before the hurt row. A larger type
    // would play rows that aren't attacks.
    const FrameSequence frames = serverFrames(attack1 + type - 1);
    playAttack(frames);
    // Looks up this attack's column in a row. Where the row is too short, the fallback of -1 means
    // no hit tick, since tick doesn't go below 0, and 0 means no effect.
    const auto entryOf = [&](Row row, int fallback) {
        const FrameSequence entries = serverFrames(row);
        return type >= 1 && type <= std::ssize(entries) ? entries[type - 1] : fallback;
    };
    if (!frames.empty() && tick == entryOf(adddame, -1))
        hurtTargets(charAttack, entryOf(typeEff, 0));
}

} // namespace kav
