#include "client/login/Backdrop.h"

#include "client/Mod/Logo.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Image.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/world/map/MapBackground.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>

namespace kav::Backdrop {

namespace {

constexpr Point CAMERA_START{100, 200};
constexpr int SCREENS_PER_LOOP = 3;
constexpr Size LARGEST_LOGO{200, 100};
constexpr int LOGO_MARGIN = 4;

} // namespace

void resetCamera() {
    auto& game = GameScr::gI();
    game.loadCamera(true, -1, -1);
    game.cmx = CAMERA_START.x;
    game.cmy = CAMERA_START.y;
}

void load(int type) {
    MapBackground::gI().loadBG(type);
}

void scroll() {
    auto& game = GameScr::gI();
    if (++game.cmx > SCREENS_PER_LOOP * GameCanvas::gI().w + CAMERA_START.x)
        game.cmx = CAMERA_START.x;
}

void paintScenery(mGraphics& g) {
    MapBackground::gI().paintBGGameScr(g);
    GameCanvas::gI().resetTrans(g);
}

void paintPicture(mGraphics& g) {
    Ref<Image>& picture = Logo::gI().imgBg;
    if (!picture) {
        paintScenery(g);
        return;
    }
    const auto& canvas = GameCanvas::gI();
    const int w = std::max(canvas.w, canvas.h * picture->w / picture->h);
    const int h = std::max(canvas.h, canvas.w * picture->h / picture->w);
    // Drawing would magnify it unfiltered, so a picture that is too small is resampled once.
    if (const int zoom = mGraphics::shared().zoomLevel; picture->w < canvas.w * zoom || picture->h < canvas.h * zoom)
        picture = picture->resized({w * zoom, h * zoom});
    g.drawImageScale(picture, (canvas.w - w) / 2, (canvas.h - h) / 2, w, h);
}

Rect logoArea(int bottom, Rect clearOf) {
    const auto& canvas = GameCanvas::gI();
    Logo& logo = Logo::gI();
    const auto fittedFrom = [&](int top) {
        const Size room{std::min(LARGEST_LOGO.w, canvas.w), std::min(LARGEST_LOGO.h, bottom - top - 2 * LOGO_MARGIN)};
        return logo.AnimatedLogoArea(canvas.hw, bottom - LOGO_MARGIN - room.h / 2, room);
    };
    const Rect area = fittedFrom(0);
    if (!area.overlaps(clearOf))
        return area;
    // On a short screen the logo reaches the top, where a label stands beside it: the logo comes down below the
    // label while it keeps most of its size, and else stands aside, left of it.
    if (const Rect below = fittedFrom(clearOf.bottom()); below.h * 3 >= area.h * 2)
        return below;
    return area.moved({std::max(-area.x, clearOf.x - LOGO_MARGIN - area.right()), 0});
}

void paintLogo(mGraphics& g, int bottom, Rect clearOf) {
    const Rect area = logoArea(bottom, clearOf);
    if (!area.empty())
        Logo::gI().PaintAnimatedLogo(g, area.center().x, area.y + area.h / 2, area.size());
}

Rect cornerLabel(std::string_view line, int y, int margin) {
    const mFont font = mFont::tahoma_7_white;
    const int width = font.getWidth(line);
    return {GameCanvas::gI().w - margin - width, y, width, font.getHeight()};
}

void paintCornerLabel(mGraphics& g, std::string_view line, int y, int margin) {
    mFont::tahoma_7_white.drawStringBorder(g, line, GameCanvas::gI().w - margin, y, mFont::RIGHT, mFont::tahoma_7_grey);
}

} // namespace kav::Backdrop
