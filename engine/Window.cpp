#include "engine/Window.h"

#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/Loop.h"
#include "engine/Sdl.h"
#include "engine/Utf8.h"

#include <SDL_opengl.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <thread>
#include <utility>

namespace engine {
namespace {

using Renderer = std::unique_ptr<SDL_Renderer, sdl::Releaser<SDL_DestroyRenderer>>;
using NativeWindow = std::unique_ptr<SDL_Window, sdl::Releaser<SDL_DestroyWindow>>;
using Type = InputEvent::Type;
using GetString = const GLubyte*(APIENTRY*)(GLenum);

/// Mesa's two software drivers, its old "Software Rasterizer", and the processor-drawn devices of other systems.
constexpr std::string_view SOFTWARE_RASTERISERS[] = {
    "llvmpipe", "softpipe", "software rasterizer", "software rasteriser", "software renderer", "basic render driver",
};

constexpr std::pair<SDL_Keycode, Key> NAMED_KEYS[] = {
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},
    {SDLK_F3, Key::F3},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_KP_0, Key::Keypad0},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_AC_BACK, Key::Escape},
};

Key translate(SDL_Keycode code) {
    if (code > 0 && code < 0x80)
        return static_cast<Key>(code);
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Keypad0) + 1 + code - SDLK_KP_1);
    for (const auto& [named, key] : NAMED_KEYS) {
        if (named == code)
            return key;
    }
    return Key::None;
}

class HeadlessWindow final : public Window {
public:
    HeadlessWindow() {
        if (!renderer_)
            sdl::fail("cannot make a software renderer");
    }

    SDL_Renderer* renderer() const override { return renderer_.get(); }
    void show(Graphics& graphics) override { graphics.flush(); }

private:
    /// A renderer needs one, though all drawing goes to the screen's picture.
    sdl::Surface surface_{SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888)};
    Renderer renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
};

class VideoSystem {
public:
    VideoSystem() {
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        const bool isDesktop = std::string_view(SDL_GetPlatform()) == "Linux";
        if (isDesktop && !isDriverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
            throw std::runtime_error("no display");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            sdl::fail("no display");
        // The library falls back on a driver that shows nothing; that will do only when it was asked for.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !isDriverChosen) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("no display");
        }
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

/// The text that the renderer's OpenGL driver gives for itself, or nothing where it draws by other means.
std::string openGlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl") ||
        !SDL_GL_GetCurrentContext())
        return "";
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool isNamed(const char* value, const char* name) {
    return value && SDL_strcasecmp(value, name) == 0;
}

/// Whether this process runs on one thread alone, so that a forked child holds no lock that another thread took.
bool isSingleThreaded() {
    std::error_code error;
    const auto threads = std::filesystem::directory_iterator("/proc/self/task", error);
    return !error && std::distance(threads, std::filesystem::directory_iterator()) == 1;
}

/// Whether the renderer that the library would pick is OpenGL drawn by the processor. A child process finds out, so
/// that the driver never loads into this one: once loaded it stays, with its threads and some 50 MB. Must be called
/// before the video system starts. Where other threads run already, nothing is asked and the library's choice stands.
/// A child that gives no answer in time, or dies without one, was stopped by the OpenGL driver: software drawing,
/// which never loads it, is then the safe choice.
bool prefersSoftwareDrawing() {
    const char* videoDriver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (std::string_view(SDL_GetPlatform()) != "Linux" || isNamed(videoDriver, "dummy") ||
        isNamed(videoDriver, "offscreen") || !isSingleThreaded())
        return false;
    const std::optional<char> verdict = askChildProcess(
        [] {
            SDL_Window* window =
                SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN) : nullptr;
            SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
            return renderer && isSoftwareRasteriser(openGlRendererOf(renderer)) ? '1' : '0';
        },
        std::chrono::seconds(5));
    return verdict != '0';
}

