/*
 * Checks the ships that carry characters off and set them down. While a ship is at work it holds
 * its character and may stop the reading of messages, so the tests wait for it to finish and then
 * check that the character is free to move.
 */
#include "client/net/Controller.h"
#include "client/world/effects/Teleport.h"
#include "world/effects/Stage.h"

namespace kav {
namespace {

class Ships : public Stage {
protected:
    static MyVector<Teleport>& ships() { return Teleport::shared().vTeleport; }
};

TEST_F(Ships, AfterADepartureAMapWithoutAShipFreesTheCharacter) {
    receive(Packet(Cmd::TELEPORT).i32(MY_ID).i8(Teleport::LARGE_SHIP));
    EXPECT_EQ(ships().elementAt(0)->y2, GROUND + 4);
    ASSERT_TRUE(stepUntil([] { return me().isTeleport; }));
    EXPECT_TRUE(Controller::gI().isStopReadMessage);
    ASSERT_TRUE(stepUntil([] { return Char::shared().ischangingMap; }));

    enterMap();
    EXPECT_TRUE(ships().empty());
    EXPECT_TRUE(canWalk());
}

TEST_F(Ships, AnArrivalSetsTheCharacterDown) {
    for (const int kind : {1, 3, -1}) {
        // The arrival starts at height 5, far above the ground, and must end on GROUND for each
        // kind.
        enterMap({.at = {300, 5}, .arrival = kind});
        EXPECT_TRUE(stepUntil([] { return ships().empty(); })) << kind;
        EXPECT_EQ(me().position(), (Point{300, GROUND})) << kind;
        EXPECT_TRUE(canWalk()) << kind;
    }
}

TEST_F(Ships, AnArrivalEndsAlsoWithoutGroundOrAKnownHead) {
    painting = true;
    for (const int kind : {0, Teleport::LARGE_SHIP}) {
        // Set by hand, so that the end of the arrival has a hold to release.
        me().isTeleport = true;
        Teleport::addTeleport(makeRef<Teleport>(300, 600, 9999, 1, Teleport::ARRIVAL, true, kind));
        step(5);
        painting = false;
        EXPECT_TRUE(stepUntil([] { return ships().empty(); })) << kind;
        EXPECT_FALSE(me().isTeleport) << kind;
    }
}

TEST_F(Ships, AParkedShipLeavesAPlayerAloneWhoHasComeBack) {
    addPlayer(8, 300);
    receive(Packet(Cmd::TELEPORT).i32(8).i8(Teleport::LARGE_SHIP));
    ASSERT_TRUE(stepUntil([] { return !screen().findCharInMap(8); }));
    // The same id returns while the ship is still parked. Its later departure must not remove this
    // new player.
    addPlayer(8, 300);
    EXPECT_FALSE(ships().empty());
    EXPECT_TRUE(stepUntil([] { return ships().empty(); }, 80));
    EXPECT_TRUE(screen().findCharInMap(8));
}

} // namespace
} // namespace kav
