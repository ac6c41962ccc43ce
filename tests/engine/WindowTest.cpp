/*
 * Checks how the window side tells software rendering by its name, how it puts a question to a
 * child process with a time limit, and what a hidden window does to the frames. The first two call
 * free functions directly. The last runs a whole engine on SDL's dummy display, with a Counter as
 * the scene's object whose totals live in the fixture.
 */
#include "engine/Window.h"

#include "engine/Engine.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

TEST(WindowTest, OnlyOpenGlDrawnByTheProcessorCountsAsSoftware) {
    // The word LLVM alone proves nothing: the AMD and SVGA3D names contain it too and still count
    // as hardware. An unknown, empty name does as well.
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"SVGA3D; build: RELEASE;  LLVM;", false},
        {"", false},
    };
    for (const auto& [name, isSoftware] : cases)
        EXPECT_EQ(isSoftwareRasteriser(name), isSoftware) << name;
}

TEST(WindowTest, AChildThatGivesNoAnswerInTimeOrDiesIsGivenUpOn) {
    // One child answers, one exits without an answer, and one sleeps until the 300 ms are over.
    // _exit ends the child without running the exit handlers it shares with the test program.
    const std::pair<std::function<char()>, std::optional<char>> cases[] = {
        {[] { return 'x'; }, 'x'},
        {[]() -> char { _exit(EXIT_FAILURE); }, std::nullopt},
        {[]() -> char {
             for (;;)
                 pause();
         },
         std::nullopt},
    };
    for (const auto& [question, answer] : cases)
        EXPECT_EQ(askChildProcess(question, std::chrono::milliseconds(300)), answer);
}

/// Counts the calls that matter to a window: fixed steps and the Repaint events on which a game paints.
class Counter final : public Behaviour {
public:
    // The loop owns the counter, so it counts into variables of the test, which can read them at
    // any time.
    explicit Counter(int& steps, int& repaints) : steps_(steps), repaints_(repaints) {}

    Lifetime onCreate() override { return Lifetime::OutlivesScene; }
    void onFixedStep() override { ++steps_; }
    void onGui(GuiEvent event) override { repaints_ += event == GuiEvent::Repaint; }

private:
    int& steps_;
    int& repaints_;
};

/// A real window, on the library's display that shows nothing.
class DisplayTest : public testing::Test {
protected:
    DisplayTest() {
        // SDL reads the driver names when it starts, so they must be set before the engine is
        // made.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine_.emplace(Config{.dataFolder = folder_ + "/data", .resourceFolder = folder_}, clock_);
        // At twice the speed, a frame of 20 ms is 40 ms of game time, which is one fixed step.
        engine_->loop().setTimeScale(2);
        engine_->loop().registerScene("counted", [this] { return std::make_unique<Counter>(steps, repaints); });
        engine_->loop().loadScene("counted");
    }

    ~DisplayTest() override {
        // The engine goes first, while its folder and display settings are still there.
        engine_.reset();
        unsetenv("SDL_VIDEODRIVER");
        std::filesystem::remove_all(folder_);
    }

    /// The one window there is.
    static SDL_Window* window() {
        // The engine's window is found by trying SDL's ids, which start at 1.
        for (Uint32 id = 1; id < 64; ++id) {
            if (SDL_Window* window = SDL_GetWindowFromID(id))
                return window;
        }
        throw std::logic_error("no window is open");
    }

    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock_.advanceMillis(20);
            engine_->runFrame();
        }
    }

    int steps = 0;
    int repaints = 0;

private:
    static std::string madeFolder() {
        std::string folder = (std::filesystem::temp_directory_path() / "kav-window-XXXXXX").string();
        // mkdtemp replaces the six X in place, so the string then holds the real name.
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("cannot create " + folder);
        return folder;
    }

    // The folder and the clock are declared before the engine that uses them, so they outlive it.
    std::string folder_ = madeFolder();
    ManualClock clock_{0};
    std::optional<Engine> engine_;
};

TEST_F(DisplayTest, AHiddenWindowGetsNoRepaintWhileTheGameGoesOnAndIsRepaintedOnceShown) {
    runFrames(1);
    ASSERT_EQ(repaints, 1);
    const int stepsShown = steps;

    SDL_HideWindow(window());
    runFrames(10);
    EXPECT_EQ(repaints, 1);
    // Ten hidden frames still make ten steps, so the game goes on unseen.
    EXPECT_EQ(steps, stepsShown + 10);

    SDL_ShowWindow(window());
    runFrames(1);
    // One frame after showing is enough for the repaint.
    EXPECT_EQ(repaints, 2);
    EXPECT_EQ(steps, stepsShown + 11);
}

} // namespace
} // namespace engine
