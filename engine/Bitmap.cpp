/*
 * Turns PNG and JPEG files into pixel arrays, writes them back as PNG, and scales them. Decoding
 * first reads the file's header itself and refuses other kinds and oversized pictures before an
 * SDL_image loader sees them; the loader's surface is then brought into the one colour format used
 * here. A file that is refused gives an empty result, while an impossible size or a pixel outside
 * the picture throws.
 */
#include "engine/Bitmap.h"

#include "engine/Sdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Each side is bounded before the product is taken: two PNG sides near 2^32 would multiply to more
// than a signed 64-bit number holds.
bool isAllowedSize(std::int64_t width, std::int64_t height) {
    return width >= 0 && height >= 0 && width <= Bitmap::MAX_PIXELS && height <= Bitmap::MAX_PIXELS &&
           width * height <= Bitmap::MAX_PIXELS;
}

/// Reads 0 beyond the file.
std::int64_t bigEndian(ByteView file, std::size_t at, std::size_t width) {
    std::int64_t value = 0;
    for (std::size_t i = at; i < at + width; ++i)
        value = value << 8 | (i < file.size() ? file[i] : 0);
    return value;
}

bool isAcceptablePng(ByteView file) {
    // The signature, then the length 13 and the name of the IHDR chunk, which must come first;
    // width and height follow at 16 and 20.
    constexpr std::array<std::uint8_t, 16> START{0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    return file.size() > START.size() && std::equal(START.begin(), START.end(), file.begin()) &&
           isAllowedSize(bigEndian(file, 16, 4), bigEndian(file, 20, 4));
}

/// Walks the segments up to the frame header, which holds the size. The decoder makes up whatever a cut file lacks,
/// so the end marker must be there too.
bool isAcceptableJpeg(ByteView file) {
    constexpr std::array<std::uint8_t, 2> END{0xFF, 0xD9};
    if (bigEndian(file, 0, 2) != 0xFFD8)
        return false;
    for (std::size_t at = 2; at + 1 < file.size() && file[at] == 0xFF;) {
        const int marker = file[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // Markers 0xD0 to 0xD9 stand alone without a length, and none of them belongs before the
        // frame header.
        const bool hasLength = marker >= 0xC0 && (marker < 0xD0 || marker > 0xD9);
        if (!hasLength)
            return false;
        // Frame headers lie in 0xC0 to 0xCF, but 0xC4, 0xC8 and 0xCC are not among them. After the
        // marker, the length and one byte of precision come the height at 5 and the width at 7.
        if (marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            return isAllowedSize(bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2)) &&
                   !std::ranges::search(file.subspan(at), END).empty();
        }
        // The length counts its own two bytes but not the marker's: 16 moves on by 18. Even a
        // length of 0 moves on by 2, so the walk ends.
        at += 2 + static_cast<std::size_t>(bigEndian(file, at + 2, 2));
    }
    return false;
}

/// The two source pixels around the centre of a destination pixel, and the share of the second.
struct Between {
    int first;
    int second;
    float share;
};

Between between(int destination, int destinationLength, int sourceLength) {
    // Pixel centres are matched, not corners. From 2 pixels to 4, pixel 1 lies at 1.5 * 2 / 4 -
    // 0.5 = 0.25, so it takes three quarters of source pixel 0 and a quarter of source pixel 1.
    // The clamp holds the outer pixels at the edge and needs a source of at least one pixel.
    const double centre =
        std::clamp((destination + 0.5) * sourceLength / destinationLength - 0.5, 0.0, sourceLength - 1.0);
    const int first = static_cast<int>(centre);
    return {first, std::min(first + 1, sourceLength - 1), static_cast<float>(centre - first)};
}

/// Colours count by their alpha, so that transparent pixels leave no dark fringe.
class Mixture {
public:
    void add(Color color, float share) {
        const float weight = share * static_cast<float>(alphaOf(color));
        alpha_ += weight;
        for (int channel = 0; channel < 3; ++channel)
            channels_[channel] += weight * static_cast<float>(color >> 8 * channel & 0xFF);
    }

    Color color() const {
        // Dividing by the alpha takes the weight out again: half opaque red and half transparent
        // give alpha 128 and still red 255. With no alpha at all the division is skipped and the
        // result is 0.
        Color mixed = static_cast<Color>(std::lround(alpha_)) << 24;
        for (int channel = 0; channel < 3 && alpha_ > 0; ++channel)
            mixed |= static_cast<Color>(std::lround(channels_[channel] / alpha_)) << 8 * channel;
        return mixed;
    }

private:
    float alpha_ = 0;
    float channels_[3]{};
};

} // namespace

