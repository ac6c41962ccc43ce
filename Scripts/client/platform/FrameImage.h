#pragma once

#include "client/platform/Image.h"

namespace kav {

class mGraphics;

/// A vertical strip of equal frames. Without an image its sizes are 0 and it draws nothing.
class FrameImage {
public:
    FrameImage(Ref<Image> img, int width, int height);
    /// The sheet of a skill's finishing effect.
    explicit FrameImage(int id);

    /// A frame outside the strip is drawn as its last.
    void drawFrame(int idx, int x, int y, int trans, int anchor, mGraphics& g) const;

    Ref<Image> imgFrame;
    int frameWidth = 0;
    int frameHeight = 0;
    int nFrame = 0;
    /// -1 when built from an image.
    int Id = -1;
};

} // namespace kav
