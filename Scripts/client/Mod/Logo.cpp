/*
 * Plays an animated logo from numbered images, scaled to fit a given room. Each paint picks the
 * frame from the clock, loads it if needed and notes the time; `update` releases the frame images
 * once the logo has gone unshown for long enough. The other paint methods only work out a centre
 * and a size and pass them on.
 */
#include "client/Mod/Logo.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Client.h"
#include "client/platform/Image.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"

#include <algorithm>
#include <cmath>

namespace kav {

namespace {

constexpr Size SMALLEST_LOGO{16, 10};

/// Halves go to the even neighbour.
int scaled(int length, float factor) {
    return static_cast<int>(std::lrint(static_cast<float>(length) * factor));
}

Size sizeOf(Logo::Room room) {
    const auto& canvas = GameCanvas::gI();
    // Only the width has a cap. On a canvas 800 wide, a ratio of 0.5 with a cap of 300 gives 300.
    return {std::min(scaled(canvas.w, room.widthRatio), room.maxLogicalWidth), scaled(canvas.h, room.heightRatio)};
}

} // namespace

Logo& Logo::gI() {
    return perClient<Logo>();
}

void Logo::LoadLogoImages() {
    if (std::exchange(isLoaded, true))
        return;
    // Only the numbers are listed here; each image is loaded when its turn first comes.
    for (int i = 0; i < LOGO_FRAME_COUNT; ++i)
        logoAnimFrames.push_back({i});
    logo = GameCanvas::loadImage("/logo/logo1E.png");
    imgBg = GameCanvas::loadImage("/logo/back.png");
}

void Logo::update() {
    if (mSystem::currentTimeMillis() - lastShownMillis < KEEP_UNSHOWN_MS)
        return;
    // The entries stay, so a logo shown again reloads its images one by one.
    for (Frame& frame : logoAnimFrames)
        frame.image = nullptr;
}

Ref<Image> Logo::GetCurrentLogoFrame() {
    LoadLogoImages();
    lastShownMillis = mSystem::currentTimeMillis();
    while (!logoAnimFrames.empty()) {
        // At 10 frames a second and 20 frames, 12345 ms gives step 123 and index 3. The pace
        // therefore does not depend on how often the logo is painted.
        const int index = static_cast<int>(lastShownMillis * LOGO_FPS / 1000 % logoAnimFrames.size());
        Frame& frame = logoAnimFrames[index];
        if (!frame.image)
            frame.image = GameCanvas::LoadImageFromRoot(text::concat("/logo_anim/logo_", frame.number, ".png"));
        if (frame.image)
            return frame.image;
        // A frame that cannot be loaded leaves the list for good and the index is worked out
        // again. The list shrinks on each failure, so the loop ends even when no image exists.
        logoAnimFrames.removeAt(index);
    }
    return nullptr;
}

Rect Logo::AnimatedLogoArea(int cx, int cy, Size maxSize) {
    const Ref<Image> frame = GetCurrentLogoFrame();
    if (!frame || maxSize.w < SMALLEST_LOGO.w || maxSize.h < SMALLEST_LOGO.h)
        return {};
    // The smaller ratio fits both sides and keeps the shape: a 200 by 100 frame in a room of 100
    // by 80 is scaled by 0.5 to 100 by 50.
    const float scale = std::min(static_cast<float>(maxSize.w) / static_cast<float>(frame->w),
                                 static_cast<float>(maxSize.h) / static_cast<float>(frame->h));
    const int w = std::max(1, scaled(frame->w, scale));
    const int h = std::max(1, scaled(frame->h, scale));
    return {cx - w / 2, cy - h / 2, w, h};
}

void Logo::PaintAnimatedLogo(mGraphics& g, int cx, int cy, Size maxSize) {
    if (const Rect area = AnimatedLogoArea(cx, cy, maxSize); !area.empty())
        g.drawImageScale(GetCurrentLogoFrame(), area.x, area.y, area.w, area.h);
}

void Logo::PaintAnimatedLogoCentered(mGraphics& g, int cx, int cy, Room room) {
    PaintAnimatedLogo(g, cx, cy, sizeOf(room));
}

void Logo::PaintAnimatedLogoAbove(mGraphics& g, int cx, int bottomY, int topMargin, Room room) {
    const Size size = sizeOf(room);
    // The room's lower edge lies `topMargin` above `bottomY`. With 200, a margin of 10 and a
    // height of 60, the centre is 160 and the room spans 130 to 190; a flatter logo is centred
    // within it.
    PaintAnimatedLogo(g, cx, bottomY - topMargin - size.h / 2, size);
}

} // namespace kav
