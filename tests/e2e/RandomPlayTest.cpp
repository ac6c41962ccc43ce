// A player without a plan: whatever it taps or types, no guard may have anything to catch.
#include "TabManagement.h"
#include "client/frame/GameCanvas.h"
#include "client/platform/Text.h"
#include "client/ui/ChatTextField.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Chat.h"
#include "sandbox/world/Maps.h"
#include "support/InGame.h"

#include <iostream>
#include <random>
#include <set>

namespace kav {
namespace {

using engine::Key;

constexpr FixedTable ARROWS{Key::Left, Key::Right, Key::Up, Key::Down};
// Repeats are weights for oneOf: with 18 entries, Return comes up 3 times in 18 and Down 2 times
// in 18.
constexpr FixedTable CONTROL_KEYS{Key::Return, Key::Return, Key::Return, Key::Down,  Key::Down,      Key::Up,
                                  Key::Left,   Key::Right,  Key::F1,     Key::F2,    Key::F3,        Key::Escape,
                                  Key::Tab,    Key::Space,  Key::At,     Key::Minus, Key::Backspace, Key::KeypadEnter};
constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr FixedTable CLIENT_WORDS{"ts",   "tsnguoi", "ak",    "anhat", "ahs", "ukhu",    "set1",
                                  "set2", "cset1",   "cset2", "xset1", "htl", "vqmm",    "loadskill",
                                  "cn",   "k 1",     "k 9",   "s 2",   "s 4", "atc chào"};
constexpr FixedTable ANSWERS{"0", "1", "7", "-1", "250", "99999999999", " ", "Việt", "a|b$c", "{0}"};

/// The parameter is the seed, which also picks the platform and the screen.
class RandomPlay : public SandboxTest, public testing::WithParamInterface<int> {
protected:
    RandomPlay() : SandboxTest(options(GetParam())) {
        recording = false;
        // Gathers the distinct commands the sandbox was asked for; play prints how many there
        // were, as a measure of how far the run got.
        world.server.requested.listen([this](const sandbox::Session&, int command) { commands_.insert(command); });
        // The old hook is moved into the capture and called first, so the world still advances;
        // replacing it outright would leave the sandbox standing still.
        beforeStep = [this, updateWorld = beforeStep] {
            updateWorld();
            ++steps_;
        };
    }

    // Progress is measured by the growth of steps_, because one action may take no step or dozens.
    // The run can therefore end a few steps past the asked number. Steps spent in begin do not
    // count, since `before` is read after it.
    void play(int steps) {
        std::set<std::string> caught;
        for (int played = 0; played < steps;) {
            if (played == 0 || hasQuit() || steps_ - lastInGame_ > LONGEST_ABSENCE)
                begin();
            const int before = steps_;
            act();
            played += steps_ - before;
            // A failure is reported the first time its text appears, so one that recurs at every
            // step does not flood the output.
            for (const std::string& failure : takeFailures()) {
                if (caught.insert(failure).second)
                    ADD_FAILURE() << "after " << played << " steps: " << failure;
            }
        }
        std::cout << "soak: " << steps << " random steps, " << commands_.size() << " kinds of request\n";
    }

private:
    /// Steps outside the game after which the player, who may never find the way back, starts the program again.
    static constexpr int LONGEST_ABSENCE = 600;

    static RigOptions options(int seed) {
        // The remainder picks the device: seed 0 is the default rig, 1 the phone, 2 the small
        // window, 3 the phone of 960 x 540, and 4 the default again.
        const FixedTable devices{RigOptions{}, phone(), smallWindow(), phone({960, 540})};
        RigOptions chosen = devices[seed % devices.size()];
        chosen.seed = static_cast<uint64_t>(seed);
        return chosen;
    }

    // Gives 0 to limit - 1, so the limit must be above 0. A plain remainder of mt19937 yields the
    // same draws with every standard library, which the standard distributions do not promise.
    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    auto oneOf(const auto& choices) { return choices[below(static_cast<int>(choices.size()))]; }

    /// Two tabs enter the game; the third is left for the player to start.
    void begin() {
        // On the first call lastInGame_ is still 0 and the program is fresh, so there is nothing
        // to restart.
        if (lastInGame_ > 0)
            restart();
        // The second factor is 0 or 1, so at least half of the starts are on map 0.
        const int map = below(sandbox::MAP_COUNT) * below(2);
        for (const int tab : {0, 1}) {
            const auto place = [&](sandbox::Player& player) { player.place.map = map; };
            world.enterGame(tab, place, text::concat("random", world.server.players().size()));
        }
        lastInGame_ = steps_;
    }

