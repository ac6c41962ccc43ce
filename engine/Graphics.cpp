/*
 * Draws fills, lines and textures through SDL into an offscreen picture, which `present` copies to
 * the window. Shapes are cut to their clip and the screen in whole pixels by `visiblePart`, then
 * become quads that `submit` counts, reports and hands to the renderer; lines send their points
 * directly. A texture's pixels wait in memory until its first drawing uploads them. Between calls
 * the picture is the render target, so code that switches the target has to switch it back. The
 * count of draw calls also tells `present` whether the picture has changed, so new drawing code
 * must raise it.
 */
#include "engine/Graphics.h"

#include "engine/Sdl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Turn = Orientation::Turn;

// A full cache of discs is emptied as a whole rather than entry by entry.
constexpr std::size_t MAX_DISCS = 64;
// A disc is twice its radius on a side, so no corner texture exceeds 512 by 512 pixels.
constexpr int MAX_CORNER_RADIUS = 256;
/// Nothing this large or this far out can be meant, and below it no sum of coordinates overflows.
constexpr int COORDINATE_LIMIT = 1 << 28;

// Negative sizes pass this test; they come out empty once the rectangle is intersected. `drawLine`
// also uses it to check its four end coordinates at once.
bool isSane(Rect rect) {
    const auto within = [](int value) { return value > -COORDINATE_LIMIT && value < COORDINATE_LIMIT; };
    return within(rect.x) && within(rect.y) && within(rect.w) && within(rect.h);
}

// One side is widened before multiplying, as the product of two valid sizes can exceed 32 bits.
std::int64_t area(Size size) {
    return std::int64_t{size.w} * size.h;
}

// The top byte of a colour is alpha, followed by red, green and blue. Opaque colours overwrite
// what is there, so they need no blending.
void setDrawColor(SDL_Renderer* renderer, Color color) {
    SDL_SetRenderDrawBlendMode(renderer, alphaOf(color) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF, color >> 24);
}

/// Maps between the parts of a texture's region and the parts of the screen that show them.
class Placement {
public:
    // A turned region swaps width and height about the same centre. The shift rounds down for
    // negative differences too: a 5 by 2 source at (10, 10) has swings of 1 and -2, which gives
    // the box {11, 8, 2, 5}.
    Placement(Rect source, Point at, Orientation orientation) : source_(source), orientation_(orientation) {
        const int swing = (source.w - source.h) >> 1;
        const int counterSwing = (source.h - source.w) >> 1;
        box_ = orientation.turn == Turn::None ? Rect{at.x, at.y, source.w, source.h}
                                              : Rect{at.x + swing, at.y + counterSwing, source.h, source.w};
    }

    Rect box() const { return box_; }

    // Mirrors before turning, with coordinates relative to the source's corner, because `mirrored`
    // and `turned` measure from the edges of the whole region.
    Rect toScreen(Rect sourcePart) const {
        const Rect part = mirrored(sourcePart.moved(Point{} - source_.origin()));
        return turned(part, orientation_.turn, source_.size()).moved(box_.origin());
    }

    // Undoes `toScreen` in reverse order: first the opposite turn, for which the whole is the
    // already turned box, then the mirroring, which is its own inverse.
    Rect toSource(Rect screenPart) const {
        const Turn back = orientation_.turn == Turn::None      ? Turn::None
                          : orientation_.turn == Turn::Quarter ? Turn::ThreeQuarters
                                                               : Turn::Quarter;
        return mirrored(turned(screenPart.moved(Point{} - box_.origin()), back, box_.size())).moved(source_.origin());
    }

private:
    Rect mirrored(Rect part) const {
        return {orientation_.mirrorX ? source_.w - part.right() : part.x,
                orientation_.mirrorY ? source_.h - part.bottom() : part.y, part.w, part.h};
    }

    // `whole` is the size before this turn. With a whole of 5 by 2, a quarter turn takes the top
    // left pixel {0, 0, 1, 1} to {1, 0, 1, 1}, the top right of the 2 by 5 result.
    static Rect turned(Rect part, Turn turn, Size whole) {
        if (turn == Turn::Quarter)
            return {whole.h - part.bottom(), part.x, part.h, part.w};
        if (turn == Turn::ThreeQuarters)
            return {part.y, whole.w - part.right(), part.h, part.w};
        return part;
    }

    Rect source_;
    Orientation orientation_;
    Rect box_;
};

/// A run of a region along one axis, and the run of the texture that it shows.
struct Band {
    int start;
    int length;
    int textureStart;
    int textureLength;
};

/// The runs before, within and after the texture; the outer two show its edge. Any of them may be empty.
std::array<Band, 3> bandsOf(int start, int end, int textureLength) {
    const int first = std::clamp(0, start, end);
    const int last = std::clamp(textureLength, start, end);
    return {{{start, first - start, 0, 1},
             {first, last - first, first, last - first},
             {last, end - last, textureLength - 1, 1}}};
}

} // namespace

