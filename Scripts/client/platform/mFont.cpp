/*
 * Draws, measures and wraps text in a fixed set of looks. An mFont is just an id into LOOKS, which
 * gives its face, lift and colours; the loaded engine fonts live in Faces, one per client, and are
 * loaded again when the zoom changes. The drawing methods choose an Ink and end in drawLabel,
 * which turns game pixels into a label style for mGraphics. Wrapping relies on getWidth, so line
 * breaks follow the face in use, or a fixed estimate per character when no face could be loaded.
 */
#include "client/platform/mFont.h"

#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "engine/Engine.h"
#include "engine/Font.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace kav {
namespace {

using engine::LabelStyle;
using Edge = LabelStyle::Edge;

// The values index FACE_FILES and the loaded faces, so their order must match the file table;
// FACE_COUNT gives both their size.
enum Face { BOLD, REGULAR, OUTLINED, FACE_COUNT };

struct FaceFile {
    std::string_view name;
    /// In game pixels.
    int size;
};
constexpr FixedTable<FaceFile, FACE_COUNT> FACE_FILES{{{"barmeneb", 10}, {"chelthm", 8}, {"staccato", 11}}};

struct Look {
    Face face;
    /// Lifts the text, in game pixels.
    int yAdd;
    int color;
    // Read only for the OUTLINED face; the other looks take their edge colour from the font passed
    // to the call.
    int outlineColor = 0;
};

/// By font id.
constexpr FixedTable<Look, 32> LOOKS{{
    {REGULAR, 0, 0x000000},
    {BOLD, 1, 0xFF0000},
    {BOLD, 1, 0x637DFF},
    {BOLD, 1, 0xFFFFFF},
    {BOLD, 1, 0xFFAA00},
    {BOLD, 1, 0x532905},
    {BOLD, 1, 0x005325},
    {BOLD, 1, 0x00CC00},
    {BOLD, 1, 0x70B474},
    {BOLD, 1, 0xFFEACC},
    {REGULAR, 2, 0x000000},
    {REGULAR, 2, 0x00FFFF},
    {REGULAR, 2, 0x005325},
    {REGULAR, 2, 0xFFFF00},
    {REGULAR, 2, 0x555555},
    {REGULAR, 2, 0xFF7777},
    {REGULAR, 2, 0x0080FF},
    {REGULAR, 2, 0x84C729},
    {REGULAR, 2, 0xEFEBEF},
    {BOLD, 1, 0x7A1125},
    {REGULAR, 0, 0xFFDF2F},
    {REGULAR, 0, 0xE44A55},
    {REGULAR, 0, 0x3EF0E3},
    {REGULAR, 0, 0x474747},
    {REGULAR, 0, 0xF59C38},
    {OUTLINED, 0, 0xFF0000, 0x5C0000},
    {OUTLINED, 0, 0xFFEB04, 0x6D6401},
    {OUTLINED, 0, 0x00FF00, 0x001E00},
    {OUTLINED, 0, 0xFFFFFF, 0x000000},
    {OUTLINED, 0, 0x009DD4, 0x002430},
    {OUTLINED, 0, 0xFF0000, 0x5C0000},
    {OUTLINED, 0, 0x000000},
}};

// In game pixels, for when not even the default face could be loaded.
constexpr int ESTIMATED_CHARACTER_WIDTH = 5;
constexpr int ESTIMATED_LINE_HEIGHT = 10;

/// A client's faces at its zoom level.
class Faces {
public:
    struct Loaded {
        // Null when neither the face nor the default could be loaded; drawing is then skipped and
        // widths are estimated.
        engine::Font* font = nullptr;
        /// In game pixels.
        int lineHeight = ESTIMATED_LINE_HEIGHT;
    };

    static Faces& gI() { return perClient<Faces>(); }

    int zoom() const { return graphics_.zoomLevel; }

