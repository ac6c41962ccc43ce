/*
 * Flies ships that drop a character on the map or fetch one, as a small state machine stepped by
 * update. While isDown holds, descend lowers the ship and rest counts its stay on the ground; then
 * ascend waits for boarding, climbs, and leave ends the trip. tPrepare is the clock of both rest
 * and ascend, so it has to be zero at the switch between them. The passenger is looked up anew at
 * each use, because the character may have left the map in the meantime.
 */
#include "client/world/effects/Teleport.h"

#include "client/frame/GameCanvas.h"
#include "client/net/Controller.h"
#include "client/platform/Client.h"
#include "client/platform/Image.h"
#include "client/platform/SmallImage.h"
#include "client/platform/SoundMn.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Text.h"
#include "client/platform/mGraphics.h"
#include "client/ui/InfoMe.h"
#include "client/world/WorldView.h"
#include "client/world/character/BodyFrames.h"
#include "client/world/character/Char.h"
#include "client/world/effects/EffecMn.h"
#include "client/world/effects/Effect.h"
#include "client/world/effects/ServerEffect.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/GameScr.h"

#include <algorithm>
#include <cstdlib>

namespace kav {

namespace {

constexpr int GROUND_PROBES = 100;
constexpr int GONE_Y = -80;
constexpr int JUMP_STEPS = 12;
constexpr int BOARDING_STEPS = 30;
constexpr int HOLE_STEPS = 80;
constexpr int EXHAUST_EFFECT = 1;
constexpr int IMPACT_EFFECT = 92;
/// Where the passenger's head shows in each small ship.
constexpr FixedTable<Point, 3> COCKPITS{{{15, -40}, {7, -55}, {18, -52}}};

} // namespace

Teleport::Shared& Teleport::shared() {
    return perClient<Shared>();
}

void Teleport::addTeleport(Ref<Teleport> ship) {
    shared().vTeleport.addElement(std::move(ship));
}

Teleport::Teleport(int atX, int atY, int head, int facing, int kind, bool carriesMe, int shipKind)
    : x(atX), y2(atY), headId(head), dir(facing), type(kind), isMe(carriesMe), planet(shipKind) {
    findGround();
    if (isLarge()) {
        y2 += 4;
        hull = GameCanvas::loadImage("/mainImage/myTexture2dmaybay4a.png");
        openHull = GameCanvas::loadImage("/mainImage/myTexture2dmaybay4b.png");
        hole = GameCanvas::loadImage("/mainImage/hole.png");
    } else {
        hull = GameCanvas::loadImage(text::concat("/mainImage/myTexture2dmaybay", planet + 1, ".png"));
    }
    const Rect view = worldView();
    if (view.x < x && x < view.right() && y2 > 100 && !SoundMn::gI().isPlayRain())
        SoundMn::gI().airShip();
}

// Probes downwards in steps of 12 pixels, at most 1200 below the given height, and snaps y2 to the
// top of the first ground tile. Without ground in that range y2 stays as given.
void Teleport::findGround() {
    for (int probe = 1; probe <= GROUND_PROBES; ++probe) {
        if (isGround(x, y2 + 12 * probe)) {
            y2 = TileMap::tileYofPixel(y2 + 12 * probe);
            return;
        }
    }
}

Ref<Char> Teleport::passenger() const {
    return isMe ? Char::myCharz() : GameScr::gI().findCharInMap(id);
}

void Teleport::update() {
    // Nonzero only after leave has run. From then on the ship does nothing but count, so a large
    // one stays listed for 80 more updates.
    if (tDelayHole > 0) {
        if (++tDelayHole > HOLE_STEPS)
            shared().vTeleport.removeElement(this);
        return;
    }
    if (isLarge() && paintFire && gameTick() % 3 == 0)
        showExhaust();
    if (isDown)
        descend();
    else
        ascend();
    if (!isLarge() && paintFire && std::abs(y - y2) <= 50 && gameTick() % 5 == 0)
        EffecMn::gI().playOnce(Effect::DUST, x, y2 + 20);
    // Tested after the move, so the ship goes in the same update in which it passes the upper
    // limit.
    if (!isDown && y <= GONE_Y)
        leave();
}

void Teleport::showExhaust() const {
    if (!isDown)
        ServerEffect::addServerEffect(EXHAUST_EFFECT, x, y + 16, 1, mGraphics::TRANS_MIRROR_ROT180);
    else if (tPrepare == 0)
        ServerEffect::addServerEffect(EXHAUST_EFFECT, x, y, 1);
}

void Teleport::aimCamera() const {
    auto& screen = GameScr::gI();
    screen.cmtoX = x - screen.gW2;
    screen.cmtoY = y - screen.gH23;
}

void Teleport::descend() {
    // A departing ship comes down empty; board shows the head later.
    painHead = type != DEPARTURE;
    const int height = y2 - y;
    if (isLarge()) {
        if (gameTick() % 2 == 0)
            ++vy;
        // Every second tick adds 1 to the falling speed, and the smaller of speed and height keeps
        // the ship from sinking below y2.
        paintFire = height >= vy;
        y += std::min(height, vy);
    } else {
        paintFire = height > 7;
        // A small ship covers an eighth of the remaining height, so 80 pixels give a step of 10.
        // From 7 pixels down that eighth would be 0 and the ship would hang in the air, hence the
        // single pixel.
        y += paintFire ? height >> 3 : 1;
    }
    // The rider is dragged along only while isTeleport is set. rest clears it, and from then on
    // the character moves on its own.
    if (const auto rider = passenger(); type == ARRIVAL && rider && rider->isTeleport) {
        rider->cx = x;
        rider->cy = y - 30;
        rider->statusMe = Char::A_FALL;
        if (isMe) {
            aimCamera();
            GameScr::gI().info1->isUpdate = false;
        }
    }
    if (hasLanded())
        rest();
}

bool Teleport::hasLanded() const {
    // In the last 50 pixels ground at the ship's own position also counts, so a small ship can
    // settle on a tile above y2.
    return y >= y2 || (y2 - y < 50 && isGround(x, y));
}

void Teleport::rest() {
    // tHole is still false only in the first call, so the impact and the shaking happen once per
    // landing.
    if (isLarge() && !tHole) {
        ServerEffect::addServerEffect(IMPACT_EFFECT, x + 4, y2 + 14, 1);
        GameScr::gI().shock_scr = 10;
    }
    tHole = true;
    y = isLarge() || y >= y2 ? y2 : TileMap::tileYofPixel(y);
    // The 31st call for a large ship, or the 11th for a small one, starts the ascent. The counter
    // returns to 0 because ascend counts from there.
    if (++tPrepare > (isLarge() ? 30 : 10)) {
        tPrepare = 0;
        isDown = paintFire = false;
    }
    if (type == ARRIVAL) {
        painHead = false;
        if (const auto rider = passenger())
            rider->isTeleport = false;
    }
}

void Teleport::ascend() {
    if (++tPrepare > BOARDING_STEPS) {
        paintFire = true;
        // The added 24 makes the first step 3 pixels instead of 0. Steps grow with the height
        // gained and stop growing at 30.
        y -= std::min((y2 - y + 24) >> 3, 30);
    } else if (type == DEPARTURE) {
        board();
    }
    if (isMe && type == DEPARTURE)
        aimCamera();
    else if (isMe)
        GameScr::gI().info1->isUpdate = true;
}

void Teleport::board() {
    const auto rider = passenger();
    if (!rider)
        return;
    if (rider->statusMe != Char::A_DEAD)
        rider->statusMe = Char::A_JUMP;
    rider->cvy = -3;
    // During steps 1 to 12 the rider is seen jumping; from step 13 it counts as carried and its
    // head appears in the ship.
    rider->isTeleport = painHead = tPrepare > JUMP_STEPS;
    if (painHead && !isMe) {
        rider->cx = x;
        rider->cy = y;
    }
}

void Teleport::leave() {
    // The own character's departure lets messages be read again and starts the map change. Another
    // departing character is just taken off the map, and an arrival needs neither.
    if (type == DEPARTURE && isMe) {
        Controller::gI().isStopReadMessage = false;
        Char::shared().ischangingMap = true;
    } else if (const auto rider = passenger(); type == DEPARTURE && rider) {
        GameScr::gI().vCharInMap.removeElement(rider);
    }
    // The large ship waits above the map, so that its hole stays a while.
    y = GONE_Y;
    paintFire = false;
    tDelayHole = 1;
    if (!isLarge())
        shared().vTeleport.removeElement(this);
}

void Teleport::paint(mGraphics& g) const {
    if (Char::shared().isLoadingMap || !isColumnInView(x))
        return;
    if (painHead && !isLarge())
        paintHead(g);
    // The hull is open from count 11 of the rest to count 19 of the ascent; the reset to 0 in
    // between doesn't close it.
    const bool isOpen = isLarge() && (isDown ? tPrepare > 10 : tPrepare < 20);
    const Ref<Image>& picture = isOpen ? openHull : hull;
    if (!picture)
        return;
    const Point at = isOpen ? Point{x + (dir == 1 ? -11 : 11), y + 2} : Point{x, y};
    g.drawRegion(picture, 0, 0, picture->getWidth(), picture->getHeight(),
                 dir == 1 ? mGraphics::TRANS_MIRROR : mGraphics::TRANS_NONE, at.x, at.y, StaticObj::BOTTOM_HCENTER);
}

void Teleport::paintHead(mGraphics& g) const {
    const int picture = partImageId(headId, CharInfo[Pose::STAND].head.index);
    if (picture < 0)
        return;
    // Valid only for planet 0 to 2, which paint ensures by skipping large ships.
    const Point cockpit = COCKPITS[planet];
    SmallImage::drawSmallImage(g, picture, x + (dir == 1 ? cockpit.x : -cockpit.x), y + cockpit.y,
                               dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR, StaticObj::TOP_CENTER);
}

void Teleport::paintHole(mGraphics& g) const {
    if (isLarge() && tHole)
        g.drawImage(hole, x, y2 + 20, StaticObj::BOTTOM_HCENTER);
}

} // namespace kav