// `size_` is declared before `waiting_`, so it is read before the bitmap is moved away.
Texture::Texture(Graphics& graphics, Bitmap pixels)
    : graphics_(graphics), size_(pixels.size()), waiting_(std::move(pixels)) {
    ++graphics_.statistics_.liveTextures;
    graphics_.statistics_.texturePixels += area(size_);
}

Texture::~Texture() {
    if (native_)
        SDL_DestroyTexture(native_);
    --graphics_.statistics_.liveTextures;
    graphics_.statistics_.texturePixels -= area(size_);
}

Bitmap Texture::pixels() const {
    return native_ ? graphics_.readBack(native_, size_) : waiting_;
}

// If the renderer refuses the texture, `waiting_` keeps the pixels and the next drawing tries
// again.
SDL_Texture* Texture::uploaded() const {
    if (native_)
        return native_;
    // A texture without any translucent pixel is stored without alpha and copied without blending.
    const bool opaque = std::ranges::all_of(waiting_.pixels(), [](Color color) { return alphaOf(color) == 255; });
    native_ = SDL_CreateTexture(graphics_.renderer_, opaque ? Uint32{SDL_PIXELFORMAT_RGB888} : sdl::COLOR_FORMAT,
                                SDL_TEXTUREACCESS_STATIC, size_.w, size_.h);
    if (native_) {
        SDL_UpdateTexture(native_, nullptr, waiting_.pixels().data(), sdl::pitchOf(size_));
        SDL_SetTextureBlendMode(native_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(native_, SDL_ScaleModeNearest);
        // From here on the renderer holds the only copy, which is why `pixels` has to read it
        // back.
        waiting_ = {};
    }
    return native_;
}

Graphics::Graphics(SDL_Renderer* renderer, Size screenSize) : renderer_(renderer) {
    resize(screenSize);
}

Graphics::~Graphics() {
    // The discs' destructors still update `statistics_` and destroy their SDL textures, so they go
    // while everything they use exists.
    discs_.clear();
    SDL_DestroyTexture(picture_);
}

void Graphics::resize(Size screenSize) {
    SDL_Texture* picture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, screenSize.w, screenSize.h);
    // The new picture becomes the target before the old one is destroyed, so the renderer is not
    // left drawing into a destroyed texture.
    if (!picture || SDL_SetRenderTarget(renderer_, picture) != 0)
        sdl::fail("cannot make the screen's picture");
    if (picture_)
        SDL_DestroyTexture(picture_);
    picture_ = picture;
    // `clear` fills `screen_`, so the new size has to be in place first.
    screen_ = {0, 0, screenSize.w, screenSize.h};
    clear();
}

std::shared_ptr<Texture> Graphics::makeTexture(Bitmap pixels) {
    return std::make_shared<Texture>(*this, std::move(pixels));
}

void Graphics::clear() {
    ++statistics_.pictures;
    submit({.box = screen_, .color = colorOf(0)});
}

void Graphics::fillRect(Rect box, Color color, Rect clip) {
    if (const Rect visible = visiblePart(box, clip); !visible.empty())
        submit({.box = visible, .color = color});
}

void Graphics::fillRoundedRect(Rect box, int radius, Color color, Rect clip) {
    if (visiblePart(box, clip).empty())
        return;
    // The box is known not to be empty here, so the upper bound is at least 0. A 100 by 30 box
    // with radius 20 gets a radius of 15, and its middle band, then of height 0, is skipped by
    // `fillRect`.
    const int r = std::clamp(radius, 0, std::min({box.w / 2, box.h / 2, MAX_CORNER_RADIUS}));
    fillRect({box.x, box.y + r, box.w, box.h - 2 * r}, color, clip);
    if (r == 0)
        return;
    const Texture& corners = disc(r, color);
    // Each pass draws a left corner, the band between and a right corner. No two parts overlap, so
    // a translucent colour is blended just once per pixel.
    for (const int lower : {0, 1}) {
        const int y = lower ? box.bottom() - r : box.y;
        drawRegion(corners, {0, lower * r, r, r}, {box.x, y}, {}, clip);
        fillRect({box.x + r, y, box.w - 2 * r, r}, color, clip);
        drawRegion(corners, {r, lower * r, r, r}, {box.right() - r, y}, {}, clip);
    }
}

