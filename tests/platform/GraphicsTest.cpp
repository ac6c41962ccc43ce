/*
 * Checks mGraphics and the image classes down to single pixels on a 16 by 16 screen. Typically a
 * test builds an image from letters, paints it inside draw, and reads the result back as letters
 * to compare with an expected string. Drawing calls take logical coordinates while the captured
 * area is in device pixels, so the two agree only at zoom 1; tests that need scaling set the
 * shared zoomLevel before they draw.
 */
#include "client/platform/mGraphics.h"

#include "client/platform/FrameImage.h"
#include "client/platform/Text.h"
#include "engine/Graphics.h"
#include "support/RigTest.h"

namespace kav {
namespace {

/// Pictures are written as rows of letters, each letter a colour of its own and "." black: "AB/CD".
class GraphicsTest : public ClientTest {
protected:
    GraphicsTest() : ClientTest({.screen = {16, 16}}) {}

    // The first row sets the width, so no later row may be shorter. "AB/CD" gives a 2 by 2 bitmap
    // with 'C' at x 0, y 1. A "." is stored as plain 0, without alpha, which makes the picture
    // non-opaque.
    static Ref<Image> picture(std::string_view letters) {
        const Table<std::string> rows = text::split(letters, "/");
        engine::Bitmap pixels({text::length(rows[0]), rows.size()});
        for (int y = 0; y < pixels.size().h; ++y) {
            for (int x = 0; x < pixels.size().w; ++x)
                pixels.at(x, y) = rows[y][x] == '.' ? 0 : engine::colorOf(rows[y][x]);
        }
        return Image::createImage(std::move(pixels));
    }

