/*
 * Runs the rising texts in a fixed set of slots: start fills the first free one, and update moves
 * its text, holds it and frees the slot.
 */
#include "client/world/screen/FlyTexts.h"

#include "client/platform/Client.h"
#include "client/world/screen/GameScr.h"

namespace kav {
namespace {

constexpr int SPEED = 5;
constexpr int RISE = 10;
constexpr int HOLD_UPDATES = 25;
/// Rising texts this close to each other stack.
constexpr int STACK_REACH = 20;

} // namespace

FlyTexts& FlyTexts::gI() {
    return perClient<FlyTexts>();
}

void FlyTexts::start(std::string text, int x, int y, int dx, int dy, int color) {
    int yTo = RISE;
    for (FlyText& slot : slots) {
        if (!slot.isBusy()) {
            slot = {std::move(text), x, y, color, dx, dy < 0 ? -SPEED : SPEED, 0, yTo};
            return;
        }
        // Each nearby text at the current height lifts the new one by a step: with neighbours at
        // 10 and 20, it gets 30.
        if (dy < 0 && std::abs(x - slot.x) <= STACK_REACH && slot.yTo == yTo)
            yTo += RISE;
    }
}

void FlyTexts::update() {
    for (FlyText& slot : slots) {
        if (!slot.isBusy())
            continue;
        // The bound is inclusive: with yTo 10 a text moves at states 0, 5 and 10, then holds.
        if (slot.state <= slot.yTo) {
            slot.state += SPEED;
            slot.x += slot.dx;
            slot.y += slot.dy;
        } else if (++slot.time == HOLD_UPDATES) {
            slot = {};
        }
    }
}

void GameScr::startFlyText(std::string text, int x, int y, int dx, int dy, int color) {
    FlyTexts::gI().start(std::move(text), x, y, dx, dy, color);
}

} // namespace kav
