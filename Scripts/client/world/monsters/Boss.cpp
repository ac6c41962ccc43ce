/*
 * Drives the state machine that the bosses share. Each update looks at status and hands the tick
 * to a hook that the subclass fills; the helpers for playing an attack, walking and jumping set
 * status back to MA_STANDWAIT when they finish. An attack runs from beginAttack, which stores the
 * hits and zeroes tick, through targetOrStand and playAttack in each later update, until the
 * subclass deals the stored damage at a tick of its choice.
 */
#include "client/world/monsters/Bosses.h"

#include "client/net/Service.h"
#include "client/platform/Res.h"
#include "client/platform/Text.h"
#include "client/world/WorldView.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/effects/EffectData.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/monsters/Mob.h"
#include "client/world/monsters/MonsterDart.h"
#include "client/world/monsters/Targets.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>
#include <cstdlib>

namespace kav {

namespace {

constexpr int OUT_OF_SIGHT = -1000;
constexpr int BOSS_DART = 24;
constexpr int BURN_EFFECT = 167;
constexpr int TOP_OF_JUMP = -500;

} // namespace

void hurtTargets(const BossHits& hits, int effect) {
    for (const BossHit& hit : hits) {
        const auto victim = stillOnMap(hit.target);
        if (!victim)
            continue;
        victim->doInjure(hit.damage, 0, false, false);
        if (effect != 0)
            ServerEffect::addServerEffect(effect, victim, 1);
    }
}

Boss::Boss(const MobSpawn& spawn, int effectFile) : Mob(spawn, WithoutFrames{}), xTo(x), yTo(y) {
    status = MA_STANDWAIT;
    if (effectFile != 0)
        loadFrames(effectFile);
}

void Boss::loadFrames(int effectFile) {
    data = makeRef<EffectData>(effectFile);
    if (data->load(text::concat("/effectdata/", effectFile))) {
        w = data->width;
        h = data->height;
        return;
    }
    // With data null, frameData falls back to the template's frames; a half-loaded object left
    // here would hide them.
    data = nullptr;
    // What the template already holds may be another body of this boss.
    if (const auto kind = getTemplate(); kind && kind->data)
        Service::gI().requestModTemplate(templateId);
    getData();
}

Ref<EffectData> Boss::frameData() const {
    return data ? data : Mob::frameData();
}

void Boss::setHome(int homeX, int homeY) {
    xFirst = xTo = homeX;
    yFirst = yTo = homeY;
}

// The home moves too, since a boss that stands eases back towards its home and would otherwise
// drift into view again.
void Boss::moveOutOfSight() {
    x = y = OUT_OF_SIGHT;
    setHome(x, y);
}

void Boss::update() {
    if (status == MA_INHELL)
        return;
    updateShadown();
    switch (status) {
    case MA_DEADFLY:
        return updateDead();
    case MA_STANDWAIT:
        return updateMobStandWait();
    case MA_ATTACK:
        return updateMobAttack();
    case MA_STANDFLY:
        return updateMobFly();
    case MA_WALK:
        timeStatus = 0;
        return updateMobWalk();
    case MA_FALL:
        return updateFall();
    default:
        return;
    }
}

void Boss::paint(mGraphics& g) {
    if (status == MA_INHELL || isHide || !frameData())
        return;
    paintShadow(g);
    paintFigure(g, isVelbor ? xVBR : x, isVelbor ? yVBR : y);
    paintHpBar(g);
}

void Boss::beginAttack(BossHits hits, int attackType) {
    charAttack = std::move(hits);
    type = attackType;
    tick = 0;
    status = MA_ATTACK;
}

Ref<Char> Boss::targetOrStand() {
    for (const BossHit& hit : charAttack) {
        if (const auto victim = stillOnMap(hit.target))
            return victim;
    }
    status = MA_STANDWAIT;
    return nullptr;
}

void Boss::playAttack(FrameSequence frames) {
    // Tested before checkFrameTick, on the tick as this call found it. An empty sequence passes
    // the test at once, so an attack without frames ends in its first update.
    if (tick + 1 >= std::ssize(frames))
        status = MA_STANDWAIT;
    checkFrameTick(frames);
}

void Boss::shootTargets(int height) const {
    for (const BossHit& hit : charAttack) {
        if (const auto victim = stillOnMap(hit.target))
            MonsterDart::addMonsterDart({x + 45 * dir, y - height}, {hit.damage}, victim, BOSS_DART);
    }
}

void Boss::face(const Char& target) {
    dir = x < target.cx ? 1 : -1;
}

// Covers a quarter of the remaining way per call. Integer division stops it up to 3 pixels short:
// from 0 towards 100 it goes 25, 43, 57 and comes to rest at 97.
void Boss::easeTo(int toX, int toY) {
    x += (toX - x) / 4;
    y += (toY - y) / 4;
}

void Boss::walk(FrameSequence frames, int step) {
    checkFrameTick(frames);
    if (x != xTo)
        dir = x < xTo ? 1 : -1;
    // The step is capped by the distance left, so it can't overshoot. With x 10, xTo 15 and step 2
    // it goes to 12, then 14, which is close enough to snap to 15 and stand.
    x += dir * std::min(step, std::abs(xTo - x));
    y = yTo;
    if (std::abs(xTo - x) <= 1) {
        x = xTo;
        status = MA_STANDWAIT;
    }
}

// Rises faster by 1 each tick until it passes the top, then falls faster by 2. From y 300 the rise
// takes 40 ticks and ends at -520; the fall takes 29 and is cut off at yFirst.
void Boss::jump(FrameSequence rising, FrameSequence falling) {
    if (flyUp) {
        y -= ++dy;
        checkFrameTick(rising);
        if (y <= TOP_OF_JUMP) {
            flyUp = false;
            dy = 0;
        }
        return;
    }
    dy += 2;
    // The sideways move happens up here, above the map, so the boss comes down straight onto its
    // new place.
    x = xTo;
    y += dy;
    checkFrameTick(falling);
    if (y > yFirst) {
        y = yFirst;
        dy = 0;
        status = MA_STANDWAIT;
        GameScr::gI().shock_scr = 10;
    }
}

void Boss::burn(Rect area) const {
    if (gameTick() % 5 != 0)
        return;
    const Point at{Res::random(area.x, area.right()), Res::random(area.y, area.bottom())};
    ServerEffect::addServerEffect(BURN_EFFECT, at.x, at.y, 1);
}

} // namespace kav
