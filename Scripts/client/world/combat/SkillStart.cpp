/*
 * Starts skill animations and, for the own player, the costs and side effects that go with them.
 * setSkillPaint checks the character's state, then commitOwnSkill pays and triggers the selected
 * skill, openWith may exchange the paint, and setAutoSkillPaint resets the animation to its first
 * step. Callers that need no checks or payment use setAutoSkillPaint directly. The order matters:
 * once payForSkill has run, the cost stays spent even if no animation follows.
 */
#include "client/net/Service.h"
#include "client/platform/Res.h"
#include "client/platform/SoundMn.h"
#include "client/platform/mSystem.h"
#include "client/world/character/Char.h"
#include "client/world/character/CharEffects.h"
#include "client/world/combat/SkillRules.h"
#include "client/world/data/GameData.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

/// The paints of one skill's levels.
struct Family {
    int first;
    int last;

    constexpr bool has(int id) const { return id >= first && id <= last; }
};

// The families from here to PUNCHES span seven ids each. The shifts in openWith and the clamp to 0
// to 6 in drawVariant depend on that.
constexpr Family KELDO_PUNCHES{28, 34};
constexpr Family KELDO_BLASTS{35, 41};
constexpr Family FLURRIES{63, 69};
constexpr Family BURST_FLURRIES{107, 113};
constexpr Family BLINK_FLURRIES{128, 134};
constexpr Family PUNCHES[]{{0, 6}, {14, 20}, KELDO_PUNCHES, FLURRIES};
constexpr Family VARIED_BURSTS{107, 109};
constexpr int GREAT_PUNCH = 164;
constexpr int GREAT_BLAST = 165;
constexpr FixedTable OTHER_PUNCHES{GREAT_PUNCH, 183, 186, 192};
constexpr int MONKEY_PUNCH = 105;
constexpr int MONKEY_BLAST = 106;

/// A higher level of a punch draws from more of its family's animations.
int drawVariant(const Char& c, int id) {
    // For id 30 in the family 28 to 34 the bound is 2 + 4 = 6: a draw of 0 or 1 gives 28, a draw
    // of 5 gives 32. GREAT_PUNCH lies far outside the family, so its bound is 164 - 28 + 4 = 140
    // and nearly every draw ends at 34.
    const auto drawFrom = [id](Family family) {
        return family.first + std::clamp(Res::random(0, id - family.first + 4) - 1, 0, 6);
    };
    if (KELDO_PUNCHES.has(id) || id == GREAT_PUNCH)
        return c.isMonkey == 1 ? MONKEY_PUNCH : drawFrom(KELDO_PUNCHES);
    for (const Family& family : PUNCHES) {
        if (family.has(id))
            return drawFrom(family);
    }
    // With -1 no variant is found, and setAutoSkillPaint falls back to the paint itself.
    return VARIED_BURSTS.has(id) ? drawFrom(VARIED_BURSTS) : -1;
}

bool isHeld(const Ref<Char>& c) {
    return c && c->conditions.holdEffID != 0;
}

bool mayAim(Char& me) {
    const int selected = selectedTemplate(me);
    // With a full HP of 1000, 100 HP is refused and 101 is enough.
    if (selected == SkillId::BLOOD_PRICE && me.cHP <= me.cHPFull / 10)
        return false;
    const auto monster = me.mobFocus.lock();
    const auto player = me.charFocus.lock();
    // A missing or dead target ends a running charge but does not by itself refuse the skill.
    if ((!monster && !player) || (monster && monster->isDead()) || (player && player->isDeadOrDying()))
        me.stopUseChargeSkill();
    // HOLD is refused while either target or the player is already part of a hold.
    return selected != SkillId::HOLD ||
           !(isHeld(player) || (monster && monster->holdEffID != 0) || me.conditions.holdEffID != 0);
}

void announce(int status) {
    Service::gI().skill_not_focus(status);
}

void toggleRecovery(Char& me) {
    if (me.charge.isCharge) {
        me.charge.breakRecovery(me);
        return;
    }
    SoundMn::gI().taitaoPause();
    me.charge.startRecovery();
}

void beginMonkeyForm(Char& me) {
    // In a form already, the skill only switches auto_ off; the server is not told.
    if (me.isMonkey != 0) {
        GameScr::gI().auto_ = 0;
    } else if (!me.charge.isCreateDark) {
        SoundMn::gI().gong();
        announce(SkillStatus::TRANSFORMING);
        me.charge.chargeCount = 0;
        me.conditions.isWaitMonkey = true;
    }
}

/// What the selected skill does besides its animation; tells whether that is to be played.
bool triggerSelectedSkill(Char& me) {
    SoundMn& sound = SoundMn::gI();
    // By now the skill is paid for. A false result only keeps setSkillPaint from playing the
    // animation.
    switch (selectedTemplate(me)) {
    case SkillId::REVIVAL:
        sound.hoisinh();
        return true;
    case SkillId::BLINDING:
        announce(SkillStatus::BLINDING);
        GameScr::gI().isUseFreez = true;
        sound.brennic();
        return true;
    case SkillId::RECOVERY:
        toggleRecovery(me);
        return true;
    case SkillId::SELF_DESTRUCT:
        sound.gong();
        announce(SkillStatus::SELF_DESTRUCTING);
        me.useChargeSkill(true);
        return true;
    case SkillId::MONKEY_FORM:
        beginMonkeyForm(me);
        return false;
    case SkillId::SUMMON:
        announce(SkillStatus::RELEASED);
        return true;
    case SkillId::CHARM:
        announce(SkillStatus::CHARMING);
        return false;
    case SkillId::SHIELD:
        announce(SkillStatus::SHIELDED);
        return false;
    case SkillId::AWAKENING:
        sound.gong();
        if (!me.charge.isCharge) {
            me.charge.startRecovery();
            announce(SkillStatus::TRANSFORMING);
        }
        return false;
    default:
        return true;
    }
}