    /// In device pixels.
    std::string shown(Rect area) {
        const engine::Bitmap pixels = engine().graphics().capture(area);
        Table<std::string> rows(area.h);
        for (int y = 0; y < area.h; ++y) {
            // The low byte of a pixel is the letter itself, since 'A' was given to colorOf as
            // 0x41. Untouched and black pixels both come back as ".", so a picture cannot tell
            // those two apart.
            for (int x = 0; x < area.w; ++x)
                rows[y] += engine::rgbOf(pixels.at(x, y)) == 0 ? '.' : static_cast<char>(pixels.at(x, y));
        }
        return text::join(rows, "/");
    }
};

// The 4 by 2 region is placed at (2, 3), so its centre is (4, 4). Transforms 4 to 7 turn it into 2
// by 4 around that same centre, covering x 3 to 4 and y 2 to 5, which is why their letters sit in
// the middle columns of the window. The ninth entry shows that transform 8, past the known ones,
// draws like 0. The z border would appear in the window if sampling strayed outside the region.
TEST_F(GraphicsTest, TheEightTransforms) {
    constexpr FixedTable<const char*, 9> EXPECTED{"..../ABCD/EFGH/....", "..../EFGH/ABCD/....", "..../DCBA/HGFE/....",
                                                  "..../HGFE/DCBA/....", ".AE./.BF./.CG./.DH.", ".EA./.FB./.GC./.HD.",
                                                  ".DH./.CG./.BF./.AE.", ".HD./.GC./.FB./.EA.", "..../ABCD/EFGH/...."};
    // The renderer treats opaque pictures differently.
    for (const char* letters : {"zzzzz/zABCD/zEFGH", ".zzzz/zABCD/zEFGH"}) {
        for (int transform = 0; transform < EXPECTED.size(); ++transform) {
            draw([&](mGraphics& g) { g.drawRegion(picture(letters), 1, 1, 4, 2, transform, 2, 3, 0); });
            EXPECT_EQ(shown({2, 2, 4, 4}), EXPECTED[transform]) << transform;
        }
    }
}

// Uses the unclipped drawing as its own reference, so no expected picture has to be written for
// each transform. The second region reaches past the 5 by 4 image on every side, which brings edge
// repetition into the clipped cases too.
TEST_F(GraphicsTest, AClippedRegionIsTheUnclippedOneCutToTheClip) {
    const Ref<Image> image = picture("ABCDE/FG.IJ/KLMNO/PQRST");
    for (const Rect region : {Rect{0, 0, 5, 4}, Rect{-2, -1, 9, 8}}) {
        for (int transform = 0; transform < 8; ++transform) {
            for (const Rect clip : {Rect{7, 0, 2, 16}, Rect{0, 7, 16, 2}, Rect{0, 0, 8, 8}, Rect{8, 7, 8, 8}}) {
                const auto paint = [&](mGraphics& g) {
                    g.drawRegion(image, region.x, region.y, region.w, region.h, transform, 8, 8, 3);
                };
                draw(paint);
                const std::string expected = shown(clip);
                // Pixels inside the clip that are not black. The count is taken before the next
                // draw replaces the screen.
                const int drawnInClip = clip.w * clip.h - countPixels(clip, 0);
                draw([&](mGraphics& g) {
                    g.setClip(clip);
                    paint(g);
                });
                EXPECT_EQ(shown(clip), expected) << transform << " " << clip;
                // Comparing the clip area alone would miss paint that leaked out of it. If the
                // whole screen holds exactly as many coloured pixels as the clip did, nothing was
                // drawn outside.
                EXPECT_EQ(16 * 16 - countPixels({0, 0, 16, 16}, 0), drawnInClip) << transform << " " << clip;
            }
        }
    }
}

TEST_F(GraphicsTest, BeyondItsImageARegionRepeatsTheEdge) {
    // Five columns starting at -1 read source columns -1, 0, 1, 2, 3, which clamp to A A B B B and
    // mirror to BBBAA. The third row lies below the two-row image and repeats CD.
    draw([&](mGraphics& g) { g.drawRegion(picture("AB/CD"), -1, 0, 5, 3, mGraphics::TRANS_MIRROR, 0, 0, 0); });
    EXPECT_EQ(shown({0, 0, 6, 4}), "BBBAA./DDDCC./DDDCC./......");
}

// Only the top left pixel is 'A', so finding it gives the corner where the image was placed. For
// the 5 by 3 image at (8, 8), centring subtracts 5 / 2 = 2 and 3 / 2 = 1, giving (6, 7). HCENTER
// with RIGHT subtracts both, 8 - 2 - 5 = 1, and BASELINE moves nothing.
TEST_F(GraphicsTest, AnchorsTruncateTowardsTheAnchor) {
    using G = mGraphics;
    const std::pair<int, Point> cases[] = {{G::HCENTER | G::VCENTER, {6, 7}},
                                           {G::RIGHT | G::BOTTOM, {3, 5}},
                                           {G::HCENTER | G::RIGHT, {1, 8}},
                                           {G::BASELINE, {8, 8}}};
    for (const auto& [anchor, corner] : cases) {
        draw([&, anchor = anchor](mGraphics& g) { g.drawImage(picture("Azzzz/zzzzz/zzzzz"), 8, 8, anchor); });
        EXPECT_EQ(pixel(corner), 'A') << anchor;
    }
}

// The clip is set under translation (1, 1), so at zoom 2 it covers device pixels 2 to 3 both ways,
// and the further translate(2, 0) does not move it: the A square appears there. Once the
// translation returns to zero the same clip applies from the origin, and B fills pixels 0 to 1.
TEST_F(GraphicsTest, AClipKeepsItsTranslationUnlessTheTranslationIsZero) {
    mGraphics::shared().zoomLevel = 2;
    draw([&](mGraphics& g) {
        g.translate(1, 1);
        g.setClip(0, 0, 1, 1);
        g.translate(2, 0);
        EXPECT_EQ(g.getTranslateX(), 3);
        g.setColor('A');
        g.fillRect(-9, -9, 20, 20);
        g.translate(-3, -1);
        g.setColor('B');
        g.fillRect(0, 0, 8, 8);
    });
    EXPECT_EQ(shown({0, 0, 5, 5}), "BB.../BB.../..AA./..AA./.....");
}

TEST_F(GraphicsTest, RectanglesAndLines) {
    // drawRect with size 2 spans three pixels, as its outline includes the far edge. The
    // horizontal line leaves out its right end, x 3, and the slanted ones leave out their lower
    // end. The line from -90,000,000 must still hit the exact diagonal on screen, and in the last
    // case x plus width overflows an int, which must not wrap into view.
    const std::pair<void (*)(mGraphics&), const char*> cases[] = {
        {[](mGraphics& g) { g.drawRect(0, 0, 2, 2); }, "AAA./A.A./AAA./...."},
        {[](mGraphics& g) { g.fillRect(3, 3, -2, -2); }, "..../..../..../...."},
        {[](mGraphics& g) { g.drawLine(3, 1, 1, 1); }, "..../.AA./..../...."},
        {[](mGraphics& g) { g.drawLine(3, 0, 0, 3); }, "...A/..A./.A../...."},
        {[](mGraphics& g) { g.drawLine(-90'000'000, -90'000'000, 2, 2); }, "A.../.A../..../...."},
        {[](mGraphics& g) { g.fillRect(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX); }, "..../..../..../...."},
    };
    for (const auto& [paint, expected] : cases) {
        draw([paint = paint](mGraphics& g) {
            g.setColor('A');
            paint(g);
        });
        EXPECT_EQ(shown({0, 0, 4, 4}), expected);
    }
}

// A rounded rectangle is easily built from overlapping pieces. Half blue over black gives about
// 0x80, but a pixel covered twice would reach about 0xC0, so the points are spread over corners,
// edges and the middle.
TEST_F(GraphicsTest, TranslucentFillsCoverEachPixelOnce) {
    draw([](mGraphics& g) {
        g.setColor(0x0000FF, 0.5F);
        g.fillRect(0, 0, 12, 12, 4);
        g.fillRect(13, 0, 1, 1, 0x0000FF, 90);
    });
    EXPECT_EQ(pixel({0, 0}), 0);
    EXPECT_EQ(pixel({11, 11}), 0);
    for (const Point inside : {Point{2, 2}, {9, 9}, {6, 0}, {0, 6}, {4, 4}, {8, 8}, {13, 0}})
        EXPECT_NEAR(pixel(inside), 0x80, 2) << inside;
}

// drawImageScale ignores both the translation and the empty clip: the mirrored picture starts at x
// 0, not 4. The second one starts at -1, so the first of its two A columns falls off the screen.
TEST_F(GraphicsTest, StretchedImages) {
    draw([&](mGraphics& g) {
        g.translate(4, 0);
        g.setClip(0, 0, 0, 0);
        g.drawImageScale(picture("AB"), 0, 0, 4, 1, 1);
        g.drawImageScale(picture("AB"), -1, 1, 4, 1);
    });
    EXPECT_EQ(shown({0, 0, 5, 2}), "BBAA./ABB..");

    // At zoom 2 the two-pixel-wide picture covers four device pixels, and HCENTER moves it from x
    // 1 to 0.
    mGraphics::shared().zoomLevel = 2;
    draw([&](mGraphics& g) { g.drawImageFog(picture("AB/CD"), 1, 0, mGraphics::HCENTER); });
    EXPECT_EQ(shown({0, 0, 5, 4}), "AABB./AABB./CCDD./CCDD.");
}

TEST_F(GraphicsTest, PixelsAreExactBeforeAndAfterAnImageIsDrawn) {
    // The array starts with the bottom row: its first value, 0x010203, appears on the screen at
    // (0, 1).
    const Ref<Image> image = Image::createRGBImage({0x010203, 0xFFFFFF, 0x808182, 0x00FF00}, 2, 2);
    // The first round reads the pixels before the image has been drawn and the second one after,
    // and both must return the same values.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(image->getRGB(0, 1, 2, 2), testing::ElementsAre(0x010203, 0xFFFFFF, 0x808182, 0x00FF00));
        draw([&](mGraphics& g) { g.drawImage(image, 0, 0); });
        EXPECT_EQ(pixel({0, 1}), 0x010203);
    }

