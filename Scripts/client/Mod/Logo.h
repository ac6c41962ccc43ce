#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

namespace kav {

class Image;
class mGraphics;

/// The game's logo and the start screen's picture.
class Logo {
public:
    static Logo& gI();

    static constexpr int LOGO_FRAME_COUNT = 30;
    static constexpr int LOGO_FPS = 15;
    /// How long the frames outlast the logo's last showing. A whole loop of them takes 15 MB, and in the game the logo
    /// shows only while a map loads.
    static constexpr int64_t KEEP_UNSHOWN_MS = 3000;

    /// The room that the logo may take: shares of the screen, and a width in game pixels that it never exceeds.
    struct Room {
        float widthRatio;
        float heightRatio;
        int maxLogicalWidth;
    };

    Ref<Image> logo; ///< Still.
    Ref<Image> imgBg;

    void LoadLogoImages();
    /// Lets the frames go once the logo has not been shown for a while; they load again when it is.
    void update();
    /// Null when no frame could be loaded.
    Ref<Image> GetCurrentLogoFrame();
    bool HasAnimatedLogo() { return bool(GetCurrentLogoFrame()); }

    /// As large as fits, centred on (cx, cy).
    void PaintAnimatedLogo(mGraphics& g, int cx, int cy, Size maxSize);
    /// Where the current frame is painted: fitted to the size, centred on the point. Empty when nothing is.
    Rect AnimatedLogoArea(int cx, int cy, Size maxSize);
    void PaintAnimatedLogoCentered(mGraphics& g, int cx, int cy, Room room);
    /// The room ends `topMargin` above `bottomY`.
    void PaintAnimatedLogoAbove(mGraphics& g, int cx, int bottomY, int topMargin, Room room);

private:
    /// Decoded when it is first shown, so that the start does not wait for all of them. A missing one leaves the loop.
    struct Frame {
        int number;
        Ref<Image> image = nullptr;
    };

    bool isLoaded = false;
    Table<Frame> logoAnimFrames;
    int64_t lastShownMillis = 0;
};

} // namespace kav
