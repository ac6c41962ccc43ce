/*
 * Carries out the hunt in small steps, one for each call of Update, with pause_ as the brake
 * between them. A step first serves the items on the ground, and only when there are none does it
 * go on to monsters or players. Hunt makes the choices; the code here moves the character, selects
 * the skill and attacks. A target stays in the character's focus from step to step until it no
 * longer qualifies.
 */
#include "client/Mod/PickMob/PickMobController.h"

#include "client/Mod/PickMob/HuntChoices.h"
#include "client/Mod/PickMob/PickMob.h"
#include "client/Mod/Play.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Res.h"
#include "client/world/character/Char.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/data/Skill.h"
#include "client/world/items/ItemMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

#include <cstdlib>

namespace kav {
namespace {

constexpr int STEP_PAUSE_MS = 100;
constexpr int PICK_PAUSE_MS = 500;
constexpr int ATTACK_REACH = 48;
// Smaller than the attack reach on purpose: 19 off on both axes is about 27 in a straight line,
// still within 48, so a character left where it is can strike.
constexpr int PLACEMENT_SLACK = 19;
/// Ticks between the placements that keep the character up beside a flying monster.
constexpr int HOVER_PERIOD = 50;

Point spawnOf(const Mob& mob) {
    return {mob.xFirst, mob.yFirst};
}

bool isInReach(const Char& me, Point target) {
    return Res::distance(target.x, target.y, me.cx, me.cy) <= ATTACK_REACH;
}

// An offset of 19 is left alone and one of 20 is corrected, so standing at the target causes no
// repeated moves.
void placeNear(const Char& me, Point target) {
    if (std::abs(target.x - me.cx) > PLACEMENT_SLACK || std::abs(target.y - me.cy) > PLACEMENT_SLACK)
        Play::MoveTo(target.x, target.y);
}

// Sets the position directly and reports it, with no slack, unlike placeNear.
void jumpTo(Char& me, Point target) {
    me.cx = target.x;
    me.cy = target.y;
    Service::gI().charMove();
}

void select(const Char& me, const Ref<Skill>& skill) {
    if (skill != me.myskill)
        GameScr::gI().doSelectSkill(skill, true);
}

} // namespace

PickMobController& PickMobController::gI() {
    return perClient<PickMobController>();
}

void PickMobController::Update() {
    if (pause_.IsWaiting() || Play::IsMyCharDie())
        return;
    const auto& settings = PickMob::gI();
    const auto me = Char::myCharz();
    if (GameScr::gI().hpPotion >= 1 && me->cMP <= 0)
        GameScr::gI().doUseHP();

    // While picking is under way it uses up the whole step, so hunting waits until a search finds
    // nothing.
    if (settings.IsAutoPickItems && pickItems())
        return;
    if (!settings.tanSat && !settings.tsPlayer)
        return;
    // A skill that is being charged must not be disturbed by a move or another attack.
    if (me->charge.isCharge)
        rest();
    else if (settings.tanSat)
        huntMobs(*me);
    else
        huntPlayers(*me);
}

// Works in rounds. With three items, the first call collects them, the next three request one
// each, 500 ms apart, and the fifth clears the list so that the following call searches anew.
bool PickMobController::pickItems() {
    const auto& ground = GameScr::gI().vItemMap;
    if (ItemPicks.empty()) {
        IndexItemPick = 0;
        for (const auto& item : ground) {
            if (Hunt::shouldPick(*item))
                ItemPicks.addElement(item);
        }
        return !ItemPicks.empty();
    }

    const auto item = ItemPicks.elementAt(IndexItemPick++);
    // No item at this index means that the round is over.
    if (!item) {
        ItemPicks.removeAllElements();
        rest();
        return true;
    }
    // The item may have vanished since it was collected. The count raised here is what shouldPick
    // checks against its limit.
    if (ground.contains(item)) {
        Service::gI().pickItem(item->itemMapID);
        ++item->countAutoPick;
    }
    pause_.Wait(PICK_PAUSE_MS);
    return true;
}

void PickMobController::huntMobs(Char& me) {
    Ref<Mob> mob = me.mobFocus;
    if (!mob || !Hunt::IsMobTanSat(*mob))
        me.mobFocus = mob = Hunt::GetMobTanSat();

    // Under automatic training with telePem on, the step only keeps the character at the spawn
    // point; without telePem it jumps there and goes on to attack.
    if (PickMob::isAutoTraining()) {
        if (!mob)
            return rest();
        if (PickMob::gI().telePem)
            return placeNear(me, spawnOf(*mob));
        jumpTo(me, spawnOf(*mob));
    }
    if (mob)
        return attackMob(me, mob);

    // Nothing alive is left to hunt, so the character goes to where a suitable monster has its
    // spawn point and waits there.
    const auto awaited = Hunt::GetMobNext();
    if (!awaited)
        return rest();
    me.FocusManualTo(awaited);
    approach(me, spawnOf(*awaited));
}

void PickMobController::attackMob(Char& me, const Ref<Mob>& mob) {
    // No new skill is chosen while skillInfoPaint still returns one. The choice can also be one
    // that lacks mana or is cooling down, hence the second check.
    const auto skill = me.skillInfoPaint() ? nullptr : Hunt::GetSkillAttack2();
    if (!skill || !Hunt::CanUseSkill(*skill))
        return rest();
    // Puts the client's monster on its spawn point, the same place that the reach check and the
    // approach use.
    mob->x = mob->xFirst;
    mob->y = mob->yFirst;
    select(me, skill);
    if (!isInReach(me, spawnOf(*mob)))
        return approach(me, spawnOf(*mob));

    if (GameCanvas::gI().gameTick % HOVER_PERIOD == 0 && mob->getTemplate()->type == Mob::TYPE_BAY)
        Play::MoveTo(mob->xFirst, mob->yFirst + 1);
    if (skill->template_->isAttackSkill()) {
        Play::AttackMob(mob);
        // The selected skill is the one marked as used; the chosen one stands in only when none is
        // selected.
        Play::SetUsedSkill(me.myskill ? *me.myskill : *skill);
    } else if (skill->template_->isUseAlone()) {
        GameScr::gI().fireAt(mob);
    }
    rest();
}

void PickMobController::huntPlayers(Char& me) {
    Ref<Char> target = me.charFocus;
    // The present target is kept while it can be attacked. After a new one is found, telePem ends
    // the step with the placement, and the attack follows in a later one.
    if (!target || !me.isMeCanAttackOtherPlayer(target)) {
        me.charFocus = target = Hunt::GetCharTanSat();
        if (!target)
            return rest();
        if (PickMob::gI().telePem)
            return placeNear(me, target->position());
        jumpTo(me, target->position());
    }
    attackPlayer(me, target);
}

void PickMobController::attackPlayer(Char& me, const Ref<Char>& target) {
    const auto skill = me.skillInfoPaint() ? nullptr : Hunt::GetSkillAttack2();
    if (!skill || !Play::hasCooledDown(*skill))
        return rest();
    select(me, skill);
    if (!isInReach(me, target->position()))
        return approach(me, target->position());
    GameScr::gI().fireAt(target);
    rest();
}

// With telePem there is no rest, so the next Update can attack at once. Walking heads for one
// point at a time and looks again after 100 ms, since the way may lead over high ground first.
void PickMobController::approach(Char& me, Point target) {
    if (PickMob::gI().telePem)
        return placeNear(me, target);
    const Point next = Hunt::nextWalkPoint(target);
    me.walkTo(next.x, next.y);
    rest();
}

void PickMobController::rest() {
    pause_.Wait(STEP_PAUSE_MS);
}

} // namespace kav
