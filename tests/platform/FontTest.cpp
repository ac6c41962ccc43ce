/*
 * Checks text by drawing it and examining the pixels: how it wraps, where it sits, whether
 * Vietnamese marks stay readable, and how many textures it costs. inkOf finds the box that a text
 * covers, while differenceOf and markPixelsOf compare two texts painted alike. Most positions are
 * given in the program's units and measured in device pixels, so expected values are multiplied by
 * the zoom. The zoom belongs to a shared object, and tests that change it do so before they draw.
 */
#include "client/platform/mFont.h"

#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "engine/Graphics.h"
#include "support/RigTest.h"

namespace kav {
namespace {

using testing::ElementsAre;

class FontTest : public ClientTest {
protected:
    // The zoom is shared, so it is set for each test and not left to what another one chose. The
    // 400 by 100 device pixels are also the bounds that inkOf scans.
    FontTest() : ClientTest({.screen = {400, 100}}) { mGraphics::shared().zoomLevel = 2; }

    /// The device pixels that a white text covers.
    Rect inkOf(std::string_view text, int align = mFont::LEFT, mFont font = mFont::tahoma_7b_white) {
        draw([&](mGraphics& g) { font.drawString(g, text, 100, 20, align); });
        const engine::Bitmap picture = engine().graphics().capture();
        // The box starts inside out, so the first bright pixel sets all four sides. Right and
        // bottom lie one past the last pixel. A text without ink gives a negative size, -400 by
        // -100.
        int left = 400, top = 100, right = 0, bottom = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 400; ++x) {
                // The lowest channel stands for brightness, which is enough for white text. Pixels
                // darker than 0x40 count as background, so the faintest soft edges do not widen
                // the box.
                if ((picture.at(x, y) & 0xFF) < 0x40)
                    continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = y + 1;
            }
        }
        return {left, top, right - left, bottom - top};
    }

    using Painter = std::function<void(mGraphics&, std::string_view)>;

    engine::Bitmap pictureOf(std::string_view text, const Painter& paint) {
        draw([&](mGraphics& g) { paint(g, text); });
        return capture({0, 0, 50, 40});
    }

    /// How much two texts differ where each is drawn by itself, in device pixels' worth.
    double differenceOf(std::string_view a, std::string_view b, const Painter& paint) {
        const engine::Bitmap first = pictureOf(a, paint);
        const engine::Bitmap second = pictureOf(b, paint);
        int sum = 0;
        for (int y = 0; y < first.size().h; ++y) {
            for (int x = 0; x < first.size().w; ++x) {
                // A pixel counts by the channel that differs most, so a change from black to white
                // adds 255, or 1.0 in the result, and one of 51 adds 0.2.
                int most = 0;
                for (const int shift : {0, 8, 16}) {
                    const int one = static_cast<int>(first.at(x, y) >> shift & 0xFF);
                    most = std::max(most, std::abs(one - static_cast<int>(second.at(x, y) >> shift & 0xFF)));
                }
                sum += most;
            }
        }
        return sum / 255.0;
    }

    /// The pixels of white text that `marked` has and `plain` lacks, above the top of `plain`.
    int markPixelsOf(std::string_view plain, std::string_view marked, const Painter& paint) {
        // All three channels must reach 0xA0, which leaves out dark shadows and a grey border such
        // as 0x555555.
        const auto isText = [](engine::Color c) { return std::min({c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF}) >= 0xA0; };
        const engine::Bitmap bare = pictureOf(plain, paint);
        const engine::Bitmap withMark = pictureOf(marked, paint);
        int top = bare.size().h;
        // Finds the first row with text: a hit sets top to y, and that ends the loop. If the plain
        // text shows nothing, top stays at the full height and all rows count as above it.
        for (int y = 0; y < top; ++y) {
            for (int x = 0; x < bare.size().w; ++x)
                top = isText(bare.at(x, y)) ? y : top;
        }
        int count = 0;
        // The plain text has no text pixels in these rows, so whatever is found belongs to the
        // mark and nothing need be subtracted.
        for (int y = 0; y < top; ++y) {
            for (int x = 0; x < withMark.size().w; ++x)
                count += isText(withMark.at(x, y));
        }
        return count;
    }

