#pragma once

#include "engine/Bitmap.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Graphics;

/// A picture that can be drawn; it never changes. It must not outlive the `Graphics` that made it.
class Texture {
public:
    Texture(Graphics& graphics, Bitmap pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size size() const { return size_; }
    /// Slow once the texture has been drawn: the pixels then come back from the renderer.
    Bitmap pixels() const;

private:
    friend class Graphics;
    /// Hands the pixels to the renderer on first use. Null when the renderer refuses them.
    SDL_Texture* uploaded() const;

    Graphics& graphics_;
    Size size_;
    mutable Bitmap waiting_;
    mutable SDL_Texture* native_ = nullptr;
};

/// The source is mirrored first and then turned clockwise.
struct Orientation {
    enum class Turn { None = 0, Quarter = 90, ThreeQuarters = 270 };

    bool mirrorX = false;
    bool mirrorY = false;
    Turn turn = Turn::None;
};

/// One call into the renderer: a texture's `source` shown in the screen rectangle `box`, or a fill when it has none.
struct Quad {
    const Texture* texture = nullptr;
    Rect source;
    Rect box;
    Orientation orientation;
    Color color = 0;
};

/// Draws into the screen's picture, which stays until it is drawn over. Everything is in device pixels from the top
/// left corner, is cut to the `clip` it is given, and may lie anywhere.
class Graphics {
public:
    struct Statistics {
        /// Each `clear` begins one.
        std::int64_t pictures = 0;
        std::int64_t drawCalls = 0;
        std::int64_t liveTextures = 0;
        std::int64_t texturePixels = 0;
    };

    Graphics(SDL_Renderer* renderer, Size screenSize);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    Rect screen() const { return screen_; }
    /// Starts over with a black picture of that size.
    void resize(Size screenSize);

    std::shared_ptr<Texture> makeTexture(Bitmap pixels);

    void clear();
    void fillRect(Rect box, Color color, Rect clip);
    void fillRoundedRect(Rect box, int radius, Color color, Rect clip);
    /// One pixel thick, from `from` up to but not including `to`.
    void drawLine(Point from, Point to, Color color, Rect clip);
    /// Draws `source` unscaled with its top left corner at `at`; a turn is about its centre.
    /// Where `source` reaches beyond the texture, the edge pixels repeat.
    void drawRegion(const Texture& texture, Rect source, Point at, Orientation orientation, Rect clip);
    /// Stretches the whole texture over `box`.
    void drawStretched(const Texture& texture, Rect box, bool mirrorX, Rect clip);

    /// The screen's picture as it is now.
    Bitmap capture(Rect area);
    Bitmap capture() { return capture(screen_); }
    /// Carries out the drawing that the renderer has put off.
    void flush();
    /// Shows the picture in the window, if anything was drawn since it was last shown or `always`.
    void present(bool always);

    const Statistics& statistics() const { return statistics_; }
    /// Told of every quad as it is drawn.
    std::function<void(const Quad&)> onQuad;

private:
    friend class Texture;

    Rect visiblePart(Rect box, Rect clip) const;
    void submit(const Quad& quad);
    const Texture& disc(int radius, Color color);
    Bitmap readPixels(Rect area);
    Bitmap readBack(SDL_Texture* texture, Size size);

    SDL_Renderer* renderer_;
    SDL_Texture* picture_ = nullptr;
    Rect screen_;
    Statistics statistics_;
    std::int64_t drawCallsPresented_ = -1;
    /// The corners of rounded rectangles, by radius and colour.
    std::map<std::pair<int, Color>, std::shared_ptr<Texture>> discs_;
};

} // namespace engine
