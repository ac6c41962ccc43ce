#pragma once

#include "engine/Bytes.h"
#include "engine/Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// 0xAARRGGBB, not premultiplied.
using Color = std::uint32_t;

constexpr Color colorOf(int rgb, int alpha = 255) {
    return static_cast<Color>(alpha) << 24 | (static_cast<Color>(rgb) & 0xFFFFFF);
}
constexpr int rgbOf(Color color) {
    return static_cast<int>(color & 0xFFFFFF);
}
constexpr int alphaOf(Color color) {
    return static_cast<int>(color >> 24);
}

/// A picture in memory, row by row from the top.
class Bitmap {
public:
    static constexpr std::int64_t MAX_PIXELS = 1 << 26;

    Bitmap() = default;
    /// Throws for a negative size, or one of more than MAX_PIXELS.
    explicit Bitmap(Size size, Color fill = 0);

    /// None for anything but a whole PNG or JPEG of at most MAX_PIXELS.
    static std::optional<Bitmap> decode(ByteView file);
    Bytes encodePng() const;

    Size size() const { return size_; }
    /// Throws outside the picture.
    Color& at(int x, int y) { return pixels_[indexOf(x, y)]; }
    Color at(int x, int y) const { return pixels_[indexOf(x, y)]; }
    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }

    /// A copy of another size, filtered bilinearly.
    Bitmap resampled(Size size) const;

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t indexOf(int x, int y) const;

    Size size_;
    std::vector<Color> pixels_;
};

} // namespace engine
