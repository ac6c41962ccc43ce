#include "engine/Font.h"

#include "engine/Graphics.h"
#include "engine/Sdl.h"
#include "engine/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Each font's caches stay within these.
constexpr std::size_t MAX_LABELS = 512;
constexpr std::int64_t MAX_LABEL_PIXELS = 1 << 20;
constexpr std::size_t MAX_WIDTHS = 4096;
/// Most texts, such as damage figures, never come back: a label gives way after so many pictures without it.
constexpr std::int64_t MAX_LABEL_AGE = 60;

/// The rest of a longer line is neither measured nor drawn.
constexpr std::size_t MAX_LINE_BYTES = 2048;
/// Narrow enough for any renderer's textures.
constexpr int TILE_WIDTH = 2048;

/// At a face's own size, the hinter snaps the marks above a letter to the pixel grid, where a tilde becomes a bar, a
/// breve a circumflex, and a mark merges with the letter under it. Unhinted, they keep their shapes.
constexpr int HINTING = TTF_HINTING_NONE;
/// A face smaller than this is drawn this many times larger and reduced, which keeps each letter at its exact place
/// rather than at a whole pixel: at such sizes that rounding alone would close or double the gaps between letters.
constexpr int FINE_BELOW_PIXELS = 12;
constexpr int FINENESS = 3;
/// The larger face is hinted: on its grid, a third of a pixel, a tilde keeps its wave, and the strokes it snaps stay
/// sharp through the reduction. Unhinted, a hook above a letter blurs into the same smudge as an acute.
constexpr int FINE_HINTING = TTF_HINTING_NORMAL;
/// At those sizes a stroke is thinner than a pixel and covers none whole: its coverage is raised by this power, so
/// that the text keeps its weight and stands out from its outline or shadow.
constexpr double FIRMING_EXPONENT = 0.7;

/// Many faces lack the black square, so it is drawn by hand into a blank as wide as the font's size.
constexpr std::string_view SQUARE = "\u25A0";
constexpr std::string_view SQUARE_BLANK = "\u2003";

/// Calls `use` with each line, until it returns false.
template <class Use>
void forEachLine(std::string_view text, Use use) {
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!use(text.substr(start, std::min(end - start, MAX_LINE_BYTES))))
            return;
        start = end + 1;
    }
}

/// Control characters have no glyph, and a NUL would end the text early.
std::string printable(std::string_view line) {
    std::string text(line);
    std::replace(text.begin(), text.end(), '\t', ' ');
    std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
    for (std::size_t at = 0; (at = text.find(SQUARE, at)) != std::string::npos;)
        text.replace(at, SQUARE.size(), SQUARE_BLANK);
    return text;
}

/// How much of each pixel a text covers, 0 to 255, row by row.
struct Coverage {
    Size size;
    std::vector<std::uint8_t> values;

    explicit Coverage(Size area) : size(area), values(static_cast<std::size_t>(area.w * area.h)) {}

    /// Covers at least what `other` does when moved by `offset`; what falls outside is lost.
    void stamp(const Coverage& other, Point offset) {
        const Rect shared = Rect{0, 0, size.w, size.h}.intersection({offset.x, offset.y, other.size.w, other.size.h});
        for (int y = shared.y; y < shared.bottom() && !shared.empty(); ++y) {
            const std::uint8_t* from = other.values.data() + (y - offset.y) * other.size.w + shared.x - offset.x;
            std::uint8_t* to = values.data() + y * size.w + shared.x;
            for (int x = 0; x < shared.w; ++x)
                to[x] = from[x] > to[x] ? from[x] : to[x];
        }
    }

    /// Smeared by `reach` pixels to both sides along an axis.
    Coverage spread(Point axis, int reach) const {
        Coverage result(size);
        for (int i = -reach; i <= reach; ++i)
            result.stamp(*this, axis * i);
        return result;
    }
};

