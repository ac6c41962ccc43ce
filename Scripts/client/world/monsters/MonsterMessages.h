#pragma once

namespace kav {

class Controller;

/// The messages about monsters and pets.
void registerMonsterMessages(Controller& controller);

} // namespace kav
