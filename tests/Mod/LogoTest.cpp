/*
 * Checks that the animated logo lets go of its frame textures once it has gone undrawn for
 * KEEP_UNSHOWN_MS, and loads them again when it is next drawn.
 */
#include "client/Mod/Logo.h"

#include "client/platform/Image.h"
#include "client/platform/mGraphics.h"
#include "support/InGame.h"

#include <memory>
#include <vector>

namespace kav {
namespace {

constexpr int FRAMES_SHOWN = 8;
constexpr Point CENTRE{100, 60};

class LogoInGame : public InGame {
protected:
    LogoInGame() { painting = false; }

    /// Shows the logo long enough for so many of its frames, and gives their textures.
    std::vector<std::weak_ptr<engine::Texture>> showFrames() {
        // Weak pointers, so that the test does not itself keep alive the textures whose release it
        // counts.
        std::vector<std::weak_ptr<engine::Texture>> frames;
        for (int frame = 0; frame < FRAMES_SHOWN; ++frame) {
            draw([](mGraphics& g) { Logo::gI().PaintAnimatedLogo(g, CENTRE.x, CENTRE.y, {160, 80}); });
            frames.push_back(Logo::gI().GetCurrentLogoFrame()->texture);
            skipTime(1000 / Logo::LOGO_FPS);
        }
        return frames;
    }

    static int countLive(const std::vector<std::weak_ptr<engine::Texture>>& frames) {
        return static_cast<int>(std::ranges::count_if(frames, [](const auto& frame) { return !frame.expired(); }));
    }
};

TEST_F(LogoInGame, ItsFramesGoWhenItIsNoLongerShownAndComeBackWithIt) {
    const auto frames = showFrames();
    // The two waits stand on either side of the limit: about 500 ms before it all eight textures
    // must live, and 500 ms after it none may.
    runFor(Logo::KEEP_UNSHOWN_MS - 500);
    EXPECT_EQ(countLive(frames), FRAMES_SHOWN) << "a short pause keeps them";
    runFor(1000);
    EXPECT_EQ(countLive(frames), 0);

    EXPECT_EQ(countLive(showFrames()), FRAMES_SHOWN);
    EXPECT_NE(pixel(CENTRE), 0) << "the logo is drawn again";
}

} // namespace
} // namespace kav
