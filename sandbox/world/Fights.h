#pragma once

#include "sandbox/Server.h"

namespace sandbox {

/// A skill that reaches everybody around a point.
struct AreaSkill {
    Player& user;
    Point centre;
    int range = 0;
    int damage = 0;
    /// Whoever keeps monsters adds the indexes of those in range.
    Table<int> monsters;

    bool reaches(Point at) const { return Rect{centre.x, centre.y, 0, 0}.grown(range).contains(at); }
};

/// Attacks between players, the skills without a target, and the chat words "pk [mode]" and "finisher [24-26]".
void installFights(Server& server);

/// Heard when such a skill takes effect; one without damage only asks who is in range.
Event<AreaSkill&>& areaSkillUsed(Server& server);

/// What a blow of this strength takes from a character: its armour stops a share of it, never the whole blow.
int blowAgainst(const Player& victim, int strength);

} // namespace sandbox