    // A reference, so it follows the running counts. To compare with an earlier state a test has
    // to copy it first.
    const engine::Graphics::Statistics& statistics = engine().graphics().statistics();
};

TEST_F(FontTest, WordWrap) {
    constexpr mFont font = mFont::tahoma_7;
    // An empty line in the middle is kept, but a line break at the end does not open another line.
    EXPECT_THAT(font.splitFontArray("xin chào\n\nbạn\n", 200), ElementsAre("xin chào", "", "bạn"));
    EXPECT_THAT(font.splitFontArray("một người", font.getWidth("một ngư")), ElementsAre("một", "người"));
    // A word without blanks is cut between whole letters, never inside one, though each of these
    // takes several bytes.
    EXPECT_THAT(font.splitFontArray("ệệệệệ", font.getWidth("ệệ")), ElementsAre("ệệ", "ệệ", "ệ"));
    // When not even one letter fits, an empty line comes first and then one letter to a line, so
    // the splitting still comes to an end.
    EXPECT_THAT(font.splitFontArray("WW", 1), ElementsAre("", "W", "W"));
    EXPECT_THAT(font.splitFontArray("a b", -1), ElementsAre("", "a", "", "b"));
    // A backspace character breaks the line as a line break does, and a last line of nothing but
    // blanks is dropped.
    EXPECT_THAT(font.splitFontArray("a\bb\n  ", 200), ElementsAre("a", "b"));
    EXPECT_THAT(font.splitFontArray("", 200), ElementsAre());
}

TEST_F(FontTest, CaptionsBreakAtBlanksAndKeepBracketsWithTheirName) {
    constexpr mFont font = mFont::tahoma_7b_white;
    // A name in brackets may be cut anywhere, but a closing bracket does not stand alone:
    // "[smallphon]" at the width of "[smallphon" gives up its n as well, leaving "[smallpho" and
    // "n]". "[Bé Na ]" moves the whole of "Na ]" down instead. Repeated blanks shrink to one, and
    // text beyond the last allowed line ends in "...".
    const struct {
        std::string_view caption;
        std::string_view widest; ///< The line is as wide as this text.
        int maxLines;
        std::vector<std::string> lines;
    } cases[] = {
        {"Tab 1\n[Bé Na Siêu Nhân]", "[Bé Na Siêu", 4, {"Tab 1", "[Bé Na Siêu", "Nhân]"}},
        {"Tab 1\n[smallphone1]", "[smallphon", 4, {"Tab 1", "[smallphon", "e1]"}},
        {"Tab 1\n[smallphon]", "[smallphon", 4, {"Tab 1", "[smallpho", "n]"}},
        {"[Bé Na ]", "[Bé Na", 4, {"[Bé", "Na ]"}},
        {"[Mio] Bé", "[Mio", 4, {"[Mi", "o]", "Bé"}},
        {"a  b\n\nc\n", "a b c d", 4, {"a b", "", "c"}},
        {"Tab 3\n[WWWWWWWWWWWWWWWWWWWW]", "[WWWWW", 4, {"Tab 3", "[WWWWW", "WWWWW", "WWWW..."}},
        {"", "a", 4, {}},
    };
    for (const auto& [caption, widest, maxLines, lines] : cases)
        EXPECT_EQ(font.splitCaption(caption, font.getWidth(widest), maxLines), Table<std::string>(lines)) << caption;
}