/// `fine` reduced by FINENESS in both directions, after `drop` blank rows above it.
Coverage reducedOf(const Coverage& fine, int drop) {
    Coverage reduced({(fine.size.w + FINENESS - 1) / FINENESS, (fine.size.h + drop + FINENESS - 1) / FINENESS});
    std::vector<int> sums(reduced.values.size());
    for (int y = 0; y < fine.size.h; ++y) {
        int* row = sums.data() + (y + drop) / FINENESS * reduced.size.w;
        const std::uint8_t* from = fine.values.data() + y * fine.size.w;
        for (int x = 0; x < fine.size.w; ++x)
            row[x / FINENESS] += from[x];
    }
    std::ranges::transform(sums, reduced.values.begin(),
                           [](int sum) { return static_cast<std::uint8_t>(sum / (FINENESS * FINENESS)); });
    return reduced;
}

Coverage edgeOf(const Coverage& text, const LabelStyle& style) {
    if (style.edge == LabelStyle::Edge::Outline) {
        Coverage outline = text.spread({1, 0}, style.edgeWidth).spread({0, 1}, style.edgeWidth);
        // Laid on twice, since the strokes of a small text cover no pixel whole.
        for (std::uint8_t& value : outline.values)
            value = static_cast<std::uint8_t>(2 * value - value * value / 255);
        return outline;
    }
    Coverage edge(text.size);
    if (style.edge == LabelStyle::Edge::Shadow)
        edge.stamp(text, {0, style.edgeWidth});
    return edge;
}

Color textOverEdge(int textCover, int edgeCover, const LabelStyle& style) {
    const int front = textCover * alphaOf(style.color) / 255;
    const int back = edgeCover * alphaOf(style.edgeColor) / 255 * (255 - front) / 255;
    if (back == 0)
        return colorOf(rgbOf(style.color), front);
    int rgb = 0;
    for (const int shift : {0, 8, 16}) {
        const int mixed =
            (rgbOf(style.color) >> shift & 0xFF) * front + (rgbOf(style.edgeColor) >> shift & 0xFF) * back;
        rgb |= mixed / (front + back) << shift;
    }
    return colorOf(rgb, front + back);
}

