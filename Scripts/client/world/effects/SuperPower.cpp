/*
 * Draws a white disc that grows and fades: start resets the age and raises a flag in GameScr,
 * update counts the age until it lowers that flag, and paint derives size and opacity from the age
 * alone.
 */
#include "client/world/effects/SuperPower.h"

#include "client/Mod/ModFunc.h"
#include "client/platform/Client.h"
#include "client/platform/SoundMn.h"
#include "client/platform/mGraphics.h"
#include "client/world/screen/GameScr.h"

namespace kav {

namespace {

constexpr int LIFETIME = 30;
constexpr int GROWTH = 6; ///< Pixels of radius per update.

} // namespace

void GameScr::activeSuperPower(int x, int y) {
    SuperPower::gI().start({x, y});
}

SuperPower& SuperPower::gI() {
    return perClient<SuperPower>();
}

void SuperPower::start(Point point) {
    centre = point;
    age = 0;
    GameScr::gI().isSuperPower = true;
    SoundMn::gI().bigeExlode();
}

void SuperPower::update() {
    auto& screen = GameScr::gI();
    if (screen.isSuperPower && ++age >= LIFETIME)
        screen.isSuperPower = false;
}

void SuperPower::paint(mGraphics& g) const {
    if (!GameScr::gI().isSuperPower || ModFunc::GI().isTatHieuUngTrang)
        return;
    // The radius runs from 6 at age 0 to 180 at age 29, while the opacity falls from 1 to 1/30.
    const int radius = GROWTH * (age + 1);
    g.setColor(0xFFFFFF, 1 - static_cast<float>(age) / LIFETIME);
    g.fillRect(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius, radius);
}

} // namespace kav
