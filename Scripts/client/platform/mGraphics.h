#pragma once

#include "client/platform/Image.h"

#include <optional>
#include <string_view>

namespace engine {
class Font;
class Graphics;
struct LabelStyle;
} // namespace engine

namespace kav {

/// The drawing context of every paint. Arguments are game pixels and colours are 0xRRGGBB. Colour, translation and
/// clip stay in force until they are changed. A null image draws nothing.
class mGraphics {
public:
    struct Shared {
        /// Device pixels per game pixel, 1 to 4; set once, before any image is loaded.
        int zoomLevel = 1;
        /// Counts only while the touch keyboard is shown: see `keyboardShift`.
        int addYWhenOpenKeyBoard = 0;
    };
    static Shared& shared();
    /// `addYWhenOpenKeyBoard`, or 0 while no touch keyboard is shown.
    static int keyboardShift();

    // Anchor bits
    static constexpr int HCENTER = 1;
    static constexpr int VCENTER = 2;
    static constexpr int LEFT = 4;
    static constexpr int RIGHT = 8;
    static constexpr int TOP = 16;
    static constexpr int BOTTOM = 32;
    static constexpr int BASELINE = 64;

    // Transforms of a region
    static constexpr int TRANS_NONE = 0;
    static constexpr int TRANS_MIRROR_ROT180 = 1;
    static constexpr int TRANS_MIRROR = 2;
    static constexpr int TRANS_ROT180 = 3;
    static constexpr int TRANS_MIRROR_ROT270 = 4;
    static constexpr int TRANS_ROT90 = 5;
    static constexpr int TRANS_ROT270 = 6;
    static constexpr int TRANS_MIRROR_ROT90 = 7;

    /// Draws for the current client.
    mGraphics();

    void setColor(int rgb);
    void setColor(int rgb, float alpha);

    /// Adds to the translation.
    void translate(int tx, int ty);
    int getTranslateX() const { return translation_.x / shared_.zoomLevel; }
    int getTranslateY() const { return translation_.y / shared_.zoomLevel; }
    /// Replaces the clip.
    void setClip(int x, int y, int w, int h);
    void setClip(Rect area) { setClip(area.x, area.y, area.w, area.h); }
    /// Undoes the translation and clips to the whole screen.
    void reset();

    void fillRect(int x, int y, int w, int h);
    void fillRect(Rect area) { fillRect(area.x, area.y, area.w, area.h); }
    /// With corners of that radius.
    void fillRect(int x, int y, int w, int h, int border);
    /// Sets the colour, half opaque whatever `alpha` is, and fills.
    void fillRect(int x, int y, int w, int h, int color, int alpha);
    /// The corners stay square.
    void fillRoundRect(int x, int y, int w, int h, int /*arcWidth*/, int /*arcHeight*/) { fillRect(x, y, w, h); }
    /// Sets the colour to half-opaque black and fills.
    void fillTrans(int x, int y, int w, int h);
    /// Covers (w + 1) x (h + 1) pixels.
    void drawRect(int x, int y, int w, int h);
    void drawRect(Rect area) { drawRect(area.x, area.y, area.w, area.h); }
    void drawRoundRect(int x, int y, int w, int h, int /*arcWidth*/, int /*arcHeight*/) { drawRect(x, y, w, h); }
    /// A slanted line is one device pixel thick and always opaque.
    void drawLine(int x1, int y1, int x2, int y2);

    void drawImage(const Ref<Image>& image, int x, int y, int anchor = LEFT | TOP);
    void drawImage(const Ref<Image>& image, float x, float y, int anchor);
    /// The anchor applies before a rotation, which is about the region's centre.
    void drawRegion(const Ref<Image>& image, int x0, int y0, int w0, int h0, int transform, int x, int y, int anchor);
    void drawRegion(const Ref<Image>& image, int x0, int y0, int w0, int h0, int transform, float x, float y,
                    int anchor);
    /// Magnified by the zoom level.
    void drawImageFog(const Ref<Image>& image, int x, int y, int anchor);
    /// Ignores the clip. Any transform but 0 mirrors the image, which then extends leftwards from x.
    void drawImageScale(const Ref<Image>& image, int x, int y, int w, int h, int transform);
    /// Ignores the clip and the translation.
    void drawImageScale(const Ref<Image>& image, int x, int y, int w, int h);

    /// For `mFont`: a label whose top is y and whose aligned edge is x.
    void drawString(std::string_view s, int x, int y, engine::Font& font, const engine::LabelStyle& style);

    static int getImageWidth(const Ref<Image>& image) { return image->getWidth(); }
    static int getImageHeight(const Ref<Image>& image) { return image->getHeight(); }

    /// A copy of the image whose colours have moved `level` (0..1) of the way to `rgb`.
    static Ref<Image> blend(const Ref<Image>& image, float level, int rgb);
    /// Works on the low bytes alone, so the result is a shade of blue.
    static int blendColor(float level, int color, int colorBlend);

private:
    Point toDevice(int x, int y) const;
    Rect toDevice(int x, int y, int w, int h) const;
    Rect deviceClip() const;

    engine::Graphics& graphics_;
    const Shared& shared_;
    uint32_t color_ = 0;
    // In device pixels.
    Point translation_;
    std::optional<Rect> clip_;
    Point translationAtClip_;
};

} // namespace kav
