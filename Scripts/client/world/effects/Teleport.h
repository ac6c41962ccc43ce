#pragma once

#include "client/platform/MyVector.h"

namespace kav {

class Char;
class Image;
class mGraphics;

/// A ship that brings a character to the map or takes it away.
class Teleport {
public:
    enum Type { DEPARTURE = 0, ARRIVAL = 1 };
    /// As `planet`; 0 to 2 are the small ships.
    static constexpr int LARGE_SHIP = 3;

    struct Shared {
        MyVector<Teleport> vTeleport;
    };
    static Shared& shared();
    static void addTeleport(Ref<Teleport> ship);

    Teleport(int x, int y, int headId, int dir, int type, bool isMe, int planet);

    /// May remove this ship from its list.
    void update();
    void paint(mGraphics& g) const;
    void paintHole(mGraphics& g) const;

    int x;
    int y = 5; ///< The ship's bottom.
    int y2;    ///< Where it lands.
    int headId;
    int dir;
    int type;
    bool isMe;
    int planet;
    int id = 0; ///< The passenger, when it is not the own character.
    bool isDown = true;
    bool paintFire = false;

private:
    bool isLarge() const { return planet < 0 || planet >= LARGE_SHIP; }
    Ref<Char> passenger() const;
    void findGround();
    void showExhaust() const;
    void descend();
    bool hasLanded() const;
    void rest();
    void ascend();
    void board();
    void leave();
    void aimCamera() const;
    void paintHead(mGraphics& g) const;

    Ref<Image> hull;
    Ref<Image> openHull; ///< Of the large ship.
    Ref<Image> hole;
    bool painHead = false;
    bool tHole = false;
    int tPrepare = 0;
    int vy = 1;
    int tDelayHole = 0;
};

} // namespace kav
