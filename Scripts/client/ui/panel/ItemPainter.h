#pragma once

#include "client/ui/panel/ItemTexts.h"
#include "client/ui/panel/PanelStyle.h"

/// The pieces of an item's row. A cell is the square that holds the icon.
namespace kav::itemPainter {

inline constexpr int CELL_COLOR = 0x5C482D;
/// Where the texts begin, from the row's left edge.
inline constexpr int TEXT_X = 34;

constexpr Rect cellOf(Rect row) {
    return style::leftPart(row, row.h);
}

/// The text part in a colour, and the half-opaque cell.
void paintBackground(mGraphics& g, Rect row, int color, int corner = style::CORNER);
void paintGlow(mGraphics& g, const Item& item, Rect cell);
/// The name, and under it the options.
void paintTexts(mGraphics& g, const Item& item, Point at, std::string_view name, std::string_view options);
void paintMaxStars(mGraphics& g, const Item& item, Rect row);
/// The icon with its marks, star trains and quantity.
void paintIcon(mGraphics& g, const Item& item, Rect cell);
void paintMarks(mGraphics& g, const Item& item, Rect cell);
/// The box's own marks, which reach across the row.
void paintBoxMarks(mGraphics& g, const Item& item, Rect cell);
void paintTrains(mGraphics& g, const Item& item, Rect cell);
void paintQuantity(mGraphics& g, const Item& item, Rect cell, mFont font = mFont::tahoma_7_yellow);

/// The colour that the upgrade level gives to a cell, or `plain`.
int upgradeColor(const Item& item, int plain);

} // namespace kav::itemPainter
