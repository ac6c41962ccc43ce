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

void paintLogo(mGraphics& g, int bottom) {
    const auto& canvas = GameCanvas::gI();
    const Size room{std::min(LARGEST_LOGO.w, canvas.w), std::min(LARGEST_LOGO.h, bottom - 2 * LOGO_MARGIN)};
    Logo::gI().PaintAnimatedLogo(g, canvas.hw, bottom - LOGO_MARGIN - room.h / 2, room);
}

void paintCornerLabel(mGraphics& g, std::string_view line, int y, int margin) {
    mFont::tahoma_7_white.drawStringBorder(g, line, GameCanvas::gI().w - margin, y, mFont::RIGHT, mFont::tahoma_7_grey);
}

} // namespace kav::Backdrop
