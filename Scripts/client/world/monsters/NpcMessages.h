#pragma once

namespace kav {

class Controller;

/// The messages about NPCs and the magic tree.
void registerNpcMessages(Controller& controller);

} // namespace kav