    // Loads on first use and whenever the zoom has changed since the last load, because font sizes
    // are tied to the zoom. loadedZoom_ starts at 0, which differs from any real zoom.
    const Loaded& of(Face face) {
        if (loadedZoom_ != zoom())
            load();
        return faces_[face];
    }

    void load() {
        engine::Resources& resources = Client::current().engine().resources();
        // There is no folder below x2 in use: zoom 1 takes its files from x2 as well, while the
        // pixel size still follows the real zoom.
        const std::string folder = text::concat("FontSys/x", std::max(zoom(), 2), "/");
        for (int face = 0; face < FACE_COUNT; ++face) {
            const int pixelSize = FACE_FILES[face].size * zoom();
            engine::Font* font = resources.font(text::concat(folder, FACE_FILES[face].name), pixelSize);
            // A missing face falls back to the regular file, but at the size of the face it
            // replaces.
            if (!font)
                font = resources.font(text::concat(folder, FACE_FILES[REGULAR].name), pixelSize);
            // The measured height is in device pixels. A height of 22 at zoom 2 gives (22 + 2) / 2
            // = 12 game pixels.
            faces_[face] = font ? Loaded{font, (font->measure("Adg").h + 2) / zoom()} : Loaded{};
        }
        // Recorded even if fonts were missing, so a failed load is not repeated on every call; it
        // is tried again after a zoom change or a call to init.
        loadedZoom_ = zoom();
    }

private:
    const mGraphics::Shared& graphics_ = mGraphics::shared();
    FixedTable<Loaded, FACE_COUNT> faces_;
    int loadedZoom_ = 0;
};

/// The colour that a plain font takes from another font's id.
int borrowedColor(const Look& own, int idFont) {
    // Id 0 means "no other font", so the colour of font 0 cannot be borrowed: passing it gives the
    // font's own colour.
    return idFont < 1 ? own.color : LOOKS[idFont].color;
}

LabelStyle::Align alignmentOf(int align) {
    if (align == mFont::RIGHT)
        return LabelStyle::Align::Right;
    // The value after CENTER, 3, also centres; anything else unknown aligns left.
    return align == mFont::CENTER || align == mFont::CENTER + 1 ? LabelStyle::Align::Center : LabelStyle::Align::Left;
}

struct Ink {
    int color;
    Edge edge = Edge::None;
    int edgeColor = 0;
    /// In game pixels.
    int edgeWidth = 1;
};

/// From the y that a caller gives to the top of the label, in game pixels.
int dropOf(const Look& look, int zoom) {
    const int yAddFont = zoom >= 2 ? 1 : 0;
    // The small text's lift suits a face with blank room above its letters. Ours has none, so it is added here.
    const int headroom = look.face == REGULAR && look.yAdd > 0 ? 2 - yAddFont : 0;
    // The regular looks with lift 2 come out at 0 for every zoom: 0 - 2 + 2 at zoom 1 and 1 - 2 +
    // 1 from zoom 2 on. Bold with lift 1 moves up one pixel at zoom 1 and stays put above that.
    return yAddFont - look.yAdd + headroom;
}

void drawLabel(mGraphics& g, const Look& look, std::string_view text, Point at, int align, Ink ink) {
    Faces& faces = Faces::gI();
    engine::Font* font = faces.of(look.face).font;
    if (!font)
        return;
    const LabelStyle style{engine::colorOf(ink.color), alignmentOf(align), ink.edge, engine::colorOf(ink.edgeColor),
                           ink.edgeWidth * faces.zoom()};
    g.drawString(text, at.x - 1, at.y + dropOf(look, faces.zoom()), *font, style);
}

} // namespace

void mFont::init() {
    Faces& faces = Faces::gI();
    Client::current().engine().log().info(text::concat(faces.zoom(), " - mFonts"));
    faces.load();
}

