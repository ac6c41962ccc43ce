#pragma once

#include "client/platform/Types.h"
#include "client/platform/mFont.h"

#include <string_view>

namespace kav {

class mGraphics;

/// What the automation's overlays share.
namespace Overlay {

inline constexpr mFont TITLE_FONT = mFont::tahoma_7b_yellow;
inline constexpr int FRAME_COLOR = 0x008F19;

/// The panel, or the second one beside it, is up.
bool isPanelShown();
/// A screen of its own (a form, a side screen), a panel, the menu, a dialog, a pop-up or the chat bar is up.
bool isWorldCovered();
/// What the server's banner at the top covers, its glow included: empty while it is not painted.
Rect bannerBounds();
/// Where the map line under the info bar lies, or an empty place while it is not shown.
Rect mapLineBounds();
/// Where the play-time warning stands: empty while it is not painted, or where it would lie on the heads-up display.
Rect healthWarningBounds();
/// The lower edge of the stats block under the info bar, or 0 while it is not shown.
int statsBlockBottom();

void DrawTextBorder(mGraphics& g, mFont font, std::string_view line, Point at, int align = mFont::LEFT);
/// An outline with its title set into the top edge.
void paintTitledFrame(mGraphics& g, Rect frame, std::string_view title);
/// A line of a framed list, on a dark band.
void paintListRow(mGraphics& g, Rect band, mFont font, std::string_view line);

} // namespace Overlay

} // namespace kav