    // Does one weighted action unpainted, then a single painted step, and notes whether the shown
    // tab is in the game.
    void act() {
        const struct {
            int weight;
            void (RandomPlay::*act)();
        } actions[] = {
            {40, &RandomPlay::tapSomewhere}, {8, &RandomPlay::dragSomewhere}, {24, &RandomPlay::pressControlKey},
            {10, &RandomPlay::pressLetter},  {5, &RandomPlay::walk},          {2, &RandomPlay::turnWheel},
            {5, &RandomPlay::chat},          {2, &RandomPlay::answer},        {1, &RandomPlay::switchTab},
            {3, &RandomPlay::wait},
        };
        painting = false;
        // The weights add up to 100, so some action is always found. A lot of 47 leaves 7 after
        // the taps and -1 after the drags, so it drags; 48 leaves 0 there and falls through to the
        // control keys.
        int lot = below(100);
        for (const auto& action : actions) {
            if ((lot -= action.weight) < 0) {
                (this->*action.act)();
                break;
            }
        }
        painting = true;
        step();
        if (hasQuit())
            return;
        // The action may have switched tabs, and the singletons read next must be those of the tab
        // on show.
        enter(TabManagement::gI().tabIndex);
        if (GameCanvas::gI().isCurrent<GameScr>())
            lastInGame_ = steps_;
    }

    /// Half of them lie at the left or along the bottom, where the panel, the menus and the buttons are.
    Point somePoint() {
        const auto& canvas = GameCanvas::gI();
        // Region 0 keeps x below 176, region 1 keeps y within the lowest 70 rows, and 2 and 3
        // cover the whole canvas.
        const int region = below(4);
        const int x = below(region == 0 ? 176 : canvas.w);
        const int y = region == 1 ? canvas.h - 1 - below(70) : below(canvas.h);
        return {x, y};
    }

    void tapSomewhere() {
        const Point at = somePoint();
        // One or two taps on the same point, so double taps occur too.
        for (int taps = 1 + below(2); taps > 0; --taps)
            tap(at);
    }
    void dragSomewhere() {
        const Point from = somePoint();
        drag(from, somePoint());
    }
    void pressControlKey() { press(oneOf(CONTROL_KEYS)); }
    void pressLetter() { type(std::string(1, oneOf(LETTERS))); }
    void turnWheel() { wheel(below(7) - 3); }
    // 0 and 1 give tab 0, 2 and 3 give tab 1, and 4 gives tab 2, which is thus shown less often.
    void switchTab() { showTab(below(5) / 2); }
    void wait() { step(below(40)); }
    void walk() {
        const Key arrow = oneOf(ARROWS);
        keyDown(arrow);
        wait();
        keyUp(arrow);
    }
    void answer() {
        type(oneOf(ANSWERS));
        press(Key::Return);
    }
    void chat() {
        press('r');
        // Without an open chat field the word would go to whatever else has the keys.
        if (!ChatTextField::gI().isShow)
            return;
        const std::string word = below(3) == 0 ? oneOf(CLIENT_WORDS) : oneOf(sandbox::chatWords(world.server));
        // The bare word "map" gets a random map number after it; other words are typed as they
        // stand.
        type(word == "map" ? text::concat("map ", below(sandbox::MAP_COUNT)) : word);
        press(Key::Return);
    }

    // Seeded by the parameter, so a failing seed can be played again.
    std::mt19937 random_{static_cast<unsigned>(GetParam())};
    std::set<int> commands_;
    int steps_ = 0;
    int lastInGame_ = 0;
};

// Two suites of the same play, so that the short and the long run can have seeds of their own.
class ShortRandomPlay : public RandomPlay {};
class LongRandomPlay : public RandomPlay {};

TEST_P(ShortRandomPlay, NoGuardCatchesAnything) {
    play(400);
}
INSTANTIATE_TEST_SUITE_P(PcAndPhone, ShortRandomPlay, testing::Values(0, 1));

TEST_P(LongRandomPlay, NoGuardCatchesAnything) {
    play(5000);
}
// GoogleTest skips the DISABLED_ prefix unless told otherwise. Seeds 0 to 39 give each of the four
// devices ten runs.
INSTANTIATE_TEST_SUITE_P(DISABLED_Soak, LongRandomPlay, testing::Range(0, 40));

} // namespace
} // namespace kav
