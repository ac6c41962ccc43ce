#include "client/login/Badge.h"

#include "client/platform/mGraphics.h"

namespace kav {

namespace {

constexpr int INNER_RADIUS = 4;

} // namespace

void Badge::paint(mGraphics& g, Rect box) const {
    const Rect inner = box.grown(-rimWidth);
    g.setColor(rim);
    g.fillRect(box.x, box.y, box.w, box.h, INNER_RADIUS + rimWidth);
    g.setColor(fill);
    g.fillRect(inner.x, inner.y, inner.w, inner.h, INNER_RADIUS);
}

void Badge::paint(mGraphics& g, Rect box, std::string_view caption, mFont font) const {
    paint(g, box);
    // A text sits one pixel left of where it is put.
    font.drawString(g, caption, box.center().x + 1, box.y + (box.h - font.getHeight()) / 2, mFont::CENTER);
}

} // namespace kav
