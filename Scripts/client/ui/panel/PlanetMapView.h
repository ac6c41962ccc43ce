#pragma once

namespace kav {

class mGraphics;
class Panel;

/// Turns the panel to the planet map, where the current map has one.
void openPlanetMap(Panel& panel);
/// The planet, the map, and where the task is.
void paintMapHeader(mGraphics& g, const Panel& panel);

} // namespace kav
