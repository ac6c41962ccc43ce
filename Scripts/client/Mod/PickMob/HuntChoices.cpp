/*
 * Makes the choices of the hunt without acting on them: which items to pick up, which monster or
 * player to go for, which skill to use and where to walk next. The answers come from the PickMob
 * settings, the character and the lists of the game screen, and nothing is remembered between
 * calls. Monsters are measured from their spawn points, not from where they stand.
 */
#include "client/Mod/PickMob/HuntChoices.h"

#include "client/Mod/PickMob/PickMob.h"
#include "client/Mod/Play.h"
#include "client/world/character/Char.h"
#include "client/world/data/ItemTemplate.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/data/Skill.h"
#include "client/world/items/ItemMap.h"
#include "client/world/map/TileMap.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"

#include <cstdlib>

namespace kav {
namespace {

constexpr int TimesAutoPickItemMax = 20;
constexpr int PICK_REACH = 99;
constexpr FixedTable IdItemBlocks{225, 353, 354, 355, 356, 357, 358, 359, 360, 362};
constexpr int STRONG_MOB_HP = 3000;

/// Skills that charge or hold, and would stall the hunt.
constexpr FixedTable SKIPPED_SKILLS{10, 11, 14, 23};
/// The first of each pair is the improved form of the second.
constexpr FixedTable<std::pair<int, int>, 2> SKILL_UPGRADES{{{9, 0}, {17, 2}}};

bool FilterMobTanSat(const Mob& mob) {
    return !mob.isMobMe && PickMob::gI().hunts(mob.templateId);
}

// Automatic training overrides the wish to avoid strong monsters.
bool isAvoided(const Mob& mob) {
    return mob.levelBoss != 0 && PickMob::gI().neSieuQuai && !PickMob::isAutoTraining();
}

// With 2000 full mana and a manaUse of 10, a percentage skill costs 200. One that takes all mana
// needs just 1 point to be usable.
int64_t GetManaUseSkill(const Skill& skill) {
    switch (skill.template_->manaUseType) {
    case SkillTemplate::MANA_ALL:
        return 1;
    case SkillTemplate::MANA_PERCENT:
        return Char::myCharz()->cMPFull * skill.manaUse / 100;
    default:
        return skill.manaUse;
    }
}

// Anything beats an empty choice, even a skill that cannot be used now. After that a usable skill
// replaces an unusable one, and between two usable ones the upgrade pair or the longer cool-down
// wins; equal cool-downs keep the earlier skill.
bool IsSkillBetter(Skill& a, const Ref<Skill>& b) {
    if (!b)
        return true;
    if (!Hunt::CanUseSkill(a))
        return false;
    return !Hunt::CanUseSkill(*b) || SKILL_UPGRADES.contains({a.template_->id, b->template_->id}) ||
           b->coolDown < a.coolDown;
}

/// The surface of a column that is nearest to the character's height; -1 for none.
int GetYsd(int x) {
    const auto& map = TileMap::gI();
    const int ownY = Char::myCharz()->cy;
    int nearest = -1;
    for (int y = TileMap::size; y < map.pxh; y += TileMap::size) {
        // The strict comparison keeps the upper of two surfaces that are equally far away.
        if (map.tileTypeAt(x, y, TileMap::T_TOP) && (nearest < 0 || std::abs(y - ownY) < std::abs(nearest - ownY)))
            nearest = y;
    }
    return nearest;
}

/// The highest such surface between the two columns, looked for from the far one.
Point GetPointYsdMax(int xFrom, int xTo) {
    // Starting at the map's full height means that an empty stretch never counts as high ground.
    Point highest{-1, TileMap::gI().pxh};
    const int direction = xFrom > xTo ? 1 : -1;
    // From 300 to 100 the direction is 1, and x climbs from 100 while it is below 300, so the
    // character's own column is left out.
    for (int x = xTo; (xFrom - x) * direction > 0; x += direction * TileMap::size) {
        if (const int y = GetYsd(x); y < highest.y)
            highest = {x, y};
    }
    return highest;
}

} // namespace

bool Hunt::shouldPick(const ItemMap& item) {
    const auto& settings = PickMob::gI();
    const auto me = Char::myCharz();
    const bool isOthers = item.playerId != ItemMap::NO_OWNER && item.playerId != me->charID;
    // An item is still tried at a count of 20 and given up at 21, which stops endless requests for
    // one that cannot be had.
    if ((isOthers && !settings.IsPickItemsAll) || item.countAutoPick > TimesAutoPickItemMax ||
        IdItemBlocks.contains(item.template_->id))
        return false;
    // The reach is a square: 99 away on both axes is near, 100 on either is not. Hunting monsters
    // lifts this limit.
    const bool isNear = std::abs(item.xEnd - me->cx) <= PICK_REACH && std::abs(item.yEnd - me->cy) <= PICK_REACH;
    return isNear || settings.IsPickItemsDis || settings.tanSat || PickMob::isAutoTraining();
}

bool Hunt::IsMobTanSat(const Mob& mob) {
    return mob.status >= Mob::MA_STANDWAIT && mob.hp >= 1 && !isAvoided(mob) && FilterMobTanSat(mob);
}

Ref<Mob> Hunt::GetMobTanSat() {
    const Point here = Char::myCharz()->position();
    Ref<Mob> nearest;
    int64_t least = INT64_MAX;
    for (const auto& mob : GameScr::gI().vMob) {
        const int64_t dx = mob->xFirst - here.x;
        const int64_t dy = mob->yFirst - here.y;
        // Squared distances are enough for comparing, so no root is taken: offsets of 30 and 40
        // give 2500.
        if (dx * dx + dy * dy < least && IsMobTanSat(*mob)) {
            least = dx * dx + dy * dy;
            nearest = mob;
        }
    }
    return nearest;
}

// Status and health are not looked at, so a dead monster qualifies. One to be avoided is passed
// over only if its template has 3000 HP or more.
Ref<Mob> Hunt::GetMobNext() {
    return GameScr::gI().vMob.find([](const Mob& mob) {
        return FilterMobTanSat(mob) && !(isAvoided(mob) && mob.getTemplate()->hp >= STRONG_MOB_HP);
    });
}

// Takes the last attackable player in the list, not the nearest.
Ref<Char> Hunt::GetCharTanSat() {
    Ref<Char> last;
    for (const auto& other : GameScr::gI().vCharInMap) {
        if (Char::myCharz()->isMeCanAttackOtherPlayer(other))
            last = other;
    }
    return last;
}

bool Hunt::CanUseSkill(Skill& skill) {
    return Play::hasCooledDown(skill) && Char::myCharz()->cMP >= GetManaUseSkill(skill);
}

// The result can be null, or a skill that is not usable when no candidate is, so the caller has to
// check it again.
Ref<Skill> Hunt::GetSkillAttack2() {
    const auto& screen = GameScr::gI();
    Ref<Skill> best;
    for (const auto& skill : screen.shownSkills()) {
        if (!skill)
            continue;
        const SkillTemplate& kind = *skill->template_;
        const bool isSkipped = SKIPPED_SKILLS.contains(kind.id) || kind.isBuffToPlayer() || kind.isSkillSpec();
        if (!isSkipped && IsSkillBetter(*skill, best))
            best = skill;
    }
    return best;
}

Point Hunt::nextWalkPoint(Point target) {
    if (!PickMob::gI().vuotDiaHinh)
        return target;
    const auto me = Char::myCharz();
    const Point highest = GetPointYsdMax(me->cx, target.x);
    const bool isOnFoot = me->statusMe == Char::A_STAND || me->statusMe == Char::A_RUN;
    // A smaller y is higher up. With the target at 300 and a ridge at 200, a character at 250
    // heads for the ridge, while one on foot at 180 is already above it and goes straight to the
    // target.
    return highest.y >= target.y || (highest.y >= me->cy && isOnFoot) ? target : highest;
}

} // namespace kav
