#pragma once

#include "client/world/effects/Effect_End.h"

namespace kav {

// Each makes the effect for an order of its own types, not yet set up, and gives null for any other type.

/// Titles, sparks, star lines and rocks.
Ref<Effect_End> makeEventEffect(const EffectOrder& order);
/// The hits, the beam and the destruction arrows.
Ref<Effect_End> makeSkillEffect(const EffectOrder& order);
Ref<Effect_End> makeSealing(const EffectOrder& order);

} // namespace kav
