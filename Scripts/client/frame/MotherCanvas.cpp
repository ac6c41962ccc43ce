/*
 * Derives the zoom level from the screen's area and converts the recorded device size into game
 * pixels. initScaleGUI() and checkZoomLevel() must both have run before getWidthz() or
 * getHeightz() gives a usable size.
 */
#include "client/frame/MotherCanvas.h"

#include "client/frame/Main.h"
#include "client/platform/Client.h"
#include "client/platform/Cout.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "engine/Engine.h"

namespace kav {

namespace {

constexpr int64_t FULL_HD_AREA = 1920 * 1080;

// On a PC a 1024 x 600 window has 614400 pixels, above 480000, and gets level 2; 720 x 320 gets
// level 1.
int zoomLevelFor(int64_t area) {
    if (Main::isWindowsPhone)
        return area >= FULL_HD_AREA ? 4 : area > 800 * 480 ? 3 : 2;
    if (Main::gI().isPC)
        return area >= 800 * 600 ? 2 : 1;
    if (Main::isIpod)
        return 2;
    return area >= FULL_HD_AREA ? 4 : area >= 960 * 720 ? 3 : area > 480 * 320 ? 2 : 1;
}

// For example, 1083 device pixels at zoom 4 give 270 + 3 = 273.
int inGamePixels(int devicePixels) {
    const int zoom = mGraphics::shared().zoomLevel;
    return devicePixels / zoom + devicePixels % zoom;
}

} // namespace

ScaleGUI& ScaleGUI::gI() {
    return perClient<ScaleGUI>();
}

void ScaleGUI::initScaleGUI() {
    const Size screen = Client::current().engine().screenSize();
    Cout::println(text::concat("Init Scale GUI: Screen.w=", screen.w, " Screen.h=", screen.h));
    WIDTH = screen.w;
    HEIGHT = screen.h;
}

void MotherCanvas::checkZoomLevel(int w, int h) {
    mGraphics::shared().zoomLevel = zoomLevelFor(int64_t{w} * h);
}

int MotherCanvas::getWidthz() {
    return inGamePixels(ScaleGUI::gI().WIDTH);
}

int MotherCanvas::getHeightz() {
    return inGamePixels(ScaleGUI::gI().HEIGHT);
}

} // namespace kav
