#pragma once

#include "client/platform/StaticObj.h"
#include "client/platform/Types.h"
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"

#include <string>
#include <string_view>

namespace kav {
class Char;
class Panel;
} // namespace kav

/// The colours and small painters that the panel's views share.
namespace kav::style {

inline constexpr int ROW = 0xE7DFD2;
inline constexpr int ROW_LIGHT = 0xEFECE7;
inline constexpr int ROW_SELECTED = 0xF9FF4A;
inline constexpr int ICON_BOX = 0x987B55;
inline constexpr int ICON_BOX_SELECTED = 0x919600;
inline constexpr int RULE = 0xCE5E0C;
inline constexpr int CORNER = 5;
inline constexpr int ICON_BOX_WIDTH = 24;
/// A scroll arrow.
inline constexpr Size ARROW_SIZE{9, 6};

constexpr int rowColor(bool isSelected) {
    return isSelected ? ROW_SELECTED : ROW;
}
constexpr int iconBoxColor(bool isSelected) {
    return isSelected ? ICON_BOX_SELECTED : ICON_BOX;
}

/// A row's first `width` pixels, and the rest of it.
constexpr Rect leftPart(Rect row, int width) {
    return {row.x, row.y, width, row.h};
}
constexpr Rect rightPart(Rect row, int from) {
    return {row.x + from, row.y, row.w - from, row.h};
}

void fill(mGraphics& g, Rect box, int color, int corner = 0, float alpha = 1);
void clearClip(mGraphics& g);
void paintIcon(mGraphics& g, int iconId, Point center);
void paintArrow(mGraphics& g, int transform, int x, int y, int anchor = StaticObj::TOP_LEFT);
/// A plain row with a centred bold text.
void paintTextRow(mGraphics& g, Rect row, std::string_view text, bool isSelected);
/// The small button at a row's right end.
void paintRowButton(mGraphics& g, Rect row, std::string_view caption, bool isFocused);
/// The ground of a row with a box for an icon at its left; gives that box.
Rect paintBoxedRow(mGraphics& g, Rect row, bool isSelected, int boxWidth = ICON_BOX_WIDTH, int corner = CORNER);
/// A row with a player's face in a box at its left: the icon, or else the picture of the head part.
void paintPlayerRow(mGraphics& g, Rect row, int headIcon, int head, bool isSelected, int boxWidth = ICON_BOX_WIDTH,
                    int corner = 0);

/// The text, or as much of it as fits the width with "..." behind it.
std::string shorten(mFont font, std::string line, int width);
/// Blinks at the left end of a row that leads to something unread.
void paintNewMark(mGraphics& g, Rect row);
/// The sideways offset of a text that asks for attention.
int shake();
/// " [id]" while the automation shows ids.
std::string idSuffix(int id);

// The header strip. Its texts start 60 pixels from the panel's left edge, and end left of the close button where
// their line meets it.
void paintAvatar(mGraphics& g, const Panel& panel, int iconId);
void paintOwnAvatar(mGraphics& g, const Panel& panel);
void paintHeaderTitle(mGraphics& g, const Panel& panel, std::string_view text, int y);
void paintHeaderLine(mGraphics& g, const Panel& panel, std::string_view text, int y);
/// The caption at y, and the bar from `barX` pixels into the panel; nothing for a character without stamina.
void paintStamina(mGraphics& g, const Panel& panel, const Char& c, int y, int barX);
std::string rankText(Char& c);
std::string powerText(const Char& c);
/// Avatar, name, stamina, rank and power.
void paintCharHeader(mGraphics& g, const Panel& panel, Char& c);
/// The version, the own name and the server.
void paintToolHeader(mGraphics& g, const Panel& panel);
/// The own character's HP, KI, attack and armour.
void paintBagHeader(mGraphics& g, const Panel& panel);
/// Paints the mark of a verified player, if that is one, and gives the name with room for the mark.
std::string markedName(mGraphics& g, const Char& c, int x, int y);

} // namespace kav::style
