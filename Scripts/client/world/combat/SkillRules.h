#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

namespace kav {

class Char;
class myReader;
class Skill;
struct EffectCharPaint;
struct SkillPaint;

/// The skill templates that the client treats in a way of their own.
namespace SkillId {
enum : int {
    NONE = -1,
    TRAIDAT_TULSE = 1,
    VORNA_TULSE = 3,
    KELDO_TULSE = 5,
    BLINDING = 6,
    REVIVAL = 7,
    RECOVERY = 8,
    BLOOD_PRICE = 9, ///< Needs more than a tenth of the HP.
    AIR_CHARGE = 10,
    GROUND_CHARGE = 11,
    SUMMON = 12,
    MONKEY_FORM = 13,
    SELF_DESTRUCT = 14,
    SHIELD = 19,
    BLINK_STRIKE = 20,
    CHARM = 21,
    HOLD = 23,
    AWAKENING = 27,
};
} // namespace SkillId

/// What `Service::skill_not_focus` announces. The server relays most of them under the same number.
namespace SkillStatus {
enum : int {
    BLINDING = 0,
    RECOVERY_STARTED = 1,
    RECOVERY_FULL = 2,
    RECOVERY_STOPPED = 3,
    CHARGE_STARTED = 4,
    CHARGE_STOPPED = 5,
    TRANSFORMING = 6,
    SELF_DESTRUCTING = 7,
    RELEASED = 8,
    SHIELDED = 9,
    CHARMING = 10,
    WIND_UP = 20,
    ATTACK = 21,
};
} // namespace SkillStatus

enum Race : int { TRAIDAT, VORNA, KELDO };
enum class Vital { Hp, Mp };

/// `SkillId::NONE` without a selected skill.
int selectedTemplate(const Char& c);
/// Marks the skill on the bar when it is not yet ready.
bool refuseIfCoolingDown(Skill& skill);
/// Null for an id that the game data lacks.
Ref<SkillPaint> findSkillPaint(int id);
/// Ids count from 1. Null for an unknown effect, and for one without frames.
Ref<EffectCharPaint> findCharEffect(int id);
/// The standing steps on the ground, the flying ones in the air.
int stepsFor(const Char& c);
/// Plays a skill where the character is; in the air it hovers meanwhile.
void playHovering(Char& c, Ref<SkillPaint> paint);

bool areFlagsHostile(const Char& a, const Char& b);
/// "+120 HP" above the character.
void showVitalChange(const Char& c, Vital vital, int64_t change);
/// Replaces the own skills by a list of ids.
void readOwnSkills(Char& me, myReader& reader);

} // namespace kav
