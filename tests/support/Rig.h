#pragma once

#include "client/platform/Client.h"
#include "client/platform/Types.h"
#include "engine/Bitmap.h"
#include "engine/Engine.h"
#include "support/FakeNetwork.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

class Application;
class mGraphics;

struct RigOptions {
    engine::Platform platform = engine::Platform::Pc;
    /// In device pixels. A started PC has one of its two windows: 720 x 320 if that is asked for, else 1024 x 600.
    Size screen{1024, 600};
    uint64_t seed = 1;
    std::string resourceFolder = engine::resourceFolderBesideProgram();
    /// The operating system's sockets in place of the fake servers.
    bool realNetwork = false;
    /// With `realNetwork`, what the sessions dial through, if not the sockets themselves.
    std::shared_ptr<engine::net::Network> dialler;
};

inline RigOptions phone(Size screen = {1280, 720}) {
    return {.platform = engine::Platform::Phone, .screen = screen};
}

inline RigOptions smallWindow() {
    return {.screen = {720, 320}};
}

struct PlayedSound {
    /// Such as "sound/8" or "music/1".
    std::string name;
    float volume = 0;
    bool loops = false;
};

/// The real game on the real engine, drawn by software, silent, on a clock that only the rig advances and in a
/// temporary data folder. One client is always entered, at first that of tab 0, so the caller can use game code freely.
/// Until `start`, that client is bare: no screen manager runs, and the zoom level is 1. A process has one rig at a
/// time. It needs no test framework; RigTest.h has the fixtures.
class Rig {
public:
    explicit Rig(RigOptions options = {});
    ~Rig();
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    // Life
    /// Runs the first tab through its one-time initialisation: the splash is current.
    void start();
    /// Quits, and begins again on the same data folder; `start`s if it had been started.
    void restart();
    /// Begins again, bare, on an empty data folder with other options.
    void reset(RigOptions options);
    /// Switches tabs as the menu does, enters that client, and steps until it runs.
    void showTab(int tabIndex);
    /// Makes that tab's client the current one for the caller, shown or not.
    void enter(int tabIndex);
    bool hasQuit() { return engine().loop().hasQuit(); }

    engine::Engine& engine() { return *engine_; }
    Client& client(int tabIndex);
    FakeNetwork& network() { return *network_; }
    const std::string& dataFolder() const { return dataFolder_; }

    // Time. A step is one frame with one fixed step, 20 ms at the usual time scale.
    void step(int steps = 1);
    /// Far cheaper: for waits in which the picture does not matter.
    void stepUnpainted(int steps);
    /// Steps, unpainted, until that much time has passed.
    void runFor(int64_t millis);
    /// Steps until `done()`, and tells whether that came within `maxSteps`.
    bool stepUntil(const std::function<bool()>& done, int maxSteps = 1000);
    /// Moves the clock on without running any step for that time.
    void skipTime(int64_t millis);

    // Input, in game pixels. Each call steps until the game has seen it.
    void tap(Point at);
    void drag(Point from, Point to, int moves = 4);
    void pointerDown(Point at);
    void pointerMove(Point to);
    void pointerUp();
    void wheel(int notches);
    void press(engine::Key key);
    void press(char key) { press(engine::keyOf(key)); }
    void keyDown(engine::Key key);
    void keyUp(engine::Key key);
    /// As a keyboard would: the key of each character that has one, and the character. Also feeds a touch keyboard.
    void type(std::string_view text);

    // The picture. Colours are 0xRRGGBB.
    /// Replaces the picture by what `painter` draws on black, with a new context.
    void draw(const std::function<void(mGraphics&)>& painter);
    /// The top left device pixel of a game pixel.
    int pixel(Point at);
    /// The device pixels of an area in game pixels.
    engine::Bitmap capture(Rect area);
    int countPixels(Rect area, int rgb);
    void screenshot(const std::string& pngPath);

    // What else came out
    std::vector<std::string> logLines() const;
    bool logged(std::string_view part) const;
    /// What the guards have caught since the last call, each as "where: why".
    std::vector<std::string> takeFailures() { return std::exchange(failures_, {}); }

    engine::ManualClock clock;
    /// Runs when the clock has moved on for a step, before the game does.
    std::function<void()> beforeStep;
    /// Whether `step`, and all that is built on it, paints.
    bool painting = true;
    /// Whether log lines and sounds are kept; a long run turns it off.
    bool recording = true;
    std::vector<std::string> openedAddresses;
    std::vector<PlayedSound> playedSounds;

private:
    void makeDataFolder();
    void open();
    void close();
    void runSteps(int steps, bool paint);
    void postAndStep(engine::InputEvent event);
    Point toDevice(Point gamePoint) const;

    RigOptions options_;
    std::string dataFolder_;
    bool isStarted_ = false;
    std::vector<std::string> failures_;
    mutable std::mutex logMutex_;
    std::vector<std::string> logLines_;

    std::shared_ptr<FakeNetwork> network_ = std::make_shared<FakeNetwork>();
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<Application> application_;
    std::optional<Client::Scope> scope_;
};

} // namespace kav
