#pragma once

#include "client/platform/Types.h"

namespace kav {

/// The screen's size in device pixels, as it was when the client started.
class ScaleGUI {
public:
    static ScaleGUI& gI();

    int WIDTH = 0;
    int HEIGHT = 0;

    void initScaleGUI();
};

/// Chooses the zoom level, and gives the screen's size in game pixels.
class MotherCanvas {
public:
    /// Sets the client's zoom level for a screen of that many device pixels.
    static void checkZoomLevel(int w, int h);

    // The remainder of the division by the zoom level is added whole.
    static int getWidthz();
    static int getHeightz();
};

} // namespace kav
