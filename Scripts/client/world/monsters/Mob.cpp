/*
 * Sets monsters up from their spawn data and drives one step of each per tick. update shows
 * conditions, runs the freeze, refreshes shadow and boss aura, lands a blow that was cut short and
 * then hands over to runStatus. Orders such as startDie, revive and setInjure only change the
 * status and counters; the next update acts on them. enterStatus zeroes p1 to p3, so starting
 * values must be set after it. Pets share the vMob table with other monsters and are told apart by
 * isMobMe.
 */
#include "client/world/monsters/Mob.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Res.h"
#include "client/platform/mSystem.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/data/GameData.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/Effect.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Bosses.h"
#include "client/world/monsters/MonsterDart.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>
#include <cstdlib>

namespace kav {

namespace {

constexpr int STUN_EFFECT = 113;
constexpr int INJURY_TICKS = 4;
constexpr int PET_DISTANCE = 30;
constexpr int PET_FLYING_HEIGHT = 40;

struct Aura {
    int effect;
    int period;
};
// typeSuperEff is the index into this table. The period is in ticks: the first effect is started
// again on every 25th tick, the second on every 4th.
constexpr FixedTable<Aura, 3> BOSS_AURAS{{{114, 25}, {132, 4}, {131, 7}}};

template <class Kind>
Ref<Kind> firstMonsterOf() {
    for (const Ref<Mob> mob : GameScr::gI().vMob) {
        if (const auto found = mob.template as<Kind>())
            return found;
    }
    return nullptr;
}

// Rounds down, so 1 HP of 300 gives 0 although the monster still lives. A maximum of zero or less
// also gives 0.
int percentOf(int64_t part, int64_t whole) {
    if (whole <= 0)
        return 0;
    part = std::clamp<int64_t>(part, 0, whole);
    // Above INT64_MAX / 100 the product part * 100 could overflow, so the whole is divided first;
    // at that size the lost precision does not matter.
    return static_cast<int>(whole > INT64_MAX / 100 ? part / (whole / 100) : part * 100 / whole);
}

} // namespace

Mob::Shared::Shared() : imgHP(GameCanvas::loadImage("/mainImage/myTexture2dmobHP.png")) {}

Mob::Shared& Mob::shared() {
    return perClient<Shared>();
}

Ref<BigBoss> Mob::getBigBoss() {
    return firstMonsterOf<BigBoss>();
}

Ref<BigBoss2> Mob::getBigBoss2() {
    return firstMonsterOf<BigBoss2>();
}

Ref<BachTuoc> Mob::getBachTuoc() {
    return firstMonsterOf<BachTuoc>();
}

Ref<NewBoss> Mob::getNewBoss(int index) {
    return GameScr::gI().vMob.elementAt(index).as<NewBoss>();
}

// xFirst, yFirst, xSd and ySd are copied from the members x and y, which works because the class
// declares x and y before them.
Mob::Mob(const MobSpawn& spawn, WithoutFrames)
    : mobId(spawn.mobId), templateId(spawn.templateId), sys(spawn.sys), level(spawn.level), levelBoss(spawn.levelBoss),
      status(spawn.status), x(spawn.x), y(spawn.y), xFirst(x), yFirst(y), xSd(x), ySd(y), hp(spawn.hp),
      maxHp(spawn.maxHp), isDisable(spawn.isDisable), isDontMove(spawn.isDontMove), isFire(spawn.isFire),
      isIce(spawn.isIce), isWind(spawn.isWind) {
    if (auto& seen = shared().newMob; !seen.contains(templateId))
        seen.push_back(templateId);
    updateHp_bar();
    per_tem = per;
}

Mob::Mob(const MobSpawn& spawn) : Mob(spawn, WithoutFrames{}) {
    // The big boss template is passed over, so no frame data is loaded or requested for it here,
    // and w and h stay 0.
    if (templateId != BIG_BOSS_TEMPLATE)
        getData();
}

Ref<MobTemplate> Mob::getTemplate() const {
    return GameData::gI().arrMobTemplate.valueOr(templateId);
}

// A monster without a template counts as standing still: it is no flyer, and setInjure does not
// push it.
int Mob::moveType() const {
    const auto kind = getTemplate();
    return kind ? kind->type : TYPE_DUNG;
}

int Mob::rangeMove() const {
    const auto kind = getTemplate();
    return kind ? kind->rangeMove : 0;
}

void Mob::updateHp_bar() {
    per = percentOf(hp, maxHp);
    // The trailing value may lag above per but not below it. A drop from 80 to 50 leaves per_tem
    // at 80; healing to 90 lifts both to 90.
    per_tem = std::max(per_tem, per);
    offset = 0;
}

void Mob::setBody(int id) {
    changBody = true;
    smallBody = id;
}

void Mob::setLevelBoss(int newLevel) {
    levelBoss = newLevel;
    if (levelBoss >= 1)
        typeSuperEff = Res::random(0, BOSS_AURAS.size());
}

void Mob::freeze(int length) {
    isFreez = true;
    seconds = length;
    last = mSystem::currentTimeMillis();
}

void Mob::enterStatus(Status next) {
    status = next;
    p1 = p2 = p3 = 0;
}

void Mob::stopMoving() {
    if (status == MA_WALK) {
        enterStatus(MA_STANDWAIT);
        forceWait = 50;
    }
}

// An attack under way is not interrupted, and a further hit during MA_INJURE neither extends the
// time nor pushes again.
void Mob::setInjure() {
    if (hp < 1 || isDead() || status == MA_ATTACK || status == MA_INJURE)
        return;
    timeStatus = INJURY_TICKS;
    status = MA_INJURE;
    // The push goes against the facing direction and needs the monster within 30 pixels of its
    // spawn point. From 29 pixels away it can end at 39, where the next hit no longer moves it.
    if (moveType() != TYPE_DUNG && std::abs(x - xFirst) < 30)
        x -= 10 * dir;
}

void Mob::flyOff(int rise, int drift) {
    // Has to come before p1 and p2 are set, because it clears them.
    enterStatus(MA_DEADFLY);
    p1 = -rise;
    p2 = drift;
    isDie = false;
}

// A blow still pending is not lost: isBusyAttackSomeOne stays set while the status leaves
// MA_ATTACK, so landPendingBlow delivers it in update.
void Mob::startDie() {
    hp = 0;
    injureThenDie = true;
    flyOff(3, -dir);
}

void Mob::revive(int64_t fullHp) {
    enterStatus(MA_WALK);
    injureThenDie = false;
    x = xFirst;
    y = yFirst;
    hp = maxHp = fullHp;
    // Needs the new hp and maxHp, so it follows them.
    updateHp_bar();
}

void Mob::removePet(int ownerId) {
    if (const auto owner = Char::withId(ownerId))
        owner->mobMe = nullptr;
    // Both tests are needed, since a pet's mobId is its owner's id and an ordinary monster may
    // carry the same number.
    GameScr::gI().vMob.removeIf([&](const Mob& mob) { return mob.isMobMe && mob.mobId == ownerId; });
}

void Mob::updateMobMe(Char& owner) {
    const Ref<Mob> pet = owner.mobMe;
    if (!pet)
        return;
    if (owner.tMobMeBorn > 0) {
        --owner.tMobMeBorn;
        return;
    }
    // The pet's home moves along with its owner, 30 pixels behind the owner's back, and 40 higher
    // for a flyer.
    pet->xFirst = owner.cx - PET_DISTANCE * owner.cdir;
    pet->yFirst = owner.cy - (pet->isFlyer() ? PET_FLYING_HEIGHT : 0);
    // Only idle or walking pets are pulled along, so that attacks, wounds and deaths keep their
    // own motion.
    if (pet->status == MA_STANDWAIT || pet->status == MA_STANDFLY || pet->status == MA_WALK) {
        // Closes a quarter of the gap per step: 40 pixels become 30. The division drops fractions,
        // so a gap under 4 stays.
        pet->x += (pet->xFirst - pet->x) / 4;
        pet->y += (pet->yFirst - pet->y) / 4;
        pet->dir = owner.cdir;
    }
}

void Mob::update() {
    if (isVelbor)
        return;
    showConditions();
    // The comparison relies on the order of Status: the two dead ones come before MA_STANDWAIT.
    // The period depends on mobId, 15 ticks for id 0 and 25 for id 5, so the monsters do not all
    // shoot together.
    if (status >= MA_STANDWAIT && !GameCanvas::gI().lowGraphic && gameTick() % (2 * mobId + 15) == 0)
        feedChargingCharacters();
    if (isFreez)
        updateFreeze();
    // The statuses need the template; only what is drawn needs the frames, which may never come.
    if (!getTemplate() || status == MA_INHELL)
        return;
    if (frameData()) {
        updateShadown();
        if (levelBoss >= 1)
            showBossAura();
    }
    // Goes before runStatus, so the old attack's blow is settled before the status that replaced
    // it takes its step.
    landPendingBlow();
    runStatus();
}

void Mob::showConditions() {
    const int now = gameTick();
    if (now % 5 != 0)
        return;
    if (blindEff)
        ServerEffect::addServerEffect(STUN_EFFECT, x, y, 1);
    // Inside the 5-tick gate, so this shows on every second pass.
    if (sleepEff && now % 10 == 0)
        EffecMn::gI().addEff(Effect::SLEEP, x, y, 3, 1, 1);
    if (holdEffID != 0)
        EffecMn::gI().addEff(holdEffID, x, y + 24, 3, 5, 1);
    if (isFreez)
        ServerEffect::addServerEffect(STUN_EFFECT, x, y, 1);
}

void Mob::feedChargingCharacters() {
    const auto kind = getTemplate();
    const auto feed = [&](const Char& c) {
        // The template is tested here because update calls this before its own check for one.
        if (kind && c.charge.isFlyAndCharge && c.cf == kav::Pose::CHARGE_IN_AIR && c.cgender == 0) {
            const MonsterBlow energy{MonsterBlow::ENERGY, MonsterBlow::ENERGY};
            MonsterDart::addMonsterDart({x + dir * w, y}, energy, Point{c.cx, c.cy - c.ch}, kind->dartType);
        }
    };
    for (const Ref<Char> other : GameScr::gI().vCharInMap)
        feed(*other);
    feed(*Char::myCharz());
}

void Mob::updateFreeze() {
    if (Util::hasSecondPassed(last)) {
        // Ends when the count falls below zero, not at zero: a freeze of 3 runs 2, 1, 0 and stops
        // on the fourth second counted.
        if (--seconds < 0) {
            isFreez = false;
            seconds = 0;
            fy = 0;
        }
    }
    // Newer templates show the hurt frame for 6 of every 20 ticks and the helpless one for the
    // other 14; older ones stay on the helpless frame.
    const bool twitches = templateId >= FIRST_NEWER_TEMPLATE && gameTick() % 20 < 6;
    if (status != MA_ATTACK)
        showHurtFrame(!twitches);
}

void Mob::showBossAura() {
    const Aura aura = BOSS_AURAS[typeSuperEff];
    if (gameTick() % aura.period == 0)
        ServerEffect::addServerEffect(aura.effect, refOf(this), 1);
}

void Mob::updateShadown() {
    const auto& map = TileMap::gI();
    xSd = x;
    // Starts from row 0 when the monster is above the map, then goes down tile by tile to the
    // first one with a top to stand on. If none is found before the bottom edge, there is no
    // shadow.
    ySd = std::max(TileMap::tileYofPixel(y), 0);
    while (ySd < map.pxh && !map.tileTypeAt(xSd, ySd, TileMap::T_TOP))
        ySd += TileMap::size;
    isShadown = ySd < map.pxh;
}

} // namespace kav
