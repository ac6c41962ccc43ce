#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

namespace kav {

class Char;
class ItemMap;
class Mob;
class Skill;

/// What the hunt picks up, fights and fights with, and where it walks. A monster is always taken at its spawn point.
namespace Hunt {

bool shouldPick(const ItemMap& item);

bool IsMobTanSat(const Mob& mob);
/// The nearest living monster to hunt.
Ref<Mob> GetMobTanSat();
/// The first monster worth waiting for, dead or alive.
Ref<Mob> GetMobNext();
Ref<Char> GetCharTanSat();

bool CanUseSkill(Skill& skill);
/// The usable skill of the bar with the longest cool-down.
Ref<Skill> GetSkillAttack2();

/// The target itself, or high ground that lies in the way.
Point nextWalkPoint(Point target);

} // namespace Hunt

} // namespace kav
