#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <memory>
#include <string_view>

namespace engine {
class Bitmap;
class Texture;
} // namespace engine

namespace kav {

/// A picture whose texture is its size in game pixels times the zoom level. Game code gets one from
/// `GameCanvas::loadImage`, or from a server's bytes.
class Image {
public:
    explicit Image(std::shared_ptr<engine::Texture> pixels);

    /// The resource of that name, which has no ending; null when there is none.
    static Ref<Image> find(std::string_view filename);
    /// As `find`, but fails when there is none.
    static Ref<Image> createImage(std::string_view filename);
    /// Null unless the bytes are a PNG or JPEG.
    static Ref<Image> createImage(ByteView imageData);
    static Ref<Image> createImage(ByteView imageData, int offset, int lenght);
    /// Transparent, in texture pixels.
    static Ref<Image> createImage(int w, int h);
    static Ref<Image> createImage(engine::Bitmap pixels);
    /// Opaque, from 0xRRGGBB values that start at the bottom row.
    static Ref<Image> createRGBImage(const Table<int>& rgb, int w, int h);

    // In game pixels.
    int getWidth() const { return w / zoomLevel_; }
    int getHeight() const { return h / zoomLevel_; }
    Size size() const { return {getWidth(), getHeight()}; }

    /// The 0xRRGGBB values of a block of texture pixels, from row y upwards. Fails outside the texture.
    Table<int> getRGB(int x, int y, int blockW, int blockH) const;
    /// A filtered copy of that size in texture pixels.
    Ref<Image> resized(Size textureSize) const;

    const std::shared_ptr<engine::Texture> texture;
    // In texture pixels.
    const int w;
    const int h;

private:
    int zoomLevel_;
};

} // namespace kav