// An outlined look ignores idFont and keeps its own two colours; the others are drawn without an
// edge.
void mFont::setTypePaint(mGraphics& g, std::string_view st, int x, int y, int align, int idFont) const {
    const Look& look = LOOKS[id];
    drawLabel(g, look, st, {x, y}, align,
              look.face == OUTLINED ? Ink{look.color, Edge::Outline, look.outlineColor}
                                    : Ink{borrowedColor(look, idFont)});
}

void mFont::drawString(mGraphics& g, std::string_view st, int x, int y, int align) const {
    setTypePaint(g, st, x, y, align, 0);
}

void mFont::drawString(mGraphics& g, std::string_view st, int x, int y, int align, mFont shadow) const {
    const Look& look = LOOKS[id];
    if (look.face == OUTLINED) {
        // An outlined face has no room for a shadow colour, so the text is drawn twice, first one
        // pixel lower. The order matters: the upper copy must cover the lower one.
        drawString(g, st, x, y + 1, align);
        drawString(g, st, x, y, align);
    } else {
        drawLabel(g, look, st, {x, y}, align, {look.color, Edge::Shadow, borrowedColor(look, shadow.id)});
    }
}

void mFont::drawStringBorder(mGraphics& g, std::string_view st, int x, int y, int align) const {
    drawString(g, st, x, y, align);
}

void mFont::drawStringBorder(mGraphics& g, std::string_view st, int x, int y, int align, mFont border) const {
    // An outlined look ignores the border font and doubles the width of its own outline instead.
    const Look& look = LOOKS[id];
    drawLabel(g, look, st, {x, y}, align,
              look.face == OUTLINED ? Ink{look.color, Edge::Outline, look.outlineColor, 2}
                                    : Ink{look.color, Edge::Outline, borrowedColor(look, border.id)});
}

int mFont::getWidth(std::string_view s) const {
    Faces& faces = Faces::gI();
    engine::Font* font = faces.of(LOOKS[id].face).font;
    // The device width is divided and rounded down, so 25 at zoom 2 gives 12. Without a font each
    // character counts as 5, so "Khu 5" is 25 wide.
    return font ? font->measure(s).w / faces.zoom() : ESTIMATED_CHARACTER_WIDTH * text::length(s);
}

int mFont::getHeight() const {
    return Faces::gI().of(LOOKS[id].face).lineHeight;
}

Table<std::string> mFont::splitFontArray(std::string_view src, int lineWidth) const {
    const std::u32string characters = text::decode(src);
    Table<std::string> lines;
    std::size_t start = 0;
    // Always measured from the current start, which emit moves on; a view taken earlier still
    // shows the old line.
    const auto lineUpTo = [&](std::size_t end) { return std::u32string_view(characters).substr(start, end - start); };
    const auto emit = [&](std::size_t end, std::size_t next) {
        lines.push_back(text::encode(lineUpTo(end)));
        start = next;
    };

    for (std::size_t at = 0; at < characters.size(); ++at) {
        if (characters[at] == '\n' || characters[at] == '\b') {
            // The breaking character is dropped. Two in a row give an empty line, which is kept.
            emit(at, at + 1);
        } else if (const auto line = lineUpTo(at + 1); getWidth(text::encode(line)) > lineWidth) {
            if (const std::size_t blank = line.rfind(' '); blank != std::u32string_view::npos) {
                // What follows the blank is measured again, as the start of the next line.
                at = start + blank;
                emit(at, at + 1);
            } else {
                // The character that did not fit opens the next line. If two of "abcd" fit, "abc"
                // is too wide at index 2, so "ab" goes out and "cd" is measured next.
                emit(at, at);
            }
        }
    }
    // A blank remainder is dropped, so an empty text gives no lines at all.
    if (std::string last = text::encode(lineUpTo(characters.size())); !text::isBlank(last))
        lines.push_back(std::move(last));
    return lines;
}

