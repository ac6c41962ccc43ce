/*
 * Shows the journey between places as a vehicle crossing a field of moving stars. startTrip stores
 * duration and vehicle and opens the screen; update then moves the vehicle by the elapsed time, by
 * a fixed pace for the submarine, or faster once the player has agreed to it. When the vehicle has
 * gone far enough, the server is told once through transportNow. The screen does not close itself
 * here.
 */
#include "client/world/side/TransportScr.h"

#include "client/frame/GameCanvas.h"
#include "client/frame/mScreen.h"
#include "client/net/Controller.h"
#include "client/net/Service.h"
#include "client/platform/Client.h"
#include "client/platform/Image.h"
#include "client/platform/Res.h"
#include "client/platform/StaticObj.h"
#include "client/platform/mGraphics.h"
#include "client/platform/mSystem.h"
#include "client/ui/Command.h"
#include "client/ui/mResources.h"
#include "client/world/character/Char.h"

#include <algorithm>
#include <utility>

namespace kav {

namespace {

struct Scenery {
    int sky;
    int slowStar;
    int fastStar;
};
constexpr Scenery SPACE{0x000000, 0xE1DEDE, 0xE3E3E3};
constexpr Scenery SEA{0x2EA4FF, 0xA9FEFF, 0x72FDFF};

bool canPay() {
    return Char::myCharz()->checkLuong() > 0;
}

} // namespace

TransportScr& TransportScr::gI() {
    return perClient<TransportScr>();
}

void TransportScr::startTrip(int seconds, int vehicle) {
    time = 0;
    maxTime = seconds;
    type = vehicle;
    // Seconds are counted from this moment. All of these are set before switchToMe, which looks at
    // type.
    last = mSystem::currentTimeMillis();
    switchToMe();
}

void TransportScr::scatterStars() {
    const auto& canvas = GameCanvas::gI();
    for (Stars* layer : {&slowStars, &fastStars}) {
        // The rows are evenly spaced from the top and only x is random, so the stars cover the
        // full height.
        for (int i = 0; i < STARS; ++i)
            (*layer)[i] = {Res::random(0, canvas.w), canvas.h / STARS * i};
    }
}

void TransportScr::switchToMe() {
    // True only at the first opening: later trips reuse the stars and pictures.
    if (!std::exchange(hasStars, true)) {
        scatterStars();
        ship = GameCanvas::loadImage("/mainImage/myTexture2dfutherShip.png");
        taungam = GameCanvas::loadImage("/mainImage/taungam.png");
    }
    // transNow must be reset, or a second trip would never send its request.
    isSpeed = transNow = false;
    currSpeed = 0;
    // Only the ship can be hurried, and only if canPay holds at the opening.
    center = type == SHIP && canPay() ? makeRef<Command>(mResources::faster, this, ASK_FASTER) : nullptr;
    mScreen::switchToMe();
}

void TransportScr::perform(int idAction, const ActionParam&) {
    auto& canvas = GameCanvas::gI();
    if (idAction == ASK_FASTER) {
        canvas.startYesNoDlg(mResources::fasterQuestion, makeRef<Command>(mResources::YES, this, GO_FASTER),
                             makeRef<Command>(mResources::NO, this, STAY));
    } else if (idAction == GO_FASTER && canPay()) {
        // canPay was asked again for this branch, as the balance may have changed while the
        // question was open.
        isSpeed = true;
        center = nullptr;
        canvas.endDlg();
    } else if (idAction == STAY) {
        canvas.endDlg();
    }
}

void TransportScr::update() {
    // currSpeed is a distance, which paint adds to cmx. By time alone it reaches half the canvas
    // width at maxTime: on a canvas 320 wide, 30 of 60 seconds give 80. A maxTime of 0 leaves it
    // at 0 instead of dividing by it.
    const int middle = GameCanvas::gI().w / 2;
    if (type == SUBMARINE)
        currSpeed += 2;
    else if (!isSpeed)
        currSpeed = maxTime == 0 ? 0 : time * middle / maxTime;
    Controller::gI().isStopReadMessage = false;
    // Goes an eighth of the way to the middle on each update: from 0 towards 160 the first step is
    // 20. Integer division halts it a little short, here at 153.
    cmx = type == SUBMARINE ? 0 : (cmx + (cmx + (cmx + middle) / 2) / 2) / 2;
    moveStars();
    if (Util::hasSecondPassed(last))
        ++time;
    // Adds to the distance already covered, so the vehicle speeds up from where it is without a
    // jump.
    if (isSpeed)
        currSpeed += 3;
    // The exchange remembers that the request was sent, since the condition stays true on later
    // updates.
    if (currSpeed >= middle + 30 && !std::exchange(transNow, true))
        Service::gI().transportNow();
}

void TransportScr::moveStars() {
    const auto& canvas = GameCanvas::gI();
    const auto move = [&](Stars& layer, int step) {
        for (Point& star : layer) {
            star.x -= step;
            // The widest stars measure 18, so at -20 each is fully out of sight before it returns
            // at the right edge.
            if (star.x < -20)
                star.x = canvas.w;
        }
    };
    // Half the speed makes this layer seem further away.
    move(slowStars, speed / 2);
    move(fastStars, speed);
    if (canvas.gameTick % 3 == 0)
        speed += isSpeed ? 2 : 1;
    // The limit is 25 in normal flight and 80 when hurried, so the stars show the faster pace as
    // well.
    speed = std::min(speed, isSpeed ? 80 : 25);
}

void TransportScr::paint(mGraphics& g) {
    const auto& canvas = GameCanvas::gI();
    const Scenery& scenery = type == SUBMARINE ? SEA : SPACE;
    const auto paintStars = [&](const Stars& layer, int colour, Size size) {
        g.setColor(colour);
        for (const Point star : layer)
            g.fillRect(star.x, star.y, size.w, size.h);
    };
    g.setColor(scenery.sky);
    g.fillRect(0, 0, canvas.w, canvas.h);
    paintStars(slowStars, scenery.slowStar, {10, 2});
    const Point at{cmx + currSpeed, canvas.h / 2};
    if (type == SUBMARINE)
        g.drawRegion(taungam, 0, 0, 144, 79, mGraphics::TRANS_MIRROR, at.x, at.y, StaticObj::VCENTER_HCENTER);
    else
        g.drawRegion(ship, 0, 0, 72, 95, mGraphics::TRANS_MIRROR_ROT90, at.x, at.y, StaticObj::VCENTER_HCENTER);
    // Painted after the vehicle, so the fast stars pass in front of it and the slow ones behind.
    paintStars(fastStars, scenery.fastStar, {18, 3});
    mScreen::paint(g);
}

} // namespace kav
