#pragma once

#include "client/platform/Types.h"

// The pieces of `Char::update`, each defined in the source of its topic.
namespace kav {

class Char;

// CharStates.cpp
/// One step of the character's motion state.
void updateState(Char& c);
/// The rise out of the bottom of the map.
void updateRise(Char& c);
void endRise(Char& c);
/// Being moved ends a freeze and a recovery.
void breakStillness(Char& c);
/// The bobbing of a character that stays in the air.
void wobble(Char& c);
bool hitsCeiling(const Char& c);
/// A wall right before a runner.
bool isWallAhead(const Char& c);
void raiseDustOnBothSides(const Char& c);
/// The same, with the puff of a landing under the feet.
void raiseLandingDust(const Char& c);

// CharDeath.cpp
void updateCharDeadFly(Char& c);
void updateResetPoint(Char& c);

// CharMovement.cpp
/// Asks for the next map if the own character is in an exit, and tells whether it did.
bool takeExit(const Char& me);
void updateWalk(Char& me);
void replayMoves(Char& other);
void applyPlacement(Char& c);
void updateFastMove(Char& c);

// Conditions.cpp
/// The clocks and the effects that show a condition.
void UpdateSkill(Char& c);
void updateTitle(Char& c);
void updateFusion(Char& c);
/// Stone, a freeze and the wait for the monkey form; tells whether one of them takes this step.
bool updateStandstill(Char& c);
/// Holds, blindness and sleep; tells whether one of them takes this step.
bool updateRestraint(Char& c);
void updateBuffs(Char& c);

// combat/
void soundUpdate(const Char& c);
/// The hit effects and the task marker.
void updateEffect(Char& c);
/// Lets an announced killing hit land once nothing can bring it any more.
void settleKillingHit(Char& c);

/// True on every n-th tick of the game.
bool every(int ticks);
/// True, and `since` renewed, once a second has passed.
bool secondPassed(int64_t& since);

} // namespace kav
