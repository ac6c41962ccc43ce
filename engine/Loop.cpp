/*
 * Runs a game frame by frame and changes its scenes between callbacks. A frame loads the pending
 * scene, sends Layout, turns elapsed clock time into fixed steps, runs the tasks and sends the
 * closing GUI event. `loadScene` only notes a name; `loadPendingScene` acts on it at the start of
 * a frame and after each callback made through `callAll`.
 */
#include "engine/Loop.h"

#include "engine/Clock.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

/// After a longer stall the game goes on from where it was, instead of racing to catch up.
constexpr std::int64_t MAX_CATCH_UP_MICROS = 250'000;

} // namespace

Loop::Loop(const Clock& clock) : clock_(clock), lastFrameMicros_(clock.tickMicros()) {}

void Loop::registerScene(std::string name, SceneFactory factory) {
    scenes_.insert_or_assign(std::move(name), std::move(factory));
}

void Loop::loadScene(const std::string& name) {
    if (!scenes_.contains(name))
        throw std::invalid_argument("no scene is named " + name);
    pendingScene_ = name;
}

void Loop::clear() {
    tasks_.clear();
    objects_.clear();
    sceneObject_.reset();
    // Goes together with the scenes: a name left pending would make `at` throw at the next load.
    pendingScene_.reset();
    scenes_.clear();
}

void Loop::startTask(Task task) {
    tasks_.push_back(std::move(task));
}

void Loop::setPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused || hasQuit_)
        return;
    // Time that passes during a pause is dropped here on resuming, so it brings no fixed steps.
    skipElapsedTime();
    callAll([paused](Behaviour& behaviour) { behaviour.onPause(paused); });
}

void Loop::runFrame(GuiEvent last) {
    if (hasQuit_)
        return;
    if (!paused_ && !quitRequested_) {
        ++frameNumber_;
        loadPendingScene();
        callAll([](Behaviour& behaviour) { behaviour.onGui(GuiEvent::Layout); });
        runFixedSteps();
        runTasks();
        if (!quitRequested_)
            callAll([last](Behaviour& behaviour) { behaviour.onGui(last); });
    }
    if (quitRequested_) {
        hasQuit_ = true;
        callAll([](Behaviour& behaviour) { behaviour.onQuit(); });
    }
}

std::int64_t Loop::microsToNextStep() const {
    // With 10'000 owed at scale 2, the step is due (40'000 - 10'000) / 2 = 15'000 microseconds
    // after the last frame. Rounding up avoids waking just before it.
    const double fromLastFrame = std::ceil(static_cast<double>(STEP_MICROS - owedScaledMicros_) / timeScale_);
    return std::max<std::int64_t>(0, lastFrameMicros_ + std::llround(fromLastFrame) - clock_.tickMicros());
}

void Loop::skipElapsedTime() {
    lastFrameMicros_ = clock_.tickMicros();
}

template <class Call>
void Loop::callAll(Call call) {
    // A copy, because a scene loaded on the way drops and adds objects.
    const std::vector<std::weak_ptr<Behaviour>> called(objects_.begin(), objects_.end());
    for (const auto& object : called) {
        if (const auto behaviour = object.lock())
            call(*behaviour);
        loadPendingScene();
    }
}

void Loop::loadPendingScene() {
    // Loops because `onCreate` or `onStart` may itself ask for another scene.
    while (const auto name = std::exchange(pendingScene_, std::nullopt)) {
        // The old scene's object leaves the list before the factory runs; one that outlives its
        // scene stays in it.
        std::erase(objects_, std::exchange(sceneObject_, nullptr));

        const std::shared_ptr<Behaviour> behaviour = scenes_.at(*name)();
        const Behaviour::Lifetime lifetime = behaviour->onCreate();
        if (lifetime == Behaviour::Lifetime::EndsNow)
            continue;
        if (lifetime == Behaviour::Lifetime::EndsWithScene)
            sceneObject_ = behaviour;
        objects_.push_back(behaviour);
        behaviour->onStart();
    }
}

void Loop::runFixedSteps() {
    const std::int64_t now = clock_.tickMicros();
    const std::int64_t elapsed = std::min(now - std::exchange(lastFrameMicros_, now), MAX_CATCH_UP_MICROS);
    // With nothing owed before, a stall of one second counts as 250'000, which at scale 1 gives
    // six steps and leaves 10'000 owed to later frames.
    owedScaledMicros_ += std::llround(static_cast<double>(elapsed) * timeScale_);
    for (; owedScaledMicros_ >= STEP_MICROS && !quitRequested_; owedScaledMicros_ -= STEP_MICROS)
        callAll([](Behaviour& behaviour) { behaviour.onFixedStep(); });
}

void Loop::runTasks() {
    // A task may start others, which then wait for the next frame.
    for (Task& task : std::exchange(tasks_, {})) {
        if (task())
            tasks_.push_back(std::move(task));
    }
}

} // namespace engine
