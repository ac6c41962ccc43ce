#pragma once

#include "client/platform/Table.h"

#include <string>
#include <string_view>

namespace kav {

class mGraphics;

/// A face with a fixed colour. It is a plain value, the same for all clients:
/// `mFont::tahoma_7b_white.drawString(g, "OK", x, y, mFont::CENTER)`. Sizes are game pixels.
class mFont {
public:
    // Alignments
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 1;
    static constexpr int CENTER = 2;

    // Kinds of flying text
    static constexpr int RED = 0;
    static constexpr int YELLOW = 1;
    static constexpr int GREEN = 2;
    static constexpr int FATAL = 3;
    static constexpr int MISS = 4;
    static constexpr int ORANGE = 5;
    static constexpr int ADDMONEY = 6;
    static constexpr int MISS_ME = 7;
    static constexpr int FATAL_ME = 8;
    static constexpr int HP = 9;
    static constexpr int MP = 10;

    // Bold
    static const mFont tahoma_7b_red, nameFontRed, tahoma_7b_blue, tahoma_7b_white, tahoma_7b_yellow,
        tahoma_7b_yellowSmall, tahoma_7b_dark, tahoma_7b_green2, tahoma_7b_green2Small, tahoma_7b_green,
        tahoma_7b_greenSmall, tahoma_7b_focus, tahoma_7b_unfocus, tahoma_8b;
    // Regular
    static const mFont gI, tahoma_7, tahoma_7_blue1, tahoma_7_blue1Small, tahoma_7_green2, tahoma_7_yellow,
        nameFontYellow, tahoma_7b_yellowSmall2, tahoma_7_grey, tahoma_7_greySmall, tahoma_7_red, tahoma_7_blue,
        tahoma_7_green, nameFontGreen, tahoma_7_white, tahoma_7_whiteSmall;
    static const mFont number_yellow, number_red, number_green, number_gray, number_orange;
    // Outlined
    static const mFont bigNumber_red, bigNumber_yellow, bigNumber_green, bigNumber_While, bigNumber_blue,
        bigNumber_orange, bigNumber_black;

    constexpr mFont() = default;
    constexpr explicit mFont(int fontId) : id(fontId) {}
    constexpr bool operator==(const mFont&) const = default;

    /// Loads the current client's faces; its zoom level must be set.
    static void init();

    /// The text sits one pixel left of x.
    void drawString(mGraphics& g, std::string_view st, int x, int y, int align) const;
    /// With a shadow in the colour of `shadow`.
    void drawString(mGraphics& g, std::string_view st, int x, int y, int align, mFont shadow) const;
    void drawStringBorder(mGraphics& g, std::string_view st, int x, int y, int align) const;
    /// With an outline in the colour of `border`.
    void drawStringBorder(mGraphics& g, std::string_view st, int x, int y, int align, mFont border) const;
    /// In the colour of font `idFont`, or in its own when that is below 1. Outlined fonts keep their own.
    void setTypePaint(mGraphics& g, std::string_view st, int x, int y, int align, int idFont) const;

    int getWidth(std::string_view s) const;
    int getWidthExactOf(std::string_view s) const { return getWidth(s); }
    int getHeight() const;
    /// Wraps at blanks, or inside a word that is too wide. A line feed or backspace ends a line.
    Table<std::string> splitFontArray(std::string_view src, int lineWidth) const;
    /// A caption in a cell: lines break at blanks, a word is cut only where it alone is wider than the line, and a
    /// bracket never stands alone on a line. Past `maxLines`, the last line kept ends in "...".
    Table<std::string> splitCaption(std::string_view src, int lineWidth, int maxLines) const;
    /// The text, or as much of it as fits the width with "..." behind it.
    std::string shorten(std::string line, int width) const;

    int id = 0;
};

inline constexpr mFont mFont::gI{0};
inline constexpr mFont mFont::tahoma_7b_red{1};
inline constexpr mFont mFont::nameFontRed{1};
inline constexpr mFont mFont::tahoma_7b_blue{2};
inline constexpr mFont mFont::tahoma_7b_white{3};
inline constexpr mFont mFont::tahoma_7b_yellow{4};
inline constexpr mFont mFont::tahoma_7b_yellowSmall{4};
inline constexpr mFont mFont::tahoma_7b_dark{5};
inline constexpr mFont mFont::tahoma_7b_green2{6};
inline constexpr mFont mFont::tahoma_7b_green2Small{6};
inline constexpr mFont mFont::tahoma_7b_green{7};
inline constexpr mFont mFont::tahoma_7b_greenSmall{7};
inline constexpr mFont mFont::tahoma_7b_focus{8};
inline constexpr mFont mFont::tahoma_7b_unfocus{9};
inline constexpr mFont mFont::tahoma_7{10};
inline constexpr mFont mFont::tahoma_7_blue1{11};
inline constexpr mFont mFont::tahoma_7_blue1Small{11};
inline constexpr mFont mFont::tahoma_7_green2{12};
inline constexpr mFont mFont::tahoma_7_yellow{13};
inline constexpr mFont mFont::nameFontYellow{13};
inline constexpr mFont mFont::tahoma_7b_yellowSmall2{13};
inline constexpr mFont mFont::tahoma_7_grey{14};
inline constexpr mFont mFont::tahoma_7_greySmall{14};
inline constexpr mFont mFont::tahoma_7_red{15};
inline constexpr mFont mFont::tahoma_7_blue{16};
inline constexpr mFont mFont::tahoma_7_green{17};
inline constexpr mFont mFont::nameFontGreen{17};
inline constexpr mFont mFont::tahoma_7_white{18};
inline constexpr mFont mFont::tahoma_7_whiteSmall{18};
inline constexpr mFont mFont::tahoma_8b{19};
inline constexpr mFont mFont::number_yellow{20};
inline constexpr mFont mFont::number_red{21};
inline constexpr mFont mFont::number_green{22};
inline constexpr mFont mFont::number_gray{23};
inline constexpr mFont mFont::number_orange{24};
inline constexpr mFont mFont::bigNumber_red{25};
inline constexpr mFont mFont::bigNumber_yellow{26};
inline constexpr mFont mFont::bigNumber_green{27};
inline constexpr mFont mFont::bigNumber_While{28};
inline constexpr mFont mFont::bigNumber_blue{29};
inline constexpr mFont mFont::bigNumber_orange{30};
inline constexpr mFont mFont::bigNumber_black{31};

} // namespace kav
