#pragma once

#include "engine/Bitmap.h"

#include <memory>
#include <string_view>

namespace engine {

class Graphics;

struct LabelStyle {
    /// Which of each line's left edge, centre or right edge falls on the label's x.
    enum class Align { Left, Center, Right };
    /// What lies behind the text: a copy of it `edgeWidth` lower, or a margin of that width all around.
    enum class Edge { None, Shadow, Outline };

    Color color = colorOf(0);
    Align align = Align::Left;
    Edge edge = Edge::None;
    Color edgeColor = colorOf(0);
    int edgeWidth = 1;

    bool operator==(const LabelStyle&) const = default;
};

/// One face at one size, in device pixels. Texts are UTF-8 without markup; only a line feed starts a new line.
/// A label is rasterised once, with its edge, and kept while it is among the most recently drawn.
class Font {
public:
    /// Null when `file` holds no font.
    static std::unique_ptr<Font> open(Graphics& graphics, std::shared_ptr<const Bytes> file, int pixelSize);
    virtual ~Font() = default;

    virtual Size measure(std::string_view text) = 0;
    /// `at.y` is the top of the first line.
    virtual void drawLabel(std::string_view text, Point at, const LabelStyle& style, Rect clip) = 0;
};

} // namespace engine
