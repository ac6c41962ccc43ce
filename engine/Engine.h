#pragma once

#include "engine/Clock.h"
#include "engine/Geometry.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Resources.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Audio;
class Graphics;
class Window;
namespace net {
class Network;
}

enum class Platform { Pc, Phone };

/// All that an engine is told about its surroundings.
struct Config {
    std::string title;
    Platform platform = Platform::Pc;
    /// In device pixels, until the game sets a screen mode.
    Size screenSize{1024, 600};
    /// Created, for the user alone, when it is missing.
    std::string dataFolder;
    std::string resourceFolder;
    std::uint64_t randomSeed = 0;
    /// No window and no sound card: the picture is drawn in memory, by software.
    bool headless = false;
    /// Stand in for the standard error stream and the system's browser when set.
    Log::Sink logSink;
    std::function<void(const std::string&)> browser;
    /// Stands in for real sockets when set.
    std::shared_ptr<net::Network> network;
};

/// The folder "resources" beside the running program.
std::string resourceFolderBesideProgram();
/// The folder of that name in the user's data folder.
std::string userDataFolder(const std::string& name);

/// What a game runs on. Only the clock, the log and the configuration may be used from other threads than its own.
class Engine {
public:
    /// Throws, with a one-line reason, when the resource folder or the display is missing.
    Engine(Config config, Clock& clock);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Platform platform() const { return config_.platform; }
    const std::string& dataFolder() const { return config_.dataFolder; }
    std::uint64_t randomSeed() const { return config_.randomSeed; }
    bool isMainThread() const;

    Clock& clock() const { return clock_; }
    Log& log() { return log_; }
    Loop& loop() { return loop_; }
    Input& input() { return input_; }
    Graphics& graphics() { return *graphics_; }
    Audio& audio() { return *audio_; }
    Resources& resources() { return resources_; }
    net::Network& network();

    /// In device pixels.
    Size screenSize() const;
    /// A window that the player cannot resize.
    void setWindowed(Size size);
    /// The whole display; a phone follows its rotation between the two landscapes.
    void setFullScreen();

    /// Hands an http or https address to the browser, as one argument and without waiting. Ignores any other.
    void openWebAddress(const std::string& address);

    /// Runs frames at the frame rate until the application quits. Losing focus or being minimised is no pause.
    void run();
    /// Takes the window's events, runs one frame of the loop and shows its picture. A window that cannot be seen
    /// gets no Repaint event.
    void runFrame(GuiEvent last = GuiEvent::Repaint);

private:
    struct ThreadId;

    Config config_;
    Clock& clock_;
    Log log_;
    std::unique_ptr<ThreadId> mainThread_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<Audio> audio_;
    Resources resources_;
    Input input_;
    Loop loop_;
};

} // namespace engine