    const Ref<Image> glass = Image::createImage(engine::Bitmap({1, 1}, 0x40FF0020));
    draw([&](mGraphics& g) { g.drawImage(glass, 0, 0); });
    // Each colour channel goes halfway to the target while the alpha of 0x40 stays: 0xFF towards 0
    // gives 0x7F, 0 towards 0x80 gives 0x40, and 0x20 towards 0x60 gives 0x40.
    EXPECT_EQ(mGraphics::blend(glass, 0.5F, 0x008060)->texture->pixels().at(0, 0), 0x407F4040U);
    EXPECT_EQ(mGraphics::blendColor(0.4F, 0, 0x18B0F8), 98);
}

TEST_F(GraphicsTest, ASliceOutsideItsBytesIsNoImage) {
    const Bytes png = engine::Bitmap({1, 1}).encodePng();
    const int length = static_cast<int>(png.size());
    EXPECT_TRUE(Image::createImage(png, 0, length));
    // Offset 1 with the full length runs one byte past the end. The last pair overflows when added
    // as int, so a bounds check on a wrapped sum would let it through.
    for (const auto& [offset, count] : {std::pair{1, length}, {-1, length}, {0, -1}, {0, 0}, {INT32_MAX, INT32_MAX}})
        EXPECT_FALSE(Image::createImage(png, offset, count)) << offset << " " << count;
}

TEST_F(GraphicsTest, AFrameOutsideTheStripIsItsLast) {
    // Three frames of one pixel each. Frames -1 to 3 are drawn side by side at x 0 to 4, so the
    // result reads as one letter for each frame number.
    const FrameImage strip(picture("A/B/C"), 1, 1);
    draw([&](mGraphics& g) {
        for (int frame = -1; frame <= 3; ++frame)
            strip.drawFrame(frame, frame + 1, 0, 0, 0, g);
    });
    EXPECT_EQ(shown({0, 0, 5, 1}), "CABCC");
}

} // namespace
} // namespace kav