namespace {

using Lines = std::vector<std::u32string>;
using Fits = std::function<bool(std::u32string_view)>;

bool isBracketsOnly(std::u32string_view line) {
    return !line.empty() && line.find_first_not_of(U"[]()") == std::u32string_view::npos;
}

/// Breaks at blanks. Only a word wider than a line is cut, where the line is full, and its closing bracket takes its
/// last character along.
void wrapParagraph(std::string_view paragraph, const Fits& fits, Lines& lines) {
    std::u32string line;
    for (const std::string& piece : text::split(paragraph, " ")) {
        std::u32string word = text::decode(piece);
        // Runs of blanks split into empty pieces; skipping them narrows each run to a single
        // blank.
        if (word.empty())
            continue;
        if (const std::u32string joined = line.empty() ? word : line + U' ' + word; fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.empty())
            lines.push_back(std::exchange(line, {}));
        while (!fits(word)) {
            // At least one character is taken even if it is too wide by itself, so that each cut
            // shortens the word.
            std::size_t length = 1;
            while (length < word.size() && fits(std::u32string_view(word).substr(0, length + 1)))
                ++length;
            // If six characters of "abcdef]" fit, the rest would be a lone "]"; cutting after five
            // leaves "f]" for the next line.
            if (isBracketsOnly(std::u32string_view(word).substr(length)) && length >= 2)
                --length;
            lines.push_back(word.substr(0, length));
            word.erase(0, length);
        }
        // The last part of a cut word stays open, so following words can still join its line.
        line = std::move(word);
    }
    // Also runs for an empty paragraph, which thereby keeps its place as an empty line.
    lines.push_back(std::move(line));
}

/// A bracket that a blank parts from its name takes the word before it along, or that word's last character.
void keepBracketsWithTheirName(Lines& lines, std::size_t first) {
    // Starting after `first` keeps a bracket from pulling text out of the paragraph before its
    // own.
    for (std::size_t at = first + 1; at < lines.size(); ++at) {
        std::u32string& before = lines[at - 1];
        // With a single character before it, moving that character would leave an empty line, so
        // the bracket stays where it is.
        if (!isBracketsOnly(lines[at]) || before.size() < 2)
            continue;
        if (const std::size_t blank = before.rfind(U' '); blank != std::u32string::npos) {
            lines[at] = before.substr(blank + 1) + U' ' + lines[at];
            before.erase(blank);
        } else {
            lines[at].insert(0, 1, before.back());
            before.pop_back();
        }
    }
}

/// As much of the line as leaves room for "..." behind it within the width.
std::string withEllipsis(const mFont& font, std::string line, int width) {
    // Cuts by characters, so no UTF-8 sequence is split. At length 0 the loop ends and "..." is
    // returned even if it is wider than the width.
    for (int length = text::length(line); length > 0 && font.getWidth(line + "...") > width;)
        line = text::substring(line, 0, --length);
    return line + "...";
}

} // namespace

Table<std::string> mFont::splitCaption(std::string_view src, int lineWidth, int maxLines) const {
    const Fits fits = [&](std::u32string_view line) { return getWidth(text::encode(line)) <= lineWidth; };
    Lines lines;
    // Backspaces become line feeds first, so that one split handles both kinds of line end.
    for (const std::string& paragraph : text::split(text::replace(src, "\b", "\n"), "\n")) {
        const std::size_t first = lines.size();
        wrapParagraph(paragraph, fits, lines);
        keepBracketsWithTheirName(lines, first);
    }
    // Empty lines at the end are removed before counting, or they could push a caption past
    // maxLines; those in between still count.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();

    Table<std::string> captions;
    for (const std::u32string& line : lines)
        captions.push_back(text::encode(line));
    // A maxLines below 1 sets no limit. Otherwise the last kept line gets its dots even if it had
    // room, to show that lines were dropped.
    if (maxLines >= 1 && captions.size() > maxLines) {
        captions.resize(maxLines);
        captions.back() = withEllipsis(*this, captions.back(), lineWidth);
    }
    return captions;
}

std::string mFont::shorten(std::string line, int width) const {
    return getWidth(line) <= width ? line : withEllipsis(*this, std::move(line), width);
}

} // namespace kav
