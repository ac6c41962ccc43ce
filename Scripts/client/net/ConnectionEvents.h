#pragma once

namespace kav {

/// The screen manager's reaction to what the two sessions have reported since its last update: opened, then lost,
/// then failed.
void reactToConnectionEvents();

} // namespace kav
