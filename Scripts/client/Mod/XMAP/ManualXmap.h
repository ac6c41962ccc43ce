#pragma once

namespace kav {

/// Takes the left, the centre or the right exit of the current map at once.
namespace ManualXmap {

enum class Side { Left, Right, Center };

void LoadMap(Side side);

} // namespace ManualXmap

} // namespace kav
