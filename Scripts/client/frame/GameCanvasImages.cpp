/*
 * Finds images in the folder of the current zoom level and, failing that, shrinks the one drawn
 * for the largest zoom. Paths are completed with the resource root and lose their ".png" before
 * the lookup. A null result means that neither version was found.
 */
#include "client/frame/GameCanvas.h"

#include "client/frame/Main.h"
#include "client/platform/Image.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int LARGEST_ZOOM = 4;
/// Figures stand on their position, so one just below the view still shows.
constexpr int VIEW_MARGIN_BELOW = 30;

Ref<Image> loadAtZoom(int zoom, std::string_view path) {
    return GameCanvas::LoadImageFromRoot(text::concat("/x", zoom, path));
}

Ref<Image> loadImageResize(std::string_view path, int zoom) {
    const Ref<Image> large = loadAtZoom(LARGEST_ZOOM, path);
    if (!large || zoom == LARGEST_ZOOM)
        return large;
    // Divides before multiplying, which rounds down to whole base pixels: a width of 50 at zoom 2
    // becomes 2 * 12 = 24, not 25.
    return large->resized({zoom * (large->w / LARGEST_ZOOM), zoom * (large->h / LARGEST_ZOOM)});
}

} // namespace

Ref<Image> GameCanvas::loadImage(std::string_view path) {
    const int zoom = mGraphics::shared().zoomLevel;
    const Ref<Image> image = loadAtZoom(zoom, path);
    return image ? image : loadImageResize(path, zoom);
}

Ref<Image> GameCanvas::LoadImageFromRoot(std::string_view path) {
    return Image::find(cutPng(text::concat(Main::res, path)));
}

Ref<Image> GameCanvas::loadEffect(std::string_view path) {
    // Effects are not resized: an image from folder 2 or 4 is returned at its own size.
    for (const int zoom : {mGraphics::shared().zoomLevel, 2, LARGEST_ZOOM}) {
        if (Ref<Image> image = loadAtZoom(zoom, text::concat("/inven", path)))
            return image;
    }
    return nullptr;
}

std::string GameCanvas::cutPng(std::string_view path) {
    // Removes ".png" wherever it occurs, not just at the end.
    return text::replace(path, ".png", "");
}

bool GameCanvas::isPaint(int x, int y) {
    const auto& game = GameScr::gI();
    return Rect{game.cmx, game.cmy, game.gW, game.gH + VIEW_MARGIN_BELOW}.contains({x, y});
}

bool GameCanvas::isHDVersion() {
    return mGraphics::shared().zoomLevel > 1;
}

} // namespace kav
