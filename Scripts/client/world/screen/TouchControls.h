#pragma once

#include "client/platform/Types.h"

namespace kav {

class mGraphics;

/// The in-game controls as values of mScreen's `keyTouch` and `keyMouse`.
namespace TouchKey {
enum : int {
    MENU = 1,
    FIRE = 5,
    POTION = 10,
    FOCUS = 13,
    CHAT = 15,
    EARRING = 17,
    PLAYER_MENU = 18,
    CAPSULE = 21,
    ZONE = 22,
    FIRST_SKILL = 30
};
} // namespace TouchKey

/// Gives the pointer to the on-screen buttons and the stick, before the map may have it.
void UpdateKeyTouchControl();

/// The stick with its two buttons, or else the support buttons.
void paintGamePad(mGraphics& g);
/// Whether the stick and its two buttons are on screen. Only then do they take the pointer: hidden, as in the first
/// task, they would swallow taps that the player meant for the map.
bool isGamePadShown();
/// What the fire button's picture covers: empty while it is not painted.
Rect fireButtonPicture();
/// The chat button.
void paintTouchControl(mGraphics& g);
void paintModFucButton(mGraphics& g);
/// Where the automation's menu button stands while the info bar is shown: empty otherwise.
Rect menuButtonArea();
/// Where the automation's menu button is placed, before it gives way to a duel's panels.
Rect menuButtonHome();
/// The button above the focused player. Unlike the others, it is painted under the camera's translation.
void paintPlayerMenuButton(mGraphics& g);

} // namespace kav
