#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

#include <string>

namespace kav {

class Char;
class mGraphics;

/// The list of the characters in the zone, at the right edge of the in-game screen.
namespace PlayerList {

void DrawCharList(mGraphics& g);
/// What the list covers with its title: empty while it is not shown.
Rect bounds();
/// What it covers at the least, with one row, however much it gives way to the buttons; empty also where that row
/// would lie on one of them, as the list then waits hidden.
Rect leastBounds();
/// Whose row lies at that point of the screen; null also while the list is not shown.
Ref<Char> characterAt(Point point);

/// 1500 is "1.5k".
std::string FormatHP(int64_t value);

} // namespace PlayerList

} // namespace kav
