#pragma once

#include "client/platform/Types.h"

namespace kav {

class mGraphics;

// What the things on a map need to know of the camera and the clock.

/// The part of the map that is on the screen.
Rect worldView();
bool isColumnInView(int x);
/// How far down the background shifts whatever stands on the map.
int worldShift();
/// Ends a clip that was set while painting the map.
void clipToWorldView(mGraphics& g);
int gameTick();
/// Empty until the image has arrived.
Size smallImageSize(int id);

} // namespace kav
