#pragma once

#include "client/platform/Types.h"

#include <string_view>

namespace kav {

class mGraphics;

/// The scenery behind the screens before the game: a map background that drifts by, or the start screen's picture.
namespace Backdrop {

void resetCamera();
/// Loads a map background, by its type.
void load(int type);
/// One tick's drift.
void scroll();

void paintScenery(mGraphics& g);
/// The picture, covering the screen; the scenery when there is none.
void paintPicture(mGraphics& g);
/// Where the logo is painted, in the room between the screen's top and `bottom`, clear of `clearOf`.
Rect logoArea(int bottom, Rect clearOf = {});
void paintLogo(mGraphics& g, int bottom, Rect clearOf = {});
/// A line at the screen's right edge that is readable on any scenery, and the place it takes.
void paintCornerLabel(mGraphics& g, std::string_view line, int y, int margin = 2);
Rect cornerLabel(std::string_view line, int y, int margin = 2);

} // namespace Backdrop

} // namespace kav