/// The smallest rectangle that holds all that either covers.
Rect inkOf(const Coverage& text, const Coverage& edge) {
    int left = text.size.w, top = text.size.h, right = 0, bottom = 0;
    const std::uint8_t* front = text.values.data();
    const std::uint8_t* back = edge.values.data();
    for (int y = 0; y < text.size.h; ++y) {
        for (int x = 0; x < text.size.w; ++x) {
            if ((*front++ | *back++) == 0)
                continue;
            left = x < left ? x : left;
            right = x < right ? right : x + 1;
            top = y < top ? y : top;
            bottom = y + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

class TrueTypeFont final : public Font {
public:
    TrueTypeFont(Graphics& graphics, std::shared_ptr<const Bytes> file, int pixelSize)
        : graphics_(graphics), file_(std::move(file)), pixelSize_(pixelSize) {
        TTF_Init();
        face_ = openFace(pixelSize, HINTING);
        if (face_ && pixelSize < FINE_BELOW_PIXELS) {
            fineFace_ = openFace(pixelSize * FINENESS, FINE_HINTING);
            for (int value = 0; value < 256; ++value)
                firmed_[value] =
                    static_cast<std::uint8_t>(std::lround(255 * std::pow(value / 255.0, FIRMING_EXPONENT)));
        }
    }

    ~TrueTypeFont() override {
        for (TTF_Font* face : {face_, fineFace_}) {
            if (face)
                TTF_CloseFont(face);
        }
        TTF_Quit();
    }

    bool isOpen() const { return face_ != nullptr; }

    Size measure(std::string_view text) override {
        Size size;
        forEachLine(text, [&](std::string_view line) {
            size = {std::max(size.w, widthOf(line)), size.h + TTF_FontHeight(face_)};
            return true;
        });
        return size;
    }

    void drawLabel(std::string_view text, Point at, const LabelStyle& style, Rect clip) override {
        const int lineHeight = TTF_FontHeight(face_);
        const Rect visible = clip.intersection(graphics_.screen());
        forEachLine(text, [&](std::string_view line) {
            if (at.y > visible.bottom() + lineHeight)
                return false;
            if (!line.empty() && at.y > visible.y - 2 * lineHeight) {
                for (const auto& [texture, offset] : labelOf(line, style).tiles)
                    graphics_.drawRegion(*texture, {0, 0, texture->size().w, texture->size().h}, at + offset, {}, clip);
            }
            at.y += lineHeight;
            return true;
        });
    }

private:
    struct Tile {
        std::shared_ptr<Texture> texture;
        Point offset;
    };
    struct Label {
        std::string line;
        LabelStyle style;
        std::vector<Tile> tiles;
        std::int64_t pixels = 0;
        std::int64_t lastPicture = 0;
    };
    struct LabelKey {
        std::string_view line;
        LabelStyle style;
        bool operator==(const LabelKey&) const = default;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view line) const { return std::hash<std::string_view>{}(line); }
        std::size_t operator()(const LabelKey& key) const { return (*this)(key.line) ^ key.style.color; }
    };

    TTF_Font* openFace(int pixelSize, int hinting) const {
        TTF_Font* face = TTF_OpenFontRW(sdl::reader(*file_), 1, pixelSize);
        if (face)
            TTF_SetFontHinting(face, hinting);
        return face;
    }

    /// The face that draws, and how many of its pixels make one.
    TTF_Font* drawingFace() const { return fineFace_ ? fineFace_ : face_; }
    int scale() const { return fineFace_ ? FINENESS : 1; }

    int widthOf(std::string_view line) {
        if (const auto known = widths_.find(line); known != widths_.end())
            return known->second;
        int width = 0;
        TTF_SizeUTF8(drawingFace(), printable(line).c_str(), &width, nullptr);
        width = (width + scale() / 2) / scale();
        if (widths_.size() >= MAX_WIDTHS)
            widths_.clear();
        widths_.emplace(line, width);
        return width;
    }

    const Label& labelOf(std::string_view line, const LabelStyle& style) {
        const std::int64_t picture = graphics_.statistics().pictures;
        if (const auto known = labelIndex_.find({line, style}); known != labelIndex_.end()) {
            known->second->lastPicture = picture;
            labels_.splice(labels_.begin(), labels_, known->second);
            return labels_.front();
        }
        while (!labels_.empty() && (labels_.size() >= MAX_LABELS || labelPixels_ > MAX_LABEL_PIXELS ||
                                    picture - labels_.back().lastPicture > MAX_LABEL_AGE)) {
            labelPixels_ -= labels_.back().pixels;
            labelIndex_.erase({labels_.back().line, labels_.back().style});
            labels_.pop_back();
        }
        Label& label = labels_.emplace_front(rasterise(line, style));
        label.lastPicture = picture;
        labelIndex_.emplace(LabelKey{label.line, style}, labels_.begin());
        labelPixels_ += label.pixels;
        return label;
    }

    Label rasterise(std::string_view line, const LabelStyle& style) {
        Label label{std::string(line), style};
        const std::string characters = printable(line);
        const auto glyphs = sdl::bitmapOf(
            sdl::Surface(TTF_RenderUTF8_Blended(drawingFace(), characters.c_str(), {255, 255, 255, 255})).get());
        if (!glyphs)
            return label;

        const int margin = style.edge == LabelStyle::Edge::None ? 0 : style.edgeWidth;
        Coverage bare(glyphs->size());
        std::ranges::transform(glyphs->pixels(), bare.values.begin(), alphaOf);
        const int overshoot = overshootOf(characters);
        if (fineFace_) {
            // Reduced with the fine face's baseline on this face's, which lies on a whole pixel.
            const int fineBaseline = fineOvershootOf(characters) + TTF_FontAscent(fineFace_);
            bare = reducedOf(bare, std::max(0, FINENESS * (overshoot + TTF_FontAscent(face_)) - fineBaseline));
            for (std::uint8_t& value : bare.values)
                value = firmed_[value];
        }
        stampSquares(line, overshoot + TTF_FontAscent(face_), bare);
        Coverage text({bare.size.w + 2 * margin, bare.size.h + 2 * margin});
        text.stamp(bare, {margin, margin});
        const Coverage edge = edgeOf(text, style);

        const int alignShift = style.align == LabelStyle::Align::Left     ? 0
                               : style.align == LabelStyle::Align::Center ? bare.size.w / 2
                                                                          : bare.size.w;
        const Point origin{-alignShift - margin, -overshoot - margin};
        const Rect ink = inkOf(text, edge);
        for (int left = ink.x; left < ink.right(); left += TILE_WIDTH) {
            Bitmap tile({std::min(TILE_WIDTH, ink.right() - left), ink.h});
            Color* pixel = tile.pixels().data();
            for (int y = ink.y; y < ink.bottom(); ++y) {
                for (int at = y * text.size.w + left, end = at + tile.size().w; at < end; ++at)
                    *pixel++ = textOverEdge(text.values[at], edge.values[at], style);
            }
            label.pixels += tile.size().w * ink.h;
            label.tiles.push_back({graphics_.makeTexture(std::move(tile)), origin + Point{left, ink.y}});
        }
        return label;
    }

    void stampSquares(std::string_view line, int baseline, Coverage& text) {
        const int side = pixelSize_ * 7 / 10;
        Coverage square({side, side});
        std::ranges::fill(square.values, 255);
        for (std::size_t at = 0; (at = line.find(SQUARE, at)) != std::string_view::npos; at += SQUARE.size())
            text.stamp(square, {widthOf(line.substr(0, at)) + (pixelSize_ - side) / 2, baseline - side});
    }

    /// How far the stacked marks of a capital rise above the face's ascent. The rasteriser makes room for them by
    /// lowering the whole line, which must be undone to keep one baseline for all texts.
    int overshootOf(const std::string& characters) const {
        return fineFace_ ? (fineOvershootOf(characters) + FINENESS - 1) / FINENESS : overshootIn(face_, characters);
    }
    int fineOvershootOf(const std::string& characters) const { return overshootIn(fineFace_, characters); }

    static int overshootIn(TTF_Font* face, const std::string& characters) {
        int top = TTF_FontAscent(face);
        for (const char32_t character : utf8::decode(characters)) {
            int glyphTop = 0;
            if (character >= 0x80 &&
                TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, &glyphTop, nullptr) == 0)
                top = std::max(top, glyphTop);
        }
        return top - TTF_FontAscent(face);
    }

    Graphics& graphics_;
    std::shared_ptr<const Bytes> file_;
    int pixelSize_;
    TTF_Font* face_ = nullptr;
    /// Draws a small face; `face_` still gives its lines' height and baseline.
    TTF_Font* fineFace_ = nullptr;
    /// The coverage of a small face's text by the reduced coverage.
    std::array<std::uint8_t, 256> firmed_{};
    std::unordered_map<std::string, int, Hash, std::equal_to<>> widths_;
    /// The most recently drawn first.
    std::list<Label> labels_;
    std::unordered_map<LabelKey, std::list<Label>::iterator, Hash> labelIndex_;
    std::int64_t labelPixels_ = 0;
};

} // namespace

std::unique_ptr<Font> Font::open(Graphics& graphics, std::shared_ptr<const Bytes> file, int pixelSize) {
    auto font = std::make_unique<TrueTypeFont>(graphics, std::move(file), pixelSize);
    return font->isOpen() ? std::move(font) : nullptr;
}

} // namespace engine
