/*
 * Checks in which order the loop calls its objects, and how many fixed steps it makes, on a clock
 * that moves only when told to. Tracer objects write their calls into one shared string.
 * frameAfter advances the clock, runs one frame and takes the string away, so a test compares
 * exactly what that frame did.
 */
#include "engine/Loop.h"

#include "engine/Clock.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Lifetime = Behaviour::Lifetime;

/// Writes each call into a trace, as its name and a letter.
class Tracer final : public Behaviour {
public:
    Tracer(std::string& trace, char name, Lifetime lifetime, std::function<void()>& onStep)
        : trace_(trace), name_(name), lifetime_(lifetime), onStep_(onStep) {}

    Lifetime onCreate() override { return lifetime_; }
    void onStart() override { note('s'); }
    void onGui(GuiEvent event) override { note(event == GuiEvent::Repaint ? 'r' : 'l'); }
    void onPause(bool paused) override { note(paused ? 'p' : 'u'); }
    void onQuit() override { note('q'); }
    void onFixedStep() override {
        // The action is shared by the tracers and emptied before it runs, so the first object to
        // step performs it once, before its own 'f' is noted.
        if (const auto act = std::exchange(onStep_, nullptr))
            act();
        note('f');
    }

private:
    void note(char call) { trace_ += {name_, call, ' '}; }

    std::string& trace_;
    char name_;
    Lifetime lifetime_;
    std::function<void()>& onStep_;
};

class LoopTest : public testing::Test {
protected:
    LoopTest() {
        for (const auto& [name, lifetime] :
             {std::pair{'A', Lifetime::OutlivesScene}, {'B', Lifetime::EndsWithScene}, {'C', Lifetime::EndsNow}})
            addScene(name, lifetime);
        loop.loadScene("A");
    }

    void addScene(char name, Lifetime lifetime) {
        loop.registerScene({name}, [=, this] { return std::make_unique<Tracer>(trace, name, lifetime, onNextStep); });
    }

    std::string frameAfter(int millis) {
        clock.advanceMillis(millis);
        loop.runFrame();
        return std::exchange(trace, {});
    }

    int stepsIn(int frames, int millisEach) {
        int steps = 0;
        for (int i = 0; i < frames; ++i)
            steps += static_cast<int>(std::ranges::count(frameAfter(millisEach), 'f'));
        return steps;
    }

    ManualClock clock{0};
    Loop loop{clock};
    std::string trace;
    std::function<void()> onNextStep;
};

TEST_F(LoopTest, StepsFollowScaledTimeAndCatchUpIsBounded) {
    // 1000 ms make 25 steps, so a step is 40 ms of scaled time. Twice the speed gives 50 steps,
    // and ten times gives 250.
    EXPECT_EQ(stepsIn(100, 10), 25);
    loop.setTimeScale(2);
    EXPECT_EQ(stepsIn(200, 5), 50);
    loop.setTimeScale(10);
    EXPECT_EQ(stepsIn(20, 50), 250);
    loop.setTimeScale(2);
    // An hour in one frame would be 180000 steps, but the loop gives up most of them.
    EXPECT_THAT(stepsIn(1, 3'600'000), testing::AllOf(testing::Gt(1), testing::Lt(20)));
}

TEST_F(LoopTest, ASceneLoadsAfterTheRunningCallbackAndEndsTheLastOnesObject) {
    EXPECT_EQ(frameAfter(0), "As Al Ar ");
    onNextStep = [&] { loop.loadScene("B"); };
    // A's step finishes before B starts. A outlives its scene and stays, and B joins in time for
    // the repaint.
    EXPECT_EQ(frameAfter(40), "Al Af Bs Ar Br ");
    onNextStep = [&] { loop.loadScene("C"); };
    // The load takes effect right after A's step, so B ends before it can step or repaint. C ends
    // on creation and leaves no trace.
    EXPECT_EQ(frameAfter(40), "Al Bl Af Ar ");
    EXPECT_THROW(loop.loadScene("D"), std::invalid_argument);
}

TEST_F(LoopTest, APauseStopsTimeAndAQuitIsReportedOnce) {
    frameAfter(0);
    loop.setPaused(true);
    EXPECT_EQ(frameAfter(5000), "Ap ");
    loop.setPaused(false);
    // The 5000 ms of the pause are not caught up: no step follows.
    EXPECT_EQ(frameAfter(0), "Au Al Ar ");

    onNextStep = [&] { loop.quit(); };
    // 200 ms would hold five steps, yet the quit ends the frame after the first, without a
    // repaint.
    EXPECT_EQ(frameAfter(200), "Al Af Aq ");
    EXPECT_EQ(frameAfter(200), "");
}

TEST_F(LoopTest, ATaskRunsOnceAFrameUntilItIsDone) {
    int runs = 0;
    loop.startTask([&] { return ++runs < 3; });
    // Several steps fit into this frame, but the task runs once. It then runs even in frames of 0
    // ms, until it returns false on its third run.
    frameAfter(200);
    EXPECT_EQ(runs, 1);
    stepsIn(5, 0);
    EXPECT_EQ(runs, 3);
}

} // namespace
} // namespace engine
