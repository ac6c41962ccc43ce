/*
 * Turns drawing calls in game pixels into engine calls in device pixels. toDevice multiplies by
 * the client's zoom and adds the running translation, and deviceClip supplies the clip for nearly
 * every call. The colour, translation and clip stay in force until changed, so the order of calls
 * matters: a clip remembers the translation it was set under. Images are placed by an anchor that
 * picks the point of the image lying on the given position. The blend functions at the end work on
 * colours alone and ignore this state.
 */
#include "client/platform/mGraphics.h"

#include "client/platform/Client.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Graphics.h"

#include <algorithm>
#include <cmath>

namespace kav {
namespace {

using engine::colorOf;
using engine::Orientation;
using Turn = Orientation::Turn;

constexpr float HALF_OPAQUE = 0.5F;

/// By transform.
constexpr FixedTable<Orientation, 8> ORIENTATIONS{{
    {},
    {.mirrorY = true},
    {.mirrorX = true},
    {.mirrorX = true, .mirrorY = true},
    {.mirrorX = true, .turn = Turn::ThreeQuarters},
    {.turn = Turn::Quarter},
    {.turn = Turn::ThreeQuarters},
    {.mirrorY = true, .turn = Turn::ThreeQuarters},
}};

// A transform outside the table draws the image unturned.
Orientation orientationOf(int transform) {
    return ORIENTATIONS.has(transform) ? ORIENTATIONS[transform] : Orientation{};
}

/// From the anchor to the top left corner, in half pixels.
Point doubledAnchorOffset(Size size, int anchor) {
    // Working in halves keeps the odd pixel: a centred length of 5 gives -5 and an edge-aligned
    // one -10, to be halved by the caller.
    const auto offset = [](int length, bool centred, bool atFarEdge) { return -length * (centred + 2 * atFarEdge); };
    return {offset(size.w, anchor & mGraphics::HCENTER, anchor & mGraphics::RIGHT),
            offset(size.h, anchor & mGraphics::VCENTER, anchor & mGraphics::BOTTOM)};
}

Point anchored(Point at, Size size, int anchor) {
    const Point offset = doubledAnchorOffset(size, anchor);
    // Integer division rounds towards zero, so a centred width of 5 moves 2 pixels left. The float
    // form of drawRegion keeps the 2.5 instead.
    return {at.x + offset.x / 2, at.y + offset.y / 2};
}

/// Truncated and limited; what is not a number gives the lower limit.
int limited(double value, int low, int high) {
    // A comparison with NaN is false, which leads to the lower limit. The upper limit is applied
    // before the cast, as casting a double that does not fit an int is undefined.
    return value > low ? static_cast<int>(std::min<double>(value, high)) : low;
}

int toByte(double value) {
    return limited(value, 0, 255);
}

/// The first pixel whose centre lies at or beyond a fractional edge.
int firstPixelFrom(double edge) {
    // Pixel 2 has its centre at 2.5, so an edge at 2.5 gives 2 and one at 2.6 gives 3.
    return limited(std::ceil(edge - 0.5), INT32_MIN, INT32_MAX);
}

} // namespace

mGraphics::Shared& mGraphics::shared() {
    return perClient<Shared>();
}

int mGraphics::keyboardShift() {
    return Client::current().engine().input().touchKeyboard() ? shared().addYWhenOpenKeyBoard : 0;
}

// Binds to the client that is current at construction; later calls keep drawing to that client's
// graphics.
mGraphics::mGraphics() : graphics_(Client::current().engine().graphics()), shared_(shared()) {}

void mGraphics::setColor(int rgb) {
    color_ = colorOf(rgb);
}

void mGraphics::setColor(int rgb, float alpha) {
    // An alpha of 0.5 gives 128, and 1.0 gives 256, which toByte holds to 255.
    color_ = colorOf(rgb, toByte(256 * alpha));
}

void mGraphics::translate(int tx, int ty) {
    // toDevice already adds the old translation, so calls accumulate: translate(10, 0) twice at
    // zoom 2 ends at 40 device pixels. Only reset clears it.
    translation_ = toDevice(tx, ty);
}

void mGraphics::setClip(int x, int y, int w, int h) {
    const int zoom = shared_.zoomLevel;
    // Stored in device pixels without the translation, which is kept beside it for deviceClip to
    // apply.
    clip_ = Rect{x * zoom, y * zoom, w * zoom, h * zoom};
    translationAtClip_ = translation_;
}

void mGraphics::reset() {
    translation_ = {};
    clip_ = graphics_.screen();
    translationAtClip_ = {};
}

Point mGraphics::toDevice(int x, int y) const {
    return Point{x, y} * shared_.zoomLevel + translation_;
}

Rect mGraphics::toDevice(int x, int y, int w, int h) const {
    const Point at = toDevice(x, y);
    return {at.x, at.y, w * shared_.zoomLevel, h * shared_.zoomLevel};
}

Rect mGraphics::deviceClip() const {
    // Until a clip is set, the whole screen counts as the clip.
    if (!clip_)
        return graphics_.screen();
    // Screens rely on this: while the translation is zero, the one in force at `setClip` does not count either.
    return translation_ == Point{} ? *clip_ : clip_->moved(translationAtClip_);
}

void mGraphics::fillRect(int x, int y, int w, int h) {
    graphics_.fillRect(toDevice(x, y, w, h), color_, deviceClip());
}

void mGraphics::fillRect(int x, int y, int w, int h, int border) {
    graphics_.fillRoundedRect(toDevice(x, y, w, h), border * shared_.zoomLevel, color_, deviceClip());
}

void mGraphics::fillRect(int x, int y, int w, int h, int color, int /*alpha*/) {
    // This colour stays set afterwards, so later fills use it too.
    setColor(color, HALF_OPAQUE);
    fillRect(x, y, w, h);
}

void mGraphics::fillTrans(int x, int y, int w, int h) {
    setColor(0x000000, HALF_OPAQUE);
    fillRect(x, y, w, h);
}

void mGraphics::drawRect(int x, int y, int w, int h) {
    // The frame covers w + 1 by h + 1 pixels, as the right and bottom edges lie at x + w and y +
    // h. A width of 10 and height of 4 span 11 by 5.
    fillRect(x, y, w, 1);
    fillRect(x, y, 1, h);
    fillRect(x + w, y, 1, h + 1);
    fillRect(x, y + h, w + 1, 1);
}

void mGraphics::drawLine(int x1, int y1, int x2, int y2) {
    // Straight lines are filled as bars one game pixel thick and leave out the far end: from x 2
    // to 5 they cover 2, 3 and 4. Equal end points draw nothing.
    if (y1 == y2)
        fillRect(std::min(x1, x2), y1, std::max(x1, x2) - std::min(x1, x2), 1);
    else if (x1 == x2)
        fillRect(x1, std::min(y1, y2), 1, std::max(y1, y2) - std::min(y1, y2));
    else
        graphics_.drawLine(toDevice(x1, y1), toDevice(x2, y2), colorOf(engine::rgbOf(color_)), deviceClip());
}

void mGraphics::drawImage(const Ref<Image>& image, int x, int y, int anchor) {
    if (image)
        drawRegion(image, 0, 0, image->getWidth(), image->getHeight(), TRANS_NONE, x, y, anchor);
}

void mGraphics::drawImage(const Ref<Image>& image, float x, float y, int anchor) {
    if (image)
        drawRegion(image, 0, 0, image->getWidth(), image->getHeight(), TRANS_NONE, x, y, anchor);
}

void mGraphics::drawRegion(const Ref<Image>& image, int x0, int y0, int w0, int h0, int transform, int x, int y,
                           int anchor) {
    if (!image)
        return;
    const int zoom = shared_.zoomLevel;
    // The texture holds pixels at the zoomed size, so the source region is scaled like the target.
    const Rect source{x0 * zoom, y0 * zoom, w0 * zoom, h0 * zoom};
    graphics_.drawRegion(*image->texture, source, anchored(toDevice(x, y), source.size(), anchor),
                         orientationOf(transform), deviceClip());
}

void mGraphics::drawRegion(const Ref<Image>& image, int x0, int y0, int w0, int h0, int transform, float x, float y,
                           int anchor) {
    if (!image)
        return;
    const int zoom = shared_.zoomLevel;
    const Rect source{x0 * zoom, y0 * zoom, w0 * zoom, h0 * zoom};
    const Point offset = doubledAnchorOffset(source.size(), anchor);
    // The position stays fractional until translation and anchor are added, and is rounded once.
    // Rounding each part could shift the image by a pixel.
    const Point at{firstPixelFrom(double{x} * zoom + translation_.x + offset.x / 2.0),
                   firstPixelFrom(double{y} * zoom + translation_.y + offset.y / 2.0)};
    graphics_.drawRegion(*image->texture, source, at, orientationOf(transform), deviceClip());
}

void mGraphics::drawImageFog(const Ref<Image>& image, int x, int y, int anchor) {
    if (!image)
        return;
    const Rect box = toDevice(x, y, image->w, image->h);
    // Anchoring the zero point gives the bare offset, which then moves the box.
    graphics_.drawStretched(*image->texture, box.moved(anchored({}, box.size(), anchor)), false, deviceClip());
}

void mGraphics::drawImageScale(const Ref<Image>& image, int x, int y, int w, int h, int transform) {
    // Every transform other than TRANS_NONE mirrors, and x then marks the right edge: x 100 with w
    // 30 covers 70 to 100. The clip is the whole screen here, not the one from setClip.
    const bool mirrored = transform != TRANS_NONE;
    if (image)
        graphics_.drawStretched(*image->texture, toDevice(mirrored ? x - w : x, y, w, h), mirrored, graphics_.screen());
}

void mGraphics::drawImageScale(const Ref<Image>& image, int x, int y, int w, int h) {
    // The other overload adds the translation, so it is taken off beforehand.
    drawImageScale(image, x - getTranslateX(), y - getTranslateY(), w, h, TRANS_NONE);
}

void mGraphics::drawString(std::string_view s, int x, int y, engine::Font& font, const engine::LabelStyle& style) {
    font.drawLabel(s, toDevice(x, y), style, deviceClip());
}

Ref<Image> mGraphics::blend(const Ref<Image>& image, float level, int rgb) {
    // A channel's result depends on its own value alone, so each is worked out once.
    uint8_t blended[3][256];
    for (int channel = 0; channel < 3; ++channel) {
        // Channel 0 is the lowest byte of the colour, channel 2 the highest of the three.
        const int target = rgb >> 8 * channel & 0xFF;
        // Level 0 keeps the value and level 1 gives the target: 100 towards 200 at 0.5 becomes
        // 150. Levels outside that range are held to a byte by toByte.
        for (int value = 0; value < 256; ++value)
            blended[channel][value] = static_cast<uint8_t>(toByte(value + (target - value) * double{level}));
    }

    engine::Bitmap pixels = image->texture->pixels();
    for (engine::Color& pixel : pixels.pixels()) {
        const int mixed =
            blended[2][pixel >> 16 & 0xFF] << 16 | blended[1][pixel >> 8 & 0xFF] << 8 | blended[0][pixel & 0xFF];
        // Fully transparent pixels are left as they are, and all others keep their alpha, so the
        // shape of the image does not change.
        if (const int alpha = engine::alphaOf(pixel); alpha != 0)
            pixel = colorOf(mixed, alpha);
    }
    return Image::createImage(std::move(pixels));
}

int mGraphics::blendColor(float level, int color, int colorBlend) {
    const float own = static_cast<float>(color & 0xFF) / 256;
    const float other = static_cast<float>(colorBlend & 0xFF) / 256 * 255;
    return toByte(own + level * (own + other));
}

} // namespace kav
