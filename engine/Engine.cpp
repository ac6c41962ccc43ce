/*
 * Builds the parts a game runs on and drives them frame by frame. The constructor checks the
 * resource folder, opens the window, sets up graphics and audio, and then prepares the data
 * folder. From there `run` paces `runFrame`, which feeds the window's events to the input and the
 * loop, runs the loop once and shows the picture unless the loop is paused.
 */
#include "engine/Engine.h"

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Graphics.h"
#include "engine/Sdl.h"
#include "engine/Window.h"
#include "engine/net/Network.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

// Called while the first member is initialised, so a missing folder throws before any window
// opens.
Config checked(Config config) {
    struct stat status{};
    if (stat(config.resourceFolder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        throw std::runtime_error("the resource folder " + config.resourceFolder + " is missing");
    return config;
}

/// Empty unless the variable holds an absolute path.
std::string folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

// The password database is asked only when HOME is unset or not an absolute path.
std::string homeFolder() {
    const std::string home = folderFromEnvironment("HOME");
    const passwd* user = home.empty() ? getpwuid(getuid()) : nullptr;
    return user ? user->pw_dir : home;
}

} // namespace

std::string resourceFolderBesideProgram() {
    // SDL ends this path with a separator, so the name can follow directly. The string belongs to
    // the caller, hence the releaser.
    const std::unique_ptr<char, sdl::Releaser<SDL_free>> folder(SDL_GetBasePath());
    return std::string(folder ? folder.get() : "") + "resources";
}

std::string userDataFolder(const std::string& name) {
    const std::string chosen = folderFromEnvironment("XDG_DATA_HOME");
    return (chosen.empty() ? homeFolder() + "/.local/share" : chosen) + "/" + name;
}

// Holds the id of the thread that creates it, which is the one constructing the engine.
struct Engine::ThreadId {
    std::thread::id value = std::this_thread::get_id();
};

// Members are initialised in the order of their declaration: the log precedes the audio that uses
// it, and the window precedes the graphics, which take its renderer. Destruction runs the other
// way round.
Engine::Engine(Config config, Clock& clock)
    : config_(checked(std::move(config))), clock_(clock), log_(config_.logSink),
      mainThread_(std::make_unique<ThreadId>()),
      window_(config_.headless ? Window::headless() : Window::open(config_.title, config_.screenSize)),
      graphics_(std::make_unique<Graphics>(window_->renderer(), config_.screenSize)),
      audio_(std::make_unique<Audio>(log_, !config_.headless)), resources_(config_.resourceFolder, *graphics_, log_),
      loop_(clock) {
    // A data folder that cannot be made is logged, and the engine starts regardless.
    if (const std::error_code error = files::makePrivateFolder(config_.dataFolder))
        log_.error("cannot create " + config_.dataFolder + ": " + error.message());
    files::removeAbandoned(config_.dataFolder);
}

// Defined here because the unique_ptr members need their complete types to delete them.
Engine::~Engine() = default;

bool Engine::isMainThread() const {
    return std::this_thread::get_id() == mainThread_->value;
}

net::Network& Engine::network() {
    // Sockets are set up on the first call unless the configuration brought its own network; later
    // calls return the same object.
    if (!config_.network)
        config_.network = net::makeSocketNetwork();
    return *config_.network;
}

Size Engine::screenSize() const {
    return graphics_->screen().size();
}

void Engine::setWindowed(Size size) {
    window_->setWindowed(size);
    graphics_->resize(size);
}

void Engine::setFullScreen() {
    // The window decides the size it really gets, and the graphics follow that result.
    graphics_->resize(window_->setFullScreen(screenSize()));
}

void Engine::openWebAddress(const std::string& address) {
    const auto hasScheme = [&](std::string_view scheme) {
        return SDL_strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
    };
    if (!hasScheme("http://") && !hasScheme("https://"))
        return;
    if (config_.browser)
        config_.browser(address);
    else if (SDL_OpenURL(address.c_str()) != 0)
        log_.error(std::string("cannot open the browser: ") + SDL_GetError());
}

void Engine::run() {
    std::int64_t nextFrame = clock_.tickMicros();
    while (!loop_.hasQuit()) {
        runFrame();
        const std::int64_t now = clock_.tickMicros();
        // Frames are due at steps from the last due time, so a frame's own running time does not
        // add to the interval. At 50 frames a second the step is 20000: a frame due at 0 that ends
        // at 15000 sleeps 5000, while one that ends at 30000 sleeps 0 and moves the schedule to
        // 30000, so lost frames are not made up.
        nextFrame = std::max(now, nextFrame + 1'000'000 / std::max(1, loop_.frameRate()));
        clock_.sleepMicros(nextFrame - now);
    }
}

void Engine::runFrame(GuiEvent last) {
    window_->pollEvents(input_, loop_, screenSize());
    // Nobody looks at a minimised or hidden window, so nothing paints; the game goes on all the same.
    loop_.runFrame(window_->isSeen() ? last : GuiEvent::Layout);
    input_.takeEvents();
    if (!loop_.isPaused())
        window_->show(*graphics_);
}

} // namespace engine
