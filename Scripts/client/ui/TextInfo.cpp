/*
 * Paints a line of text centred if it fits, and otherwise moves it on by one step per paint, so
 * its speed follows the frame rate. A change of text or of measured width starts the cycle again.
 */
#include "client/ui/TextInfo.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/mGraphics.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int PAUSE_FRAMES = 50;

} // namespace

TextInfo& TextInfo::gI() {
    return perClient<TextInfo>();
}

void TextInfo::reset() {
    dx = 0;
    tx = 0;
    isBack = false;
}

void TextInfo::paint(mGraphics& g, std::string_view str, int x, int y, int w, int h, mFont font) {
    if (const int width = font.getWidth(str); width != wStr || str != laststring) {
        laststring = str;
        wStr = width;
        reset();
    }
    g.setClip(x, y, w, h);
    if (wStr > w) {
        font.drawString(g, str, x - dx, y, mFont::LEFT);
        scroll(w);
    } else {
        font.drawString(g, str, x + w / 2, y, mFont::CENTER);
    }
    GameCanvas::gI().resetTrans(g);
}

void TextInfo::scroll(int boxWidth) {
    if (isBack) {
        // With a box 100 wide the glide starts at -70 and goes through -55 and -33 to 0, then the
        // text rests for a pause.
        dx = dx < 0 ? std::min(0, dx + (dx + boxWidth) / 2) : 0;
        if (dx == 0 && ++tx == PAUSE_FRAMES)
            reset();
    } else if (++tx > PAUSE_FRAMES && ++dx >= wStr) {
        dx = 30 - boxWidth;
        tx = 0;
        isBack = true;
    }
}

} // namespace kav
