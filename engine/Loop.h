#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Clock;

/// A frame has two GUI events: Layout before its fixed steps and Repaint after them.
enum class GuiEvent { Layout, Repaint };

/// The object of a scene, through which the engine drives a game.
class Behaviour {
public:
    enum class Lifetime { EndsWithScene, OutlivesScene, EndsNow };

    virtual ~Behaviour() = default;

    /// Called as its scene loads.
    virtual Lifetime onCreate() { return Lifetime::EndsWithScene; }
    /// Called once, before its first fixed step or GUI event.
    virtual void onStart() {}
    virtual void onFixedStep() {}
    virtual void onGui(GuiEvent) {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}
};

/// Scenes, and the schedule on which their objects are called.
class Loop {
public:
    using SceneFactory = std::function<std::unique_ptr<Behaviour>()>;
    /// Does one frame's share of its work and returns whether there is more.
    using Task = std::function<bool()>;

    /// The length of a fixed step in scaled time.
    static constexpr std::int64_t STEP_MICROS = 40'000;

    explicit Loop(const Clock& clock);

    void registerScene(std::string name, SceneFactory factory);
    /// Takes effect after the running callback, or at the next frame. Throws for a name that is not registered.
    void loadScene(const std::string& name);
    /// Outside a frame, makes a `loadScene` take effect at once.
    void loadPendingScene();
    /// Drops every scene, object and task, without calling them.
    void clear();

    void startTask(Task task);

    /// Scaled time passes this many times as fast as the clock.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }
    void setFrameRate(int framesPerSecond) { frameRate_ = framesPerSecond; }
    int frameRate() const { return frameRate_; }
    std::int64_t frameNumber() const { return frameNumber_; }

    /// A paused application runs no frames.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    /// Ends the application when the running frame is over.
    void quit() { quitRequested_ = true; }
    bool isQuitting() const { return quitRequested_; }
    bool hasQuit() const { return hasQuit_; }

    /// Runs the fixed steps that are due, between a Layout event and `last`.
    void runFrame(GuiEvent last = GuiEvent::Repaint);
    /// The clock time after which one more fixed step is due.
    std::int64_t microsToNextStep() const;
    /// No fixed steps make up for the time since the last frame.
    void skipElapsedTime();

private:
    template <class Call>
    void callAll(Call call);
    void runFixedSteps();
    void runTasks();

    const Clock& clock_;
    std::map<std::string, SceneFactory> scenes_;
    std::optional<std::string> pendingScene_;
    std::vector<std::shared_ptr<Behaviour>> objects_;
    /// The one of them that ends with the current scene, if any.
    std::shared_ptr<Behaviour> sceneObject_;
    std::vector<Task> tasks_;

    float timeScale_ = 1;
    int frameRate_ = 60;
    std::int64_t frameNumber_ = 0;
    std::int64_t lastFrameMicros_;
    std::int64_t owedScaledMicros_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

} // namespace engine
