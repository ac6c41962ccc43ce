#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

#include <vector>

namespace kav {
class Image;
class mGraphics;
} // namespace kav

/// The heads-up display. Its painters expect screen coordinates.
namespace kav::hud {

/// The part of `width` that `value` of `full` fills: between none and all of it, and none when `full` is 0.
int share(int width, int64_t value, int64_t full);
/// The first `width` pixels of a bar's picture.
void paintStrip(mGraphics& g, const Ref<Image>& image, Point at, int width);
/// True on the last four of every ten ticks.
bool isBlinkOn();

// InfoBar.cpp
bool isInfoBarShown();
/// The info bar shows two fighters' panels in the middle, in place of the own in the corner.
bool isDuelShown();
Rect duelPanel();
/// What the info bar's panels, with the map line under them, cover at the top of the screen: empty while hidden.
Rect barsArea();
/// What the picture of the game's menu key covers: empty where it has none.
Rect menuKeyPicture();
/// How far a box of the world, in screen coordinates, moves to lie inside the screen, below the bars it would reach
/// over, and right of the clock and the menu button under them.
Point keepClearOfBars(Rect box);
void paintInfoBar(mGraphics& g);

// ScoreBar.cpp
void paintPhuBanBar(mGraphics& g);
/// The top of the score bar's two bars. Where the age notice lies over the bar's place, the bar stands below it.
int scoreBarY();

// SkillBar.cpp
void paintSelectedSkill(mGraphics& g);
bool isSkillBarShown();
/// Where a slot of the skill bar is tapped.
Rect skillButton(int slot);
/// Where the bar's keys are painted now: none while the bar is hidden.
std::vector<Rect> shownSkillKeys();
/// Where a speech bubble of the world stands: moved as `keepClearOfBars` says, then sideways to the nearest place on
/// the screen that meets neither the bars, nor a shown skill key, nor the resting stick, where it would meet a key.
struct BubblePlace {
    Point shift;
    /// It was moved away from its speaker, so its pointer, the box's lowest `pointerHeight` rows, is left out.
    bool isAside = false;
};
BubblePlace placeBubble(Rect box, int pointerHeight);
Rect potionButton();
/// The right end of the bar's widest row, whether or not it is shown.
int skillBarRight();
/// Where the key labels under the bar's lower row are painted: empty while there are none.
Rect lowerKeyLabels();

// Hud.cpp
void paint_xp_bar(mGraphics& g);
void paintArrowPointToNPC(mGraphics& g);
void paintAgeNotice(mGraphics& g);
/// What the age notice covers at the top of the screen: empty while it is hidden or at the bottom.
Rect ageNoticeArea();
void paintGorboProgress(mGraphics& g);
void paintTimers(mGraphics& g);
void paintClanMembers(mGraphics& g);
void paintClock(mGraphics& g);
Rect clockArea();

} // namespace kav::hud
