/*
 * Plays for the user: one call of autoPlay tops up beans, heals, settles on a monster and strikes
 * it with a skill from the bar. Each step works on the state the previous one left in the
 * character, mainly mobFocus, and a step that finds nothing suitable ends the call until the next
 * one. doUseHP also serves the potion key and limits its own rate, so callers needn't keep count.
 */
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/SoundMn.h"
#include "client/platform/mSystem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/mResources.h"
#include "client/world/character/Char.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/data/Skill.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/items/Item.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

constexpr int HEAL_EFFECT = 11;
constexpr int BEAN_EFFECT = 104;
constexpr int LOW_PERCENT = 20;
/// Skill templates that are left to the player.
constexpr FixedTable MANUAL_SKILLS{7, 10, 11, 14, 23};

bool hasBeans(const Char& me) {
    return std::any_of(me.arrItemBag.begin(), me.arrItemBag.end(),
                       [](const Ref<Item>& item) { return item && item->template_->type == Item::TYPE_DAUTHAN; });
}

// The least mana needed to start the skill. MANA_ALL needs just 1 point, as it takes what is
// there. A percentage is of the full mana: 10 percent of 5000 is 500.
int64_t manaCost(const Char& me, const Skill& skill) {
    switch (skill.template_->manaUseType) {
    case SkillTemplate::MANA_ALL:
        return 1;
    case SkillTemplate::MANA_PERCENT:
        return me.cMPFull * skill.manaUse / 100;
    default:
        return skill.manaUse;
    }
}

/// Of the bar's skills that can be used now, the one with the longest cool-down.
Ref<Skill> strongestSkill(const GameScr& screen, const Char& me) {
    // Special skills are passed over on touch devices only.
    const bool skipsSpecial = GameCanvas::gI().isTouch;
    Ref<Skill> best;
    for (const Ref<Skill>& skill : screen.shownSkills()) {
        if (!skill || skill->paintCanNotUseSkill || MANUAL_SKILLS.contains(skill->template_->id) ||
            (skipsSpecial && skill->template_->isSkillSpec()) || me.cMP < manaCost(me, *skill))
            continue;
        // The strict comparison keeps the earlier slot on a tie: of 500, 3000 and 3000 the second
        // skill wins.
        if (!best || skill->coolDown > best->coolDown)
            best = skill;
    }
    return best;
}

void chooseTarget(const GameScr& screen, Char& me) {
    if (const Ref<Mob> focus = me.mobFocus; focus && !focus->isMobMe) {
        // A dead focus is only dropped here; the next call looks for a new one.
        if (focus->hp <= 0 || focus->isDead())
            me.mobFocus = nullptr;
        return;
    }
    // Takes the first living monster in list order, not the nearest. The character's own monster
    // is left out.
    const Ref<Mob> prey = screen.vMob.find([](const Mob& mob) { return !mob.isDead() && mob.hp > 0 && !mob.isMobMe; });
    if (!prey)
        return;
    me.mobFocus = prey;
    // charMove takes no coordinates, so the new position has to be stored before it is reported.
    me.cx = prey->x;
    me.cy = prey->y;
    Service::gI().charMove();
}

} // namespace

// Does nothing while the character is petrified, blinded or held, or before POTION_INTERVAL_MS has
// passed since the last potion.
void GameScr::doUseHP() {
    const Ref<Char> me = Char::myCharz();
    const Conditions& conditions = me->conditions;
    const int64_t now = mSystem::currentTimeMillis();
    if (conditions.stone || conditions.blindEff || conditions.holdEffID > 0 || now - lastUsePotion < POTION_INTERVAL_MS)
        return;
    // A failed attempt doesn't start the waiting time, because lastUsePotion is set only after
    // success.
    if (!me->doUsePotion())
        return info1->addInfo(mResources::HP_EMPTY);
    ServerEffect::addServerEffect(HEAL_EFFECT, me, 5);
    ServerEffect::addServerEffect(BEAN_EFFECT, me, 4);
    lastUsePotion = now;
    SoundMn::gI().eatPeans();
}

void GameScr::autoPlay() {
    const Ref<Char> me = Char::myCharz();
    const bool isBusy =
        me->isDeadOrDying() || me->charge.isCharge || me->charge.isFlyAndCharge || me->isUseChargeSkill();
    if (!canAutoPlay || isChangeZone || isBusy || !vMob.find([](const Mob& mob) { return !mob.isDead(); }))
        return;

    // Asks at most once in 150 ticks, and only if a call gets this far on such a tick.
    if (GameCanvas::gI().gameTick % 150 == 0 && !hasBeans(*me))
        Service::gI().requestPean();
    // Either value at or below a fifth is enough: with 1050 full health the limit is 210.
    if (me->cHP <= me->cHPFull * LOW_PERCENT / 100 || me->cMP <= me->cMPFull * LOW_PERCENT / 100)
        doUseHP();

    chooseTarget(*this, *me);
    const Ref<Mob> target = me->mobFocus;
    // Waits until the previous attack has finished playing.
    if (!target || me->skillPaint || me->dart || me->arr)
        return;
    if (const Ref<Skill> skill = strongestSkill(*this, *me)) {
        // The double click passes only the target, so the skill must be selected beforehand.
        doSelectSkill(skill, true);
        doDoubleClickToObj(target);
    }
}

} // namespace kav
