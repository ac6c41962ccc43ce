/*
 * Checks how characters move and what the client tells the server about it. The own character is
 * driven by keys, by walkTo or by setting its state, and its reports are compared byte for byte.
 * Another player is driven by move messages instead and must cause no reports. Several tests also
 * watch the key lock, which has to be released whenever a rise or a change of map ends.
 */
#include "client/ui/Command.h"
#include "world/character/CharacterTest.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Motion : public CharacterTest {
protected:
    // Standing is not enough while a walk is pending, so the move point must be gone too.
    bool comesToStand() {
        return stepUntil([] { return me().statusMe == Char::A_STAND && !me().currentMovePoint; });
    }
};

TEST_F(Motion, ARunIsReportedEverySeventyPixelsAndStopsFlushAgainstAWall) {
    TileMap::gI().setTileTypeAtPixel(312, GROUND - 16, TileMap::T_LEFT);
    keyDown(engine::Key::Right);
    step(40);

    EXPECT_EQ(me().cx, 312 - 11);
    // The run starts at x 200: the first report is 270 (01 0E), 70 pixels on, and the second is
    // 301 (01 2D), sent at the wall after only 31 more.
    EXPECT_THAT(server.received(Cmd::PLAYER_MOVE),
                ElementsAre(request(Cmd::PLAYER_MOVE, "00 01 0E"), request(Cmd::PLAYER_MOVE, "00 01 2D")));
}

TEST_F(Motion, AFallGainsSpeedUpToEightAndIsReportedOnlyOnLanding) {
    place(200, GROUND - 200);
    me().statusMe = Char::A_FALL;
    std::vector<int> speeds;
    for (int i = 0; i < 10; ++i) {
        step();
        speeds.push_back(me().cvy);
    }
    // These ten steps cover some 50 pixels of the 200, so the ground cannot disturb the speeds.
    EXPECT_THAT(speeds, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 8, 8));

    ASSERT_TRUE(comesToStand());
    EXPECT_THAT(server.received(Cmd::PLAYER_MOVE), ElementsAre(request(Cmd::PLAYER_MOVE, "00 00 C8 01 98")));
}

TEST_F(Motion, AJumpTurnsIntoFlightAtItsTop) {
    me().cdir = -1;
    me().statusMe = Char::A_JUMP;
    me().cvy = -10;
    step(10);
    EXPECT_EQ(me().statusMe, Char::A_FLY);
    EXPECT_EQ(me().cvx, -4);
    EXPECT_EQ(me().cy, 348);
}

TEST_F(Motion, TheRiseEndsUnderACeilingAndOnALowMap) {
    TileMap& map = TileMap::gI();
    for (const bool hasCeiling : {true, false}) {
        if (hasCeiling) {
            map.setTileTypeAtPixel(200, 330, TileMap::T_BOTTOM);
        } else {
            // The ceiling of the first pass has to go, or it would end this rise as well and the
            // low map would prove nothing.
            map.killTileTypeAt(200, 330, TileMap::T_BOTTOM);
            map.pxh = 230;
        }
        me().isFlyUp = true;
        step();
        EXPECT_TRUE(Char::shared().isLockKey);
        EXPECT_TRUE(stepUntil([] { return !me().isFlyUp; }, 100));
        EXPECT_FALSE(Char::shared().isLockKey);
        EXPECT_TRUE(comesToStand());
    }
}

TEST_F(Motion, ADeathEndsTheRise) {
    me().isFlyUp = true;
    step(2);
    receive(Packet(Cmd::ME_DIE).i8(0).point({200, GROUND}).i64(5));
    EXPECT_TRUE(stepUntil([] { return me().statusMe == Char::A_DEAD; }, 60));
    EXPECT_TRUE(GameScr::gI().center && !Char::shared().isLockKey);
}

