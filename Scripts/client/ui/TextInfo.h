#pragma once

#include "client/platform/mFont.h"

#include <string>
#include <string_view>

namespace kav {

class mGraphics;

/// One clipped line that scrolls when it is too wide. Its users share it: another text starts it afresh.
class TextInfo {
public:
    static TextInfo& gI();

    /// Resets the translation and the clip.
    void paint(mGraphics& g, std::string_view str, int x, int y, int w, int h, mFont font);
    void reset();

private:
    void scroll(int boxWidth);

    std::string laststring;
    int wStr = 0;
    int dx = 0;
    /// Frames of the pause so far.
    int tx = 0;
    /// The text is gliding back in from the right.
    bool isBack = false;
};

} // namespace kav
