/*
 * Answers questions about the visible part of the world from the scroll position of `GameScr` and
 * the size, shift and tick of `GameCanvas`, and looks up the sizes of small images.
 */
#include "client/world/WorldView.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Image.h"
#include "client/platform/SmallImage.h"
#include "client/platform/mGraphics.h"
#include "client/world/screen/GameScr.h"

namespace kav {

Rect worldView() {
    const auto& screen = GameScr::gI();
    const auto& canvas = GameCanvas::gI();
    return {screen.cmx, screen.cmy, canvas.w, canvas.h};
}

bool isColumnInView(int x) {
    const Rect view = worldView();
    return view.x <= x && x <= view.right();
}

int worldShift() {
    return GameCanvas::gI().transY;
}

void clipToWorldView(mGraphics& g) {
    const Rect view = worldView();
    // Widened by the shift at both ends: y 100, height 200 and shift 10 give a clip from 90 to
    // 310.
    g.setClip(view.x, view.y - worldShift(), view.w, view.h + 2 * worldShift());
}

int gameTick() {
    return GameCanvas::gI().gameTick;
}

Size smallImageSize(int id) {
    const auto& icons = SmallImage::gI();
    // An image that is absent or still the empty placeholder has no useful size, so the `smallImg`
    // table answers instead.
    if (const Ref<Small> icon = icons.imgNew.valueOr(id); icon && icon->img && icon->img != icons.imgEmpty)
        return icon->img->size();
    return icons.smallImg.valueOr(id).area.size();
}

} // namespace kav
