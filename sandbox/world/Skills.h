#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// Skill templates.
namespace skill {
enum : int {
    PUNCH = 0, ///< Plus twice the race.
    SHOT = 1,  ///< Plus twice the race.
    BLINDING = 6,
    HEALING = 7,
    RECOVERY = 8,
    FLURRY = 9,
    AIR_CHARGE = 10,
    GROUND_CHARGE = 11,
    GIANT_FORM = 13,
    SELF_DESTRUCT = 14,
    ARROW = 15, ///< Plus the race.
    BEAM = 24,
    DESTRUCTION = 25,
    SEALING = 26,
};
}

/// The skills of the three races, their animations and projectiles, and the skill bar.
void installSkills(Server& server);

/// The selected skill of a character that has learnt it; its punch otherwise.
const SkillKind& selectedKind(const Server& server, const Player& player);
/// The level that a character has of its selected skill; of its punch when it has selected none.
const SkillLevel& selectedLevel(const Server& server, const Player& player);
/// A use of the selected skill: a special one grows in proficiency by it, and rises a level at the full measure.
void practise(const Server& server, Player& player);
/// Whether that level's hit is brought by a dart.
bool firesDart(const Server& server, const SkillLevel& level);

} // namespace sandbox
