/*
 * Turns a touch drag into held movement keys. Each update either releases the stick or follows the
 * press: the first touch point sets the centre, the pointer's offset from it moves the thumb, and
 * the angle of that offset picks the keys. The constructor derives the touch zone and the resting
 * place from the screen size, so a new size needs a new GamePad.
 */
#include "client/world/screen/GamePad.h"

#include "client/frame/GameCanvas.h"
#include "client/platform/Image.h"
#include "client/platform/Res.h"
#include "client/platform/StaticObj.h"
#include "client/platform/mGraphics.h"
#include "client/world/character/Char.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/HudImages.h"
#include "client/world/screen/TouchControls.h"

namespace kav {
namespace {

constexpr int R = 28;
constexpr int DEAD_ZONE = 4;
constexpr int STILL_LIMIT = 2;

/// The keys held for the angles up to `lastAngle`; 0 points right and 90 down.
struct Sector {
    int lastAngle;
    Point direction;
};

// Sorted by angle, as holdKeys takes the first entry that reaches the given one. Angle 30 falls to
// {40, {0, 0}} and holds nothing, 60 holds right, and 225 holds left and up together.
constexpr Sector SECTORS[] = {
    {20, {1, 0}},    {40, {0, 0}},   {69, {1, 0}},   {110, {0, 1}}, {200, {-1, 0}},
    {249, {-1, -1}}, {290, {0, -1}}, {339, {1, -1}}, {360, {1, 0}},
};

/// Whether the last three recorded pointer positions lie close together on at least one axis.
bool isPointerStill() {
    if (Char::myCharz()->statusMe == Char::A_JUMP)
        return true;
    const GameCanvas& canvas = GameCanvas::gI();
    const int ring = canvas.arrPos.size();
    for (int age = 0; age < 2; ++age) {
        // Adding ring keeps the index from going negative: with curPos 0 and 4 slots, age 1
        // compares slots 3 and 2.
        const auto& newer = canvas.arrPos[(canvas.curPos + ring - age) % ring];
        const auto& older = canvas.arrPos[(canvas.curPos + ring - age - 1) % ring];
        if (newer && older && std::abs(newer->x - older->x) > STILL_LIMIT &&
            std::abs(newer->y - older->y) > STILL_LIMIT)
            return false;
    }
    return true;
}

void holdKeys(int angle) {
    GameCanvas& canvas = GameCanvas::gI();
    const auto hold = [&](int slot) { canvas.keyPressed[slot] = canvas.keyHold[slot] = true; };
    for (const auto& [lastAngle, direction] : SECTORS) {
        if (angle < 0 || angle > lastAngle)
            continue;
        if (direction.x != 0)
            hold(direction.x < 0 ? KeySlot::left() : KeySlot::right());
        if (direction.y != 0)
            hold(direction.y < 0 ? KeySlot::up() : KeySlot::down());
        return;
    }
}

} // namespace

GamePad::GamePad(Size screen)
    : sizeClass_(screen.w < 300    ? SizeClass::Small
                 : screen.w <= 380 ? SizeClass::Medium
                                   : SizeClass::Large) {
    const bool isLarge = sizeClass_ == SizeClass::Large;
    const int top = screen.h / 4;
    const int bottom = isLarge ? screen.h : screen.h - 80;
    // On a large screen of 800 by 480 the zone is 280 wide and runs from y 120 to the bottom.
    zone_ = {0, top, isLarge ? 3 * (screen.w / 8) - 20 : screen.w / 2, bottom - top};
    home_ = centre_ = thumb_ = {45, screen.h - (isLarge ? 45 : 90)};
}

void GamePad::update() {
    GameCanvas& canvas = GameCanvas::gI();
    if (!canvas.isPointerDown || canvas.isPointerJustRelease) {
        // Wherever the thumb lets go of the stick, that is no tap on the map.
        if (isGamePad && !canvas.isPointerClick)
            canvas.isPointerJustRelease = false;
        return release();
    }
    // The start of the press decides, not the pointer's present place, so a thumb that slides out
    // of the zone keeps the stick.
    const Point pressed{canvas.pxFirst, canvas.pyFirst};
    if (!zone_.contains(pressed))
        return;
    if (!std::exchange(isGamePad, true))
        centre_ = thumb_ = pressed;

    const Point delta = canvas.pointer() - centre_;
    // Within the dead zone the thumb and the held keys stay as the last step left them.
    if (std::abs(delta.x) <= DEAD_ZONE && std::abs(delta.y) <= DEAD_ZONE)
        return;
    moveThumb(delta);
    // The old direction goes before the new one is set; while the pointer moves fast on both axes,
    // no key is held.
    canvas.clearKeyHold();
    if (isPointerStill())
        holdKeys(Res::angle(delta.x, delta.y));
}

void GamePad::moveThumb(Point delta) {
    // The limit is tested per axis. Beyond it the offset is scaled to length R: (60, 80) at
    // distance 100 becomes (16, 22).
    if (std::abs(delta.x) > R || std::abs(delta.y) > R) {
        const int distance = std::max(1, Res::getDistance(delta.x, delta.y));
        delta = {delta.x * R / distance, delta.y * R / distance};
    }
    thumb_ = centre_ + delta;
}

void GamePad::release() {
    centre_ = thumb_ = home_;
    // Keys are cleared only when a press was being followed. This runs on every idle update, and
    // would otherwise wipe keys held by other means.
    if (std::exchange(isGamePad, false))
        GameCanvas::gI().clearKeyHold();
}

void GamePad::paint(mGraphics& g) const {
    const HudImages& images = HudImages::gI();
    g.drawImage(images.imgAnalog1, centre_.x, centre_.y, StaticObj::VCENTER_HCENTER);
    g.drawImage(images.imgAnalog2, thumb_.x, thumb_.y, StaticObj::VCENTER_HCENTER);
}

Rect GamePad::restingArea() const {
    const Ref<Image>& base = HudImages::gI().imgAnalog1;
    return Rect::centeredOn(home_, base ? base->size() : Size{});
}

bool GamePad::disableClickMove() const {
    const GameCanvas& canvas = GameCanvas::gI();
    return isGamePadShown() && (zone_.contains(canvas.pointer()) || canvas.px >= canvas.w - 50);
}

} // namespace kav
