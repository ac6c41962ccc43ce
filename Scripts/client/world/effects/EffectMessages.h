#pragma once

namespace kav {

class Controller;

/// The messages about frame animations and background items.
void registerEffectMessages(Controller& controller);

} // namespace kav