// The reference holds until a later call empties the cache, so use it before asking for another
// disc.
const Texture& Graphics::disc(int radius, Color color) {
    if (const auto known = discs_.find({radius, color}); known != discs_.end())
        return *known->second;
    Bitmap pixels({2 * radius, 2 * radius});
    for (int y = 0; y < 2 * radius; ++y) {
        for (int x = 0; x < 2 * radius; ++x) {
            // Coverage falls from 1 to 0 over the one pixel around the rim, measured from pixel
            // centres. With radius 2 the corner pixel lies 2.12 from the centre, so it is covered
            // by 0.38 and an alpha of 255 becomes 96.
            const double cover = std::clamp(radius + 0.5 - std::hypot(x + 0.5 - radius, y + 0.5 - radius), 0.0, 1.0);
            pixels.at(x, y) = colorOf(rgbOf(color), static_cast<int>(cover * alphaOf(color)));
        }
    }
    if (discs_.size() >= MAX_DISCS)
        discs_.clear();
    return *(discs_[{radius, color}] = makeTexture(std::move(pixels)));
}

void Graphics::drawLine(Point from, Point to, Color color, Rect clip) {
    const Rect visible = visiblePart(screen_, clip);
    // Equal ends draw nothing, and past this check `along` cannot be 0 in the division below.
    if (from == to || visible.empty() || !isSane({from.x, from.y, to.x, to.y}))
        return;
    const Point delta = to - from;
    const bool steep = std::abs(delta.y) > std::abs(delta.x);
    const int along = steep ? delta.y : delta.x;
    const double slope = static_cast<double>(steep ? delta.x : delta.y) / along;

    // Walks the visible part of the longer axis, so that a far-off end costs nothing.
    std::vector<SDL_Point> points;
    for (int at = steep ? visible.y : visible.x; at < (steep ? visible.bottom() : visible.right()); ++at) {
        const int gone = at - (steep ? from.y : from.x);
        // `gone` is the signed distance from the start; it must have the sign of `along` and stop
        // short of it, which leaves out `to`. From (0, 0) to (4, 2) the points are (0, 0), (1, 1),
        // (2, 1) and (3, 2).
        if (along > 0 ? gone < 0 || gone >= along : gone > 0 || gone <= along)
            continue;
        const int aside = static_cast<int>(std::lround(gone * slope));
        const SDL_Point point = steep ? SDL_Point{from.x + aside, at} : SDL_Point{at, from.y + aside};
        // The loop bounds only the longer axis, so the other coordinate is tested here.
        if (Rect{point.x, point.y, 1, 1}.overlaps(visible))
            points.push_back(point);
    }
    if (points.empty())
        return;
    // Lines bypass `submit`, so they count their own draw call and `onQuad` does not hear of them.
    ++statistics_.drawCalls;
    setDrawColor(renderer_, color);
    SDL_RenderDrawPoints(renderer_, points.data(), static_cast<int>(points.size()));
}

void Graphics::drawRegion(const Texture& texture, Rect source, Point at, Orientation orientation, Rect clip) {
    const Size size = texture.size();
    if (!isSane(source) || area(size) == 0)
        return;
    const Placement placement(source, at, orientation);
    const Rect visible = visiblePart(placement.box(), clip);
    if (visible.empty())
        return;

    // Clipping shrinks the source to match the visible box. This is exact because the region is
    // drawn unscaled.
    const Rect shown = placement.toSource(visible);
    if (shown.x >= 0 && shown.y >= 0 && shown.right() <= size.w && shown.bottom() <= size.h) {
        submit({&texture, shown, visible, orientation});
        return;
    }
    // Up to nine parts: the texture itself, and borders and corners that stretch a single row,
    // column or pixel of its edge.
    for (const Band& row : bandsOf(shown.y, shown.bottom(), size.h)) {
        for (const Band& column : bandsOf(shown.x, shown.right(), size.w)) {
            const Rect part{column.start, row.start, column.length, row.length};
            const Rect pixels{column.textureStart, row.textureStart, column.textureLength, row.textureLength};
            if (!part.empty())
                submit({&texture, pixels, placement.toScreen(part), orientation});
        }
    }
}