class DisplayWindow final : public Window {
public:
    /// Draws with the renderer that the library prefers, unless that is OpenGL drawn by the processor: software
    /// drawing then costs far less. A renderer that the player names is used as it is.
    DisplayWindow(const std::string& title, Size size) {
        const char* chosenDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        const bool isSoftware = chosenDriver ? isNamed(chosenDriver, "software") : prefersSoftwareDrawing();
        // Its picture then goes to the window as it is, not through an OpenGL texture, unless the player says
        // otherwise.
        if (isSoftware)
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        video_.emplace();
        // Hidden until its first picture, by when the game has chosen its size.
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                       SDL_WINDOW_HIDDEN));
        if (!window_)
            sdl::fail("cannot open a window");
        const Uint32 software = isSoftware && !chosenDriver ? SDL_RENDERER_SOFTWARE : 0;
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, software | SDL_RENDERER_TARGETTEXTURE));
        if (!renderer_)
            sdl::fail("cannot draw in the window");
        SDL_StopTextInput();
    }

    SDL_Renderer* renderer() const override { return renderer_.get(); }

    void setWindowed(Size size) override {
        SDL_SetWindowFullscreen(window_.get(), 0);
        SDL_SetWindowSize(window_.get(), size.w, size.h);
        SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }

    Size setFullScreen(Size current) override {
        SDL_DisplayMode display;
        if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &display) != 0)
            return current;
        setWindowed({display.w, display.h});
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        return {display.w, display.h};
    }

    void pollEvents(Input& input, Loop& loop, Size screenSize) override {
        const bool wantsText = input.isTextEntryOn() || input.touchKeyboard();
        if (std::exchange(takesText_, wantsText) != wantsText)
            wantsText ? SDL_StartTextInput() : SDL_StopTextInput();

        for (SDL_Event event; SDL_PollEvent(&event);) {
            handleApplicationEvent(event, loop);
            handleKeyEvent(event, input);
            handlePointerEvent(event, input, screenSize);
        }
    }

    bool isSeen() const override {
        return !wasShown_ || !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    }

    void show(Graphics& graphics) override {
        if (!std::exchange(wasShown_, true))
            SDL_ShowWindow(window_.get());
        if (isSeen())
            graphics.present(std::exchange(needsRedraw_, false));
        else
            graphics.flush();
    }

private:
    void handleApplicationEvent(const SDL_Event& event, Loop& loop) {
        if (event.type == SDL_QUIT)
            loop.quit();
        else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND)
            loop.setPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
        else if (event.type == SDL_WINDOWEVENT)
            needsRedraw_ = true;
    }

    void handleKeyEvent(const SDL_Event& event, Input& input) {
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
            isRepeating_ = event.key.repeat != 0;
            if (const Key key = translate(event.key.keysym.sym); key != Key::None && !isRepeating_)
                input.post({.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, .key = key});
        } else if (event.type == SDL_TEXTINPUT && !std::exchange(isRepeating_, false)) {
            for (const char32_t character : utf8::decode(event.text.text))
                input.post({.type = Type::Text, .character = character});
        }
    }

    /// The library reports the first touch as the mouse too.
    void handlePointerEvent(const SDL_Event& event, Input& input, Size screenSize) const {
        const auto post = [&](Type type, int x, int y) {
            Size size;
            SDL_GetWindowSize(window_.get(), &size.w, &size.h);
            input.post({.type = type, .position = {x * screenSize.w / size.w, y * screenSize.h / size.h}});
        };
        const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
        if (isButton && event.button.button == SDL_BUTTON_LEFT)
            post(event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp, event.button.x,
                 event.button.y);
        else if (event.type == SDL_MOUSEMOTION)
            post(Type::PointerMove, event.motion.x, event.motion.y);
        else if (event.type == SDL_MOUSEWHEEL && event.wheel.y != 0)
            input.post({.type = Type::Wheel, .notches = event.wheel.y});
    }

    std::optional<VideoSystem> video_;
    NativeWindow window_;
    Renderer renderer_;
    bool wasShown_ = false;
    bool needsRedraw_ = true;
    bool takesText_ = false;
    /// The newest key event was an auto-repeat, and so is the text that follows it.
    bool isRepeating_ = false;
};

} // namespace

bool isSoftwareRasteriser(std::string_view openGlRenderer) {
    std::string name(openGlRenderer);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::ranges::any_of(SOFTWARE_RASTERISERS,
                               [&](std::string_view known) { return name.find(known) != std::string::npos; });
}

std::optional<char> askChildProcess(const std::function<char()>& question, std::chrono::milliseconds patience) {
    int answer[2];
    if (pipe2(answer, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        const char verdict = question();
        _exit(write(answer[1], &verdict, 1) == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(answer[1]);
    std::optional<char> verdict;
    if (child > 0) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        pollfd readable{.fd = answer[0], .events = POLLIN, .revents = 0};
        int ready = 0;
        do {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            ready = poll(&readable, 1, static_cast<int>(std::max<std::int64_t>(0, left.count())));
        } while (ready < 0 && errno == EINTR);
        if (char byte = 0; ready > 0 && read(answer[0], &byte, 1) == 1)
            verdict = byte;
        // Done with it either way. One stuck in the kernel may not die at once, and is not waited for long.
        kill(child, SIGKILL);
        for (int tries = 0; tries < 100 && waitpid(child, nullptr, WNOHANG) == 0; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    close(answer[0]);
    return verdict;
}

std::unique_ptr<Window> Window::open(const std::string& title, Size size) {
    return std::make_unique<DisplayWindow>(title, size);
}

std::unique_ptr<Window> Window::headless() {
    return std::make_unique<HeadlessWindow>();
}

} // namespace engine
