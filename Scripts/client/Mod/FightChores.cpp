/*
 * Handles the flag, boss avoidance, boss focus and automatic attacks. Each method first looks at
 * its hub switch and is held back by its own pace, so it can be called far more often than it
 * acts. Focusing and attacking work together through the character's focus: the first sets it, the
 * second strikes whatever is focused, monsters before characters.
 */
#include "client/Mod/Chores.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/Play.h"
#include "client/net/Service.h"
#include "client/platform/Res.h"
#include "client/world/character/Char.h"
#include "client/world/data/Skill.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

#include <cstdlib>

namespace kav {
namespace {

constexpr int FLAG_RANGE = 500;
constexpr int SET_FLAG = 1;
/// Attack skills that have to be charged.
constexpr FixedTable CHARGED_SKILLS{10, 11};

bool FlagInMap(const Char& me) {
    const auto& screen = GameScr::gI();
    // The player's pet is listed under the player's id with the sign reversed.
    const auto pet = screen.findCharInMap(-me.charID);
    return static_cast<bool>(screen.vCharInMap.find([&](const Char& other) {
        const auto isNear = [&](const Char& ours) {
            // A square rather than a circle: someone 500 away on both axes is near, someone 501
            // away on one axis is not.
            return std::abs(other.cx - ours.cx) <= FLAG_RANGE && std::abs(other.cy - ours.cy) <= FLAG_RANGE;
        };
        // Negative ids, such as those of pets, do not count as flagged players.
        return other.cFlag != 0 && other.charID > 0 && (isNear(me) || (pet && isNear(*pet)));
    }));
}

bool isBossToDodge(const Char& c) {
    // Only the plain letters A to Z pass, so a name that begins with an accented capital is not
    // taken for a boss.
    const bool hasCapitalName = !c.cName.empty() && c.cName[0] >= 'A' && c.cName[0] <= 'Z';
    return hasCapitalName && c.cTypePk == Char::PK_TUDO && !c.isMiniPet;
}

bool isBossToFocus(const Char& c) {
    return c.charID < 0 && Play::isBoss(c);
}

bool canAttackNow(const Char& me, Skill& skill) {
    const bool isReady = Play::hasCooledDown(skill);
    const bool isOutOfAction = me.conditions.stone || me.isDie || me.meDead || me.isDeadOrDying();
    return isReady && !isOutOfAction && !Char::shared().isLoadingMap && skill.template_->isAttackSkill() &&
           !CHARGED_SKILLS.contains(skill.template_->id);
}

} // namespace

void Chores::keepFlag() {
    if (!ModFunc::GI().isAutoCo || !flag_.take(500))
        return;
    const auto me = Char::myCharz();
    const bool isFlagNear = FlagInMap(*me);
    // The hostile flag is up while no flagged player is near and comes down when one is. A request
    // goes out only if the present flag is the wrong one of these two; a third flag is left alone.
    if (me->cFlag == (isFlagNear ? Char::FLAG_HOSTILE : 0))
        Service::gI().getFlag(SET_FLAG, isFlagNear ? 0 : Char::FLAG_HOSTILE);
}

void Chores::dodgeBoss() {
    if (!ModFunc::GI().isAutoNeBoss || !dodge_.take(5000) || TileMap::gI().isOfflineMap())
        return;
    const auto& screen = GameScr::gI();
    // The zone count is needed for the draw. Without it this turn only asks for the list, and a
    // later turn changes zone.
    if (screen.zones.empty())
        Service::gI().openUIZone();
    else if (screen.vCharInMap.find(isBossToDodge))
        Service::gI().requestChangeZone(Res::random(0, screen.zones.size()));
}

void Chores::focusBoss() {
    if (!ModFunc::GI().focusBoss || !focus_.take(500))
        return;
    const auto& others = GameScr::gI().vCharInMap;
    const auto me = Char::myCharz();
    const Ref<Char> focus = me->charFocus;
    // A boss that is still listed and not hidden stays in focus, so two bosses on the map do not
    // take it from each other.
    if (focus && isBossToFocus(*focus) && focus->statusMe != Char::A_HIDE && others.contains(focus))
        return;
    if (const auto boss = others.find(isBossToFocus))
        me->FocusManualTo(boss);
}

void Chores::attackFocus() {
    if (!ModFunc::GI().autoAttack)
        return;
    const auto me = Char::myCharz();
    const auto skill = me->myskill;
    // The pace is asked last, so it is not taken while the skill cannot be used.
    if (!skill || !canAttackNow(*me, *skill) || !attack_.take(501))
        return;

    // Only the horizontal distance counts. With a `dx` of 40, a target 79 away is in range and one
    // 80 away is not.
    const auto isInRange = [&](int x) { return std::abs(x - me->cx) < 2 * skill->dx; };
    if (const Ref<Mob> mob = me->mobFocus) {
        // An `x` of 0 counts as unset, and the monster's first position is used instead.
        if (!GameScr::gI().isMeCanAttackMob(mob) || !isInRange(mob->x != 0 ? mob->x : mob->xFirst))
            return;
        Play::AttackMob(mob);
    } else {
        const Ref<Char> other = me->charFocus;
        if (!other || !me->isMeCanAttackOtherPlayer(other) || !isInRange(other->cx))
            return;
        MyVector<Char> targets;
        targets.addElement(other);
        Service::gI().sendPlayerAttack({}, targets, 2);
    }
    // Reached only once an attack has gone out, so a target out of range does not mark the skill
    // as used.
    Play::SetUsedSkill(*skill);
}

} // namespace kav
