#pragma once

namespace kav {

class Controller;

/// The messages about the bosses and Zerath.
void registerBossMessages(Controller& controller);

} // namespace kav
