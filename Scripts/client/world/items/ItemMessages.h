#pragma once

namespace kav {

class Controller;

/// The messages about possessions, ground items and countdowns.
void registerItemMessages(Controller& controller);

} // namespace kav