std::optional<Bitmap> sdl::bitmapOf(SDL_Surface* surface) {
    if (!surface || !isAllowedSize(surface->w, surface->h))
        return std::nullopt;
    const Surface converted(SDL_ConvertSurfaceFormat(surface, COLOR_FORMAT, 0));
    if (!converted)
        return std::nullopt;
    Bitmap bitmap({surface->w, surface->h});
    // Source and target formats are equal, so this only copies, from rows that may be padded to
    // rows without gaps.
    SDL_ConvertPixels(surface->w, surface->h, COLOR_FORMAT, converted->pixels, converted->pitch, COLOR_FORMAT,
                      bitmap.pixels().data(), pitchOf(bitmap.size()));
    return bitmap;
}

Bitmap::Bitmap(Size size, Color fill) : size_(size) {
    if (!isAllowedSize(size.w, size.h))
        throw std::length_error("no picture can be " + std::to_string(size.w) + " x " + std::to_string(size.h));
    pixels_.assign(static_cast<std::size_t>(size.w) * static_cast<std::size_t>(size.h), fill);
}

std::optional<Bitmap> Bitmap::decode(ByteView file) {
    const auto load = isAcceptablePng(file) ? IMG_LoadPNG_RW : isAcceptableJpeg(file) ? IMG_LoadJPG_RW : nullptr;
    if (!load)
        return std::nullopt;
    const std::unique_ptr<SDL_RWops, sdl::Releaser<SDL_RWclose>> reader(sdl::reader(file));
    return sdl::bitmapOf(sdl::Surface(load(reader.get())).get());
}

Bytes Bitmap::encodePng() const {
    const sdl::Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels_.data()), size_.w, size_.h, 32,
                                                               sdl::pitchOf(size_), sdl::COLOR_FORMAT));
    // Room for pixels that do not compress at all, a filter byte for each row, and the chunks around them.
    Bytes file(pixels_.size() * 6 + 1024);
    const std::unique_ptr<SDL_RWops, sdl::Releaser<SDL_RWclose>> writer(
        SDL_RWFromMem(file.data(), static_cast<int>(file.size())));
    // The 0 leaves the writer open, since its position below tells how long the file became.
    if (!view || IMG_SavePNG_RW(view.get(), writer.get(), 0) != 0)
        sdl::fail("cannot encode a picture");
    file.resize(static_cast<std::size_t>(SDL_RWtell(writer.get())));
    return file;
}

Bitmap Bitmap::resampled(Size size) const {
    Bitmap result(size);
    for (int y = 0; y < size.h && !pixels_.empty(); ++y) {
        const Between rows = between(y, size.h, size_.h);
        for (int x = 0; x < size.w; ++x) {
            const Between columns = between(x, size.w, size_.w);
            Mixture mixture;
            // The four shares add up to 1: with 0.25 both ways they are 0.5625, 0.1875, 0.1875 and
            // 0.0625.
            mixture.add(at(columns.first, rows.first), (1 - columns.share) * (1 - rows.share));
            mixture.add(at(columns.second, rows.first), columns.share * (1 - rows.share));
            mixture.add(at(columns.first, rows.second), (1 - columns.share) * rows.share);
            mixture.add(at(columns.second, rows.second), columns.share * rows.share);
            result.at(x, y) = mixture.color();
        }
    }
    return result;
}

std::size_t Bitmap::indexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.w || y >= size_.h)
        throw std::out_of_range("pixel " + std::to_string(x) + ", " + std::to_string(y) + " is outside the picture");
    return static_cast<std::size_t>(y * size_.w + x);
}

} // namespace engine
