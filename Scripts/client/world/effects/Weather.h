#pragma once

#include "client/world/effects/BackgroudEffect.h"

namespace kav {

/// The particles of a type: rain, leaves, snow, stars, the ship, planet dots. Null for a type that has none.
Ref<BackgroudEffect> makeWeather(int type);
/// The sparkles on a water surface at that height.
Ref<BackgroudEffect> makeWater(int y);

} // namespace kav