void Graphics::drawStretched(const Texture& texture, Rect box, bool mirrorX, Rect clip) {
    const Rect visible = visiblePart(box, clip);
    const Size size = texture.size();
    if (visible.empty() || area(size) == 0)
        return;

    // Only the texture pixels that show are stretched; the renderer's clip then trims the outermost of them.
    const auto shownRun = [](std::int64_t start, std::int64_t length, int boxLength, int textureLength) {
        const std::int64_t first = start * textureLength / boxLength;
        const std::int64_t end = ((start + length) * textureLength + boxLength - 1) / boxLength;
        const std::int64_t boxStart = first * boxLength / textureLength;
        const std::int64_t boxEnd = (end * boxLength + textureLength - 1) / textureLength;
        return Band{static_cast<int>(boxStart), static_cast<int>(boxEnd - boxStart), static_cast<int>(first),
                    static_cast<int>(end - first)};
    };
    const Band columns = shownRun(visible.x - box.x, visible.w, box.w, size.w);
    const Band rows = shownRun(visible.y - box.y, visible.h, box.h, size.h);
    const Rect covered{box.x + columns.start, box.y + rows.start, columns.length, rows.length};
    // Strong magnification can make whole texture pixels reach far beyond the visible part; above
    // this limit nothing is drawn.
    if (area(covered.size()) > Bitmap::MAX_PIXELS)
        return;
    // The run was counted from the box's left, which shows the texture's right end when mirrored:
    // pixel 1 of 4 becomes pixel 2.
    const int left = mirrorX ? size.w - columns.textureStart - columns.textureLength : columns.textureStart;

    const SDL_Rect nativeClip = sdl::native(visible);
    SDL_RenderSetClipRect(renderer_, &nativeClip);
    submit({&texture, {left, rows.textureStart, columns.textureLength, rows.textureLength}, covered, {mirrorX}});
    // Other drawing cuts its own coordinates and expects no clip in the renderer.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Out-of-range rectangles yield an empty one, which callers take as nothing to draw.
Rect Graphics::visiblePart(Rect box, Rect clip) const {
    return isSane(box) && isSane(clip) ? box.intersection(clip).intersection(screen_) : Rect{};
}

void Graphics::submit(const Quad& quad) {
    ++statistics_.drawCalls;
    if (onQuad)
        onQuad(quad);

    SDL_Rect box = sdl::native(quad.box);
    if (!quad.texture) {
        setDrawColor(renderer_, quad.color);
        SDL_RenderFillRect(renderer_, &box);
        return;
    }
    SDL_Texture* texture = quad.texture->uploaded();
    if (!texture)
        return;
    const SDL_Rect source = sdl::native(quad.source);
    const auto [mirrorX, mirrorY, turn] = quad.orientation;
    if (!mirrorX && !mirrorY && turn == Turn::None) {
        SDL_RenderCopy(renderer_, texture, &source, &box);
        return;
    }

    // Turning about the corner that the source's top left ends up in keeps every position a whole number.
    if (turn == Turn::Quarter)
        box = {quad.box.right(), quad.box.y, quad.box.h, quad.box.w};
    else if (turn == Turn::ThreeQuarters)
        box = {quad.box.x, quad.box.bottom(), quad.box.h, quad.box.w};
    // By now a quarter-turned quad box {100, 50, 20, 30} has become {120, 50, 30, 20}: the
    // unturned size, hung from the corner that SDL turns it about.
    const SDL_Point corner{0, 0};
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    // The values of `Turn` are degrees clockwise, as SDL expects, and SDL flips before it turns,
    // as `Orientation` demands.
    SDL_RenderCopyEx(renderer_, texture, &source, &box, static_cast<int>(turn), &corner,
                     static_cast<SDL_RendererFlip>(flip));
}

Bitmap Graphics::capture(Rect area) {
    if (area.empty() || area.intersection(screen_) != area)
        throw std::out_of_range("the area to capture is not on the screen");
    Bitmap picture = readPixels(area);
    // The picture has no alpha channel, so alpha is filled in here; black leaves the other
    // channels as they were.
    for (Color& pixel : picture.pixels())
        pixel |= colorOf(0);
    return picture;
}

// Reads whichever render target is current: the picture for `capture`, the temporary copy for
// `readBack`.
Bitmap Graphics::readPixels(Rect area) {
    Bitmap pixels(area.size());
    const SDL_Rect nativeArea = sdl::native(area);
    SDL_RenderReadPixels(renderer_, &nativeArea, sdl::COLOR_FORMAT, pixels.pixels().data(), sdl::pitchOf(area.size()));
    return pixels;
}

Bitmap Graphics::readBack(SDL_Texture* texture, Size size) {
    const std::unique_ptr<SDL_Texture, sdl::Releaser<SDL_DestroyTexture>> copy(
        SDL_CreateTexture(renderer_, sdl::COLOR_FORMAT, SDL_TEXTUREACCESS_TARGET, size.w, size.h));
    if (!copy || SDL_SetRenderTarget(renderer_, copy.get()) != 0)
        sdl::fail("cannot read a texture");
    SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blendMode);
    // Without blending, alpha arrives in the copy unchanged. The texture's own mode is put back
    // afterwards because later drawing relies on it.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(texture, blendMode);
    Bitmap pixels = readPixels({0, 0, size.w, size.h});
    SDL_SetRenderTarget(renderer_, picture_);
    return pixels;
}

void Graphics::flush() {
    SDL_RenderFlush(renderer_);
}

void Graphics::present(bool always) {
    // The count is stored even when `always` forces the showing. It starts at -1, which no real
    // count equals, so the first call shows the picture.
    if (std::exchange(drawCallsPresented_, statistics_.drawCalls) == statistics_.drawCalls && !always)
        return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    // Later drawing must land in the picture again, not in the window.
    SDL_SetRenderTarget(renderer_, picture_);
}

} // namespace engine