bool commitOwnSkill(Char& me) {
    // The cooldown test comes last because it marks the skill on the bar, and it needs the null
    // check before it.
    if (!me.myskill || (me.isSelectingSkillBuffToPlayer() && !me.charFocus) || refuseIfCoolingDown(*me.myskill))
        return false;
    me.payForSkill();
    return triggerSelectedSkill(me);
}

void blinkToTarget(Char& c) {
    // Without a target the character stays put, but the spark and the teleport state still follow.
    if (const auto target = c.attackTarget()) {
        c.cx = target->getX();
        c.cy = target->getY();
    }
    c.currentMovePoint = nullptr;
    ServerEffect::addServerEffect(Spark::BLINK, c.cx, c.cy, 1);
    c.telePortSkill = true;
    c.telePortSkillSince = mSystem::currentTimeMillis();
}

/// Some paints stand for another one with an opening move.
Ref<SkillPaint> openWith(Char& c, Ref<SkillPaint> paint) {
    const int id = paint->id;
    if (id == GREAT_BLAST || (c.isMonkey == 1 && KELDO_BLASTS.has(id)))
        return findSkillPaint(MONKEY_BLAST);
    if (BLINK_FLURRIES.has(id)) {
        blinkToTarget(c);
        // Keeps the level while changing family: 130 becomes 63 + 130 - 128 = 65.
        return findSkillPaint(FLURRIES.first + id - BLINK_FLURRIES.first);
    }
    if (BURST_FLURRIES.has(id)) {
        EffecMn::gI().addEff(CharEffect::BURST, c.cx, c.cy + c.ch / 2, CharEffect::LAYER_ABOVE, 2, 1);
        return findSkillPaint(FLURRIES.first + id - BURST_FLURRIES.first);
    }
    return paint;
}

} // namespace

Ref<Skill> Char::getSkill(const Ref<SkillTemplate>& skillTemplate) const {
    return vSkill.find([&](const Skill& skill) { return skill.template_->id == skillTemplate->id; });
}

bool Char::isSelectingSkillUseAlone() const {
    return myskill && myskill->template_->isUseAlone();
}

bool Char::isSelectingSkillBuffToPlayer() const {
    return myskill && myskill->template_->isBuffToPlayer();
}

bool Char::isUseSkillSpec() const {
    return myskill && myskill->template_->isSkillSpec();
}

bool Char::isPunchKickSkill() const {
    if (!skillPaint)
        return false;
    // Judges the paint in play, not the selected skill, which may have changed since.
    const int id = skillPaint->id;
    return OTHER_PUNCHES.contains(id) ||
           std::any_of(std::begin(PUNCHES), std::end(PUNCHES), [id](Family family) { return family.has(id); });
}

void Char::payForSkill() {
    // Starts the cooldown. The caller must have made sure that a skill is selected.
    myskill->lastTimeUseThisSkill = mSystem::currentTimeMillis();
    switch (myskill->template_->manaUseType) {
    case SkillTemplate::MANA_ALL:
        cMP = 1;
        break;
    case SkillTemplate::MANA_PERCENT:
        // Multiplies before dividing: 15 percent of a full 2000 costs 300, whatever is left at the
        // moment.
        cMP -= cMPFull * myskill->manaUse / 100;
        break;
    default:
        cMP -= myskill->manaUse;
    }
    cMP = std::max<int64_t>(cMP, 0);
    --cStamina;
    GameScr& screen = GameScr::gI();
    screen.isInjureMp = true;
    screen.twMp = 0;
}

bool Char::setSkillPaint(Ref<SkillPaint> paint, int steps) {
    // Cleared even when the skill is then refused.
    hasSendAttack = false;
    if (conditions.stone || (me && !mayAim(*this)))
        return false;
    if (conditions.sleepEff || conditions.blindEff || (me && dart) || TileMap::gI().isOfflineMap())
        return false;
    // commitOwnSkill runs before the null test, so a skill without a paint is still paid for and
    // triggered.
    if ((me && !commitOwnSkill(*this)) || !paint)
        return false;
    paint = openWith(*this, paint);
    setAutoSkillPaint(paint, steps);
    // openWith can yield null when the replacement paint is missing; setAutoSkillPaint then
    // changes nothing and the caller gets false.
    return static_cast<bool>(paint);
}

void Char::setAutoSkillPaint(Ref<SkillPaint> paint, int steps) {
    if (!paint)
        return;
    // The variant has to be drawn before paint is moved away below.
    const auto variant = findSkillPaint(drawVariant(*this, paint->id));
    skillPaintRandomPaint = variant ? variant : paint;
    skillPaint = std::move(paint);
    sType = steps;
    indexSkill = 0;
    stepEffects = {};
    cvy = 0;
}

void Char::useSkillNotFocus() {
    GameScr::gI().auto_ = 0;
    // The skill id doubles as the paint id. Needs a selected skill.
    setSkillPaint(findSkillPaint(myskill->skillId), stepsFor(*this));
}

void Char::sendNewAttack(int templateId) {
    // Stays at -1, -1 without a target. A focused player overrides a monster, while pets are
    // passed over and leave the monster's position in place.
    Point target{-1, -1};
    if (mobFocus)
        target = {mobFocus->x, mobFocus->y};
    if (charFocus && !charFocus->isPet && !charFocus->isMiniPet)
        target = charFocus->position();
    Service::gI().new_skill_not_focus(templateId, cdir, target.x, target.y);
}

} // namespace kav