TEST_F(FontTest, TextIsAlignedOnePixelLeftOfXOnOneBaseline) {
    const Rect left = inkOf("HH");
    // inkOf draws at x 100, which is device pixel 200 at zoom 2; one unit to the left is 198. The
    // extra pixel allows for the gap that the letter itself has at its side.
    EXPECT_NEAR(left.x, 198 + 1, 1);
    EXPECT_NEAR(inkOf("HH", mFont::RIGHT).right(), 198 - 1, 1);
    EXPECT_NEAR(inkOf("HH", mFont::CENTER).center().x, 198, 1);
    EXPECT_NEAR(left.w, 2 * mFont::tahoma_7b_white.getWidth("HH"), 4);

    // The second line lies one line height lower, doubled by the zoom.
    EXPECT_NEAR(inkOf("HH\nHH").bottom(), left.bottom() + 2 * mFont::tahoma_7b_white.getHeight(), 2);

    for (const int zoom : {1, 2}) {
        mGraphics::shared().zoomLevel = zoom;
        for (const mFont font : {mFont::tahoma_7b_white, mFont::tahoma_7_white, mFont::bigNumber_While}) {
            const Rect plain = inkOf("HH", mFont::LEFT, font);
            const Rect marked = inkOf("HẲỄ", mFont::LEFT, font);
            // Equal bottoms mean that the stacked marks do not push the letters down; the next
            // check wants them more than two units above the bare capitals.
            EXPECT_EQ(marked.bottom(), plain.bottom()) << "font " << static_cast<int>(font.id) << " at zoom " << zoom;
            EXPECT_LT(marked.y, plain.y - 2 * zoom) << "font " << static_cast<int>(font.id) << " at zoom " << zoom;
        }
    }
}

TEST_F(FontTest, SmallTextSitsInTheMiddleOfItsLineAtEveryZoom) {
    constexpr mFont font = mFont::tahoma_7_white;
    for (const int zoom : {1, 2, 3}) {
        mGraphics::shared().zoomLevel = zoom;
        const Rect ink = inkOf("H", mFont::LEFT, font);
        // The line runs from 20 to 20 plus the font's height, in units. The space above and below
        // the letter is compared in device pixels, with one unit and two pixels of tolerance: 5 at
        // zoom 3.
        const int above = ink.y - 20 * zoom;
        const int below = (20 + font.getHeight()) * zoom - ink.bottom();
        EXPECT_GE(above, zoom) << "zoom " << zoom;
        EXPECT_NEAR(above, below, zoom + 2) << "zoom " << zoom;
    }
}

TEST_F(FontTest, MarksKeepTheirShapesInEveryFaceAndEdge) {
    constexpr std::pair<std::string_view, std::string_view> MARKED[] = {
        {"a", "á"}, {"a", "à"}, {"a", "ả"}, {"a", "ã"}, {"a", "ă"}, {"a", "â"}, {"o", "ô"}, {"ư", "ứ"}, {"e", "ề"}};
    const struct {
        std::string_view bare, acute, hook;
    } HOOKS[] = {{"a", "á", "ả"}, {"ơ", "ớ", "ở"}};
    const struct {
        std::string_view name;
        bool isSmall;
        Painter paint;
    } looks[] = {
        {"bold", false, [](mGraphics& g, auto t) { mFont::tahoma_7b_white.drawString(g, t, 20, 10, mFont::LEFT); }},
        {"bold, shadowed", false,
         [](mGraphics& g, auto t) {
             mFont::tahoma_7b_white.drawString(g, t, 20, 10, mFont::LEFT, mFont::tahoma_7b_dark);
         }},
        {"small", true, [](mGraphics& g, auto t) { mFont::tahoma_7_white.drawString(g, t, 20, 10, mFont::LEFT); }},
        {"small, bordered", true,
         [](mGraphics& g, auto t) {
             mFont::tahoma_7_white.drawStringBorder(g, t, 20, 10, mFont::LEFT, mFont::tahoma_7_grey);
         }},
        {"outlined", false, [](mGraphics& g, auto t) { mFont::bigNumber_While.drawString(g, t, 20, 10, mFont::LEFT); }},
    };
    for (const int zoom : {1, 2}) {
        mGraphics::shared().zoomLevel = zoom;
        for (const auto& [name, isSmall, paint] : looks) {
            // A hook above a letter that blurs into the same smudge as an acute reads as one: it must differ from
            // the acute nearly as much as the acute from the bare letter. The smallest faces have the fewest pixels
            // to keep them apart; at zoom 2 an outline alone widens the gap to the bare letter.
            if (zoom == 1) {
                // The hook must reach two thirds of the other difference: if the acute differs
                // from the bare letter by 6, the hook must differ from the acute by at least 4.
                for (const auto& [bare, acute, hook] : HOOKS)
                    EXPECT_GE(3 * differenceOf(hook, acute, paint), 2 * differenceOf(bare, acute, paint))
                        << hook << " in " << name;
            }
            // A hinter that snaps the marks to the pixel grid draws a tilde as a bar. The small face at zoom 1 has no
            // room for a wave, but its marks must still show in the text's colour.
            if (zoom > 1 || !isSmall) {
                // The letter with the macron is what a flattened tilde would look like. The two
                // must differ by as much as one full pixel at zoom 1 and two at zoom 2.
                EXPECT_GE(differenceOf("ã", "ā", paint), zoom) << name << " at zoom " << zoom;
                continue;
            }
            int shown = 0;
            for (const auto& [plain, marked] : MARKED)
                shown += markPixelsOf(plain, marked, paint);
            // The pairs are counted together, so a single faint mark does not fail the face.
            EXPECT_GE(shown, 4) << name << " at zoom " << zoom;
        }
    }
}

