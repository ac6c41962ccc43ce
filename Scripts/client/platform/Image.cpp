/*
 * Makes images from resources, encoded bytes, blank sizes or raw colours, and reads their pixels
 * back. Decoded, blank, RGB and resized pictures become a `Bitmap` first and meet in the overload
 * that has the current client's graphics make the texture. A client must therefore be entered for
 * these and for `find`.
 */
#include "client/platform/Image.h"

#include "client/platform/Client.h"
#include "client/platform/Cout.h"
#include "client/platform/mGraphics.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"

namespace kav {

// The texture must not be null. `texture` is declared before `w` and `h`, so it is set when they
// read it, while `pixels` has already been moved from. The zoom level is copied, so the size in
// game pixels stays fixed.
Image::Image(std::shared_ptr<engine::Texture> pixels)
    : texture(std::move(pixels)), w(texture->size().w), h(texture->size().h),
      zoomLevel_(mGraphics::shared().zoomLevel) {}

Ref<Image> Image::find(std::string_view filename) {
    auto found = Client::current().engine().resources().texture(filename);
    return found ? makeRef<Image>(std::move(found)) : nullptr;
}

Ref<Image> Image::createImage(std::string_view filename) {
    Ref<Image> image = find(filename);
    if (!image)
        fail("NULL POINTER EXCEPTION AT Image __createImage " + std::string(filename));
    return image;
}

Ref<Image> Image::createImage(ByteView imageData) {
    auto pixels = engine::Bitmap::decode(imageData);
    if (pixels)
        return createImage(std::move(*pixels));
    // Bad bytes give null instead of a failure, so callers must check the result.
    Cout::LogError(imageData.empty() ? "Create Image from byte array fail" : "CREAT IMAGE FROM ARRAY FAIL \n");
    return nullptr;
}

Ref<Image> Image::createImage(ByteView imageData, int offset, int lenght) {
    // The sum is taken in 64 bits: an offset of 2,147,483,647 with a length of 1 is rejected,
    // where an int would overflow.
    if (offset < 0 || lenght < 0 || int64_t{offset} + lenght > std::ssize(imageData))
        return nullptr;
    return createImage(imageData.subspan(offset, lenght));
}

Ref<Image> Image::createImage(int w, int h) {
    return createImage(engine::Bitmap({w, h}));
}

Ref<Image> Image::createImage(engine::Bitmap pixels) {
    return makeRef<Image>(Client::current().engine().graphics().makeTexture(std::move(pixels)));
}

Ref<Image> Image::createRGBImage(const Table<int>& rgb, int w, int h) {
    engine::Bitmap pixels({w, h});
    // Turns the rows over: with w 4 and h 3, value 0 goes to column 0 of row 2, and value 11 to
    // column 3 of row 0.
    for (int i = 0; i < w * h; ++i)
        pixels.at(i % w, h - 1 - i / w) = engine::colorOf(rgb[i]);
    return createImage(std::move(pixels));
}

Table<int> Image::getRGB(int x, int y, int blockW, int blockH) const {
    const engine::Bitmap pixels = texture->pixels();
    Table<int> data;
    // From y 9, two rows are read as row 9, then row 8. This is the bottom-first order that
    // `createRGBImage` takes.
    for (int row = 0; row < blockH; ++row) {
        for (int column = 0; column < blockW; ++column)
            data.push_back(engine::rgbOf(pixels.at(x + column, y - row)));
    }
    return data;
}

Ref<Image> Image::resized(Size textureSize) const {
    return createImage(texture->pixels().resampled(textureSize));
}

} // namespace kav
