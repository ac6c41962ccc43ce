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
    FontTest() : ClientTest({.screen = {400, 100}}) { mGraphics::shared().zoomLevel = 2; }

    /// The device pixels that a white text covers.
    Rect inkOf(std::string_view text, int align = mFont::LEFT, mFont font = mFont::tahoma_7b_white) {
        draw([&](mGraphics& g) { font.drawString(g, text, 100, 20, align); });
        const engine::Bitmap picture = engine().graphics().capture();
        int left = 400, top = 100, right = 0, bottom = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 400; ++x) {
                if ((picture.at(x, y) & 0xFF) < 0x40)
                    continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = y + 1;
            }
        }
        return {left, top, right - left, bottom - top};
    }

    const engine::Graphics::Statistics& statistics = engine().graphics().statistics();
};

TEST_F(FontTest, WordWrap) {
    constexpr mFont font = mFont::tahoma_7;
    EXPECT_THAT(font.splitFontArray("xin chào\n\nbạn\n", 200), ElementsAre("xin chào", "", "bạn"));
    EXPECT_THAT(font.splitFontArray("một người", font.getWidth("một ngư")), ElementsAre("một", "người"));
    EXPECT_THAT(font.splitFontArray("ệệệệệ", font.getWidth("ệệ")), ElementsAre("ệệ", "ệệ", "ệ"));
    EXPECT_THAT(font.splitFontArray("WW", 1), ElementsAre("", "W", "W"));
    EXPECT_THAT(font.splitFontArray("a b", -1), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(font.splitFontArray("a\bb\n  ", 200), ElementsAre("a", "b"));
    EXPECT_THAT(font.splitFontArray("", 200), ElementsAre());
}

TEST_F(FontTest, CaptionsBreakAtBlanksAndKeepBracketsWithTheirName) {
    constexpr mFont font = mFont::tahoma_7b_white;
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
    EXPECT_NEAR(left.x, 198 + 1, 1);
    EXPECT_NEAR(inkOf("HH", mFont::RIGHT).right(), 198 - 1, 1);
    EXPECT_NEAR(inkOf("HH", mFont::CENTER).center().x, 198, 1);
    EXPECT_NEAR(left.w, 2 * mFont::tahoma_7b_white.getWidth("HH"), 4);

    const Rect marked = inkOf("HẲỄ");
    EXPECT_EQ(marked.bottom(), left.bottom());
    EXPECT_LT(marked.y, left.y - 4);
    EXPECT_NEAR(inkOf("HH\nHH").bottom(), left.bottom() + 2 * mFont::tahoma_7b_white.getHeight(), 2);
}

TEST_F(FontTest, SmallTextSitsInTheMiddleOfItsLineAtEveryZoom) {
    constexpr mFont font = mFont::tahoma_7_white;
    for (const int zoom : {1, 2, 3}) {
        mGraphics::shared().zoomLevel = zoom;
        const Rect ink = inkOf("H", mFont::LEFT, font);
        const int above = ink.y - 20 * zoom;
        const int below = (20 + font.getHeight()) * zoom - ink.bottom();
        EXPECT_GE(above, zoom) << "zoom " << zoom;
        EXPECT_NEAR(above, below, zoom + 2) << "zoom " << zoom;
    }
}

TEST_F(FontTest, TheBlackSquareIsSolid) {
    const Rect ink = inkOf("■");
    EXPECT_EQ(ink.w, ink.h);
    EXPECT_EQ(countPixels({0, 0, 200, 50}, 0xFFFFFF), ink.w * ink.h);
}

TEST_F(FontTest, AnOutlinedTextIsOneCachedTextureInItsOwnColours) {
    const auto paint = [](mGraphics& g) {
        mFont::bigNumber_orange.drawStringBorder(g, "-1250", 50, 10, mFont::CENTER, mFont::bigNumber_black);
    };
    draw(paint);
    EXPECT_GT(countPixels({0, 0, 200, 50}, 0xFF0000), 50);
    EXPECT_GT(countPixels({0, 0, 200, 50}, 0x5C0000), 300);

    const auto before = statistics;
    mGraphics g;
    paint(g);
    EXPECT_EQ(statistics.drawCalls, before.drawCalls + 1);
    EXPECT_EQ(statistics.liveTextures, before.liveTextures);
}

TEST_F(FontTest, NoTextGrowsTheCacheWithoutBoundOrEndsThePaint) {
    draw([](mGraphics& g) {
        for (int i = 0; i < 1200; ++i)
            mFont::tahoma_7_white.drawString(g, text::concat(i), 0, 0, mFont::LEFT);
        for (const std::string& text :
             {std::string(32767, 'W'), std::string(32767, '\n'), std::string("\0\xFF\xE1\x80", 4), std::string(" ")})
            mFont::tahoma_7_white.drawStringBorder(g, text, 190, 20, mFont::RIGHT, mFont::tahoma_7_grey);
    });
    EXPECT_LT(statistics.liveTextures, 600);
    EXPECT_GT(countPixels({150, 15, 40, 20}, 0x555555), 0);

    for (int picture = 0; picture < 100; ++picture)
        draw([&](mGraphics& g) { mFont::tahoma_7_white.drawString(g, picture < 99 ? "a" : "b", 0, 0, mFont::LEFT); });
    EXPECT_LT(statistics.liveTextures, 10) << "labels that are no longer drawn stay";
}

} // namespace
} // namespace kav
