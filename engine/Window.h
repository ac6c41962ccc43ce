#pragma once

#include "engine/Geometry.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Renderer;

namespace engine {

class Graphics;
class Input;
class Loop;

/// Where the picture goes and the player's input comes from.
class Window {
public:
    /// On the display, drawn by the GPU where there is one. Throws when there is no display.
    static std::unique_ptr<Window> open(const std::string& title, Size size);
    /// Shows nothing and reports nothing; its renderer is software.
    static std::unique_ptr<Window> headless();

    virtual ~Window() = default;

    virtual SDL_Renderer* renderer() const = 0;
    virtual void setWindowed(Size) {}
    /// Returns the size of the display, or `current` where there is none.
    virtual Size setFullScreen(Size current) { return current; }
    /// Reports what has happened since the last call; pointer positions are scaled to `screenSize`.
    virtual void pollEvents(Input&, Loop&, Size /*screenSize*/) {}
    /// False while the player cannot see it: minimised, or hidden after it was first shown.
    virtual bool isSeen() const { return true; }
    virtual void show(Graphics& graphics) = 0;
};

/// Whether an OpenGL renderer string names a rasteriser that runs on the processor, which draws this game
/// more cheaply through the library's own software renderer.
bool isSoftwareRasteriser(std::string_view openGlRenderer);

/// Runs `question` in a forked child and returns its answer, or nothing where the child gives none within `patience`
/// (it is then killed) or dies first. Only for a process that has no other thread.
std::optional<char> askChildProcess(const std::function<char()>& question, std::chrono::milliseconds patience);

} // namespace engine
