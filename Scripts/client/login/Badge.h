#pragma once

#include "client/platform/Types.h"
#include "client/platform/mFont.h"

#include <string_view>

namespace kav {

/// The look of a rounded box with a rim, for the screens that are drawn without pictures.
struct Badge {
    int rim;
    int fill;
    int rimWidth = 1;

    void paint(mGraphics& g, Rect box) const;
    /// With a caption in its middle.
    void paint(mGraphics& g, Rect box, std::string_view caption, mFont font = mFont::tahoma_7b_white) const;
};

} // namespace kav
