/*
 * Measures a strip of frames stacked from the top and draws one of them by its offset in the
 * strip.
 */
#include "client/platform/FrameImage.h"

#include "client/platform/mGraphics.h"
#include "client/world/effects/Effect_End.h"

#include <algorithm>

namespace kav {

FrameImage::FrameImage(Ref<Image> img, int width, int height) : imgFrame(std::move(img)) {
    if (!imgFrame)
        return;
    frameWidth = width;
    frameHeight = height;
    // A strip 100 high with frames of 32 has 3; one shorter than a frame still counts as 1. A
    // height of 0 fails.
    nFrame = std::max(1, checkedDiv(imgFrame->getHeight(), height));
}

FrameImage::FrameImage(int id) : imgFrame(Effect_End::getImage(id)), Id(id) {
    if (!imgFrame)
        return;
    const auto& sheet = Effect_End::arrInfoEff[id];
    frameWidth = sheet.width;
    frameHeight = checkedDiv(sheet.stripHeight, sheet.frames);
    nFrame = sheet.frames;
}

void FrameImage::drawFrame(int idx, int x, int y, int trans, int anchor, mGraphics& g) const {
    // With 4 frames, -1 and 7 both draw frame 3. Without an image this gives -1, but `frameHeight`
    // is 0 then, so the offset stays 0.
    const int frame = idx >= 0 && idx < nFrame ? idx : nFrame - 1;
    g.drawRegion(imgFrame, 0, frame * frameHeight, frameWidth, frameHeight, trans, x, y, anchor);
}

} // namespace kav