TEST_F(Motion, AWalkPerformsItsOwnCommandOnceAndACancelledOneNone) {
    int arrivals = 0;
    const auto command = makeRef<Command>("", [&] { ++arrivals; });
    me().walkTo(400, GROUND, command);
    step(3);
    // The walk is dropped before it arrives. Its command must be dropped with it and not run when
    // the next walk, which has none, reaches 260.
    me().currentMovePoint = nullptr;
    me().walkTo(260, GROUND);
    ASSERT_TRUE(comesToStand());
    EXPECT_EQ(arrivals, 0);

    me().walkTo(330, GROUND - 100, command);
    EXPECT_TRUE(stepUntil([&] { return arrivals > 0; }));
    EXPECT_NEAR(me().cx, 330, 16);
    ASSERT_TRUE(comesToStand());
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Motion, AnExitIsAskedForOnceAndAResetPointGivesTheKeysBack) {
    me().walkTo(TileMap::gI().pxw, GROUND);
    ASSERT_TRUE(stepUntil([] { return Char::shared().ischangingMap; }));
    // The character stays at the edge for these steps, where a request repeated on each step would
    // show up as more than one.
    step(5);
    EXPECT_THAT(server.received(Cmd::MAP_CHANGE), SizeIs(1));
    EXPECT_TRUE(Char::shared().isLockKey);

    receive(Cmd::RESET_POINT, "04 B0 01 68");
    ASSERT_TRUE(stepUntil([] { return !Char::shared().ischangingMap; }));
    EXPECT_EQ(me().position(), (Point{1200, 360}));
    EXPECT_FALSE(Char::shared().isLockKey);
}

TEST_F(Motion, AnotherPlayerEndsUpWhereverItsMovesLead) {
    const auto other = addPlayer(9, 300);
    // The first move is exactly 100 pixels, the longest here that is still walked, as shadowLife
    // staying 0 shows. The others go up, sideways in the air and back down, each to be reached
    // within 16 pixels in 40 steps.
    for (const Point to : {Point{400, GROUND}, {440, GROUND - 60}, {380, GROUND - 60}, {350, GROUND}, {290, GROUND}}) {
        receive(Packet(Cmd::PLAYER_MOVE).i32(9).point(to));
        EXPECT_EQ(other->shadowLife, 0);
        EXPECT_TRUE(stepUntil([&] { return Rect{to.x, to.y, 0, 0}.grown(16).contains(other->position()); }, 40)) << to;
    }
    step(60);
    EXPECT_EQ(other->position(), (Point{290, GROUND}));

    // From 290 this is 101 pixels, one more than the longest walk above, so the player is put
    // there at once and leaves a shadow.
    receive(Packet(Cmd::PLAYER_MOVE).i32(9).point({391, GROUND}));
    EXPECT_EQ(other->cx, 391);
    EXPECT_GT(other->shadowLife, 0);
    EXPECT_THAT(server.received(Cmd::PLAYER_MOVE), IsEmpty());
}

TEST_F(Motion, TheDeadRiseAgainAtTheReturnPoint) {
    receive(Packet(Cmd::ME_DIE).i8(0).point({260, GROUND}).i64(5));
    ASSERT_TRUE(stepUntil([] { return me().statusMe == Char::A_DEAD; }));
    EXPECT_EQ(me().position(), (Point{260, GROUND}));
    EXPECT_TRUE(GameScr::gI().center);

    // The message holds id 7 and the point 200 (C8), 408 (01 98). The key press afterwards shows
    // that the character obeys again.
    receive(Cmd::RETURN_POINT_MAP, "00 00 00 07 00 C8 01 98");
    EXPECT_EQ(me().position(), (Point{200, GROUND}));
    EXPECT_EQ(me().cHP, me().cHPFull);
    EXPECT_FALSE(GameScr::gI().center);
    keyDown(engine::Key::Up);
    step();
    EXPECT_LT(me().cy, GROUND);
}

TEST_F(Motion, APlacementAfterASkillNeedsNoReportAndAnUnansweredLeapExpires) {
    receive(Cmd::SET_POS, "00 00 00 07 02 58 01 98 01");
    step(5);
    EXPECT_EQ(me().cx, 600);
    EXPECT_THAT(server.received(Cmd::PLAYER_MOVE), IsEmpty());

    me().mobFocus = addMonster(700);
    me().setSkillPaint(makeRef<SkillPaint>(SkillPaint{.id = 128}), 0);
    // The leap to the monster at 700 is held back from the server for about five seconds: nothing
    // is sent after 4900 ms, and at 5100 ms the client has reported the place itself.
    runFor(4900);
    EXPECT_EQ(me().cx, 700);
    EXPECT_THAT(server.received(Cmd::PLAYER_MOVE), IsEmpty());
    runFor(200);
    EXPECT_THAT(server.received(Cmd::PLAYER_MOVE), SizeIs(1));
}

} // namespace
} // namespace kav