TEST_F(FontTest, TheBlackSquareIsSolid) {
    const Rect ink = inkOf("■");
    EXPECT_EQ(ink.w, ink.h);
    // A gap or a soft edge would belong to the box but not be pure white, and the count would fall
    // short of the area.
    EXPECT_EQ(countPixels({0, 0, 200, 50}, 0xFFFFFF), ink.w * ink.h);
}

TEST_F(FontTest, AnOutlinedTextIsOneCachedTextureInItsOwnColours) {
    const auto paint = [](mGraphics& g) {
        mFont::bigNumber_orange.drawStringBorder(g, "-1250", 50, 10, mFont::CENTER, mFont::bigNumber_black);
    };
    draw(paint);
    EXPECT_GT(countPixels({0, 0, 200, 50}, 0xFF0000), 50);
    EXPECT_GT(countPixels({0, 0, 200, 50}, 0x5C0000), 300);

    // The first drawing has already made the texture. The copy taken here lets the second show
    // that it costs one draw call and no new texture.
    const auto before = statistics;
    // Painting without draw keeps the work of a whole picture out of the counts.
    mGraphics g;
    paint(g);
    EXPECT_EQ(statistics.drawCalls, before.drawCalls + 1);
    EXPECT_EQ(statistics.liveTextures, before.liveTextures);
}

TEST_F(FontTest, NoTextGrowsTheCacheWithoutBoundOrEndsThePaint) {
    draw([](mGraphics& g) {
        // All these labels differ and belong to one picture, so the cache must let some go while
        // that picture is still being painted.
        for (int i = 0; i < 1200; ++i)
            mFont::tahoma_7_white.drawString(g, text::concat(i), 0, 0, mFont::LEFT);
        // A very long line, nothing but line breaks, bytes that are not valid UTF-8, and a lone
        // blank. The length of 4 is given because the third text begins with a zero byte, which
        // would otherwise end it.
        for (const std::string& text :
             {std::string(32767, 'W'), std::string(32767, '\n'), std::string("\0\xFF\xE1\x80", 4), std::string(" ")})
            mFont::tahoma_7_white.drawStringBorder(g, text, 190, 20, mFont::RIGHT, mFont::tahoma_7_grey);
    });
    EXPECT_LT(statistics.liveTextures, 600);
    // Grey border pixels show that text still reaches the screen after the cache has been filled.
    EXPECT_GT(countPixels({150, 15, 40, 20}, 0x555555), 0);

    // Ninety-nine pictures draw only "a" and the last one draws "b". The many labels from before
    // must have gone through lack of use, since so few new ones come in.
    for (int picture = 0; picture < 100; ++picture)
        draw([&](mGraphics& g) { mFont::tahoma_7_white.drawString(g, picture < 99 ? "a" : "b", 0, 0, mFont::LEFT); });
    EXPECT_LT(statistics.liveTextures, 10) << "labels that are no longer drawn stay";
}

} // namespace
} // namespace kav
