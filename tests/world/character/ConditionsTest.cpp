/*
 * Checks the conditions that stop or change a character for a time, and what ends each of them: a
 * server message, the loss of the victim, or the clock. Most tests start a condition with a
 * message, let time pass and then try to walk, since a character that cannot move shows the
 * restraint from outside.
 */
#include "client/ui/panel/ClanImage.h"
#include "world/character/CharacterTest.h"

namespace kav {
namespace {

class TimedConditions : public CharacterTest {
protected:
    // This really walks: each success leaves the character up to 60 pixels further right, and each
    // call uses up 20 steps.
    bool canWalk() {
        const int from = me().cx;
        me().walkTo(from + 60, GROUND);
        step(20);
        return me().cx != from;
    }
};

TEST_F(TimedConditions, EachRestraintHoldsUntilTheServerEndsIt) {
    for (const int condition : {32, 40, 41, 42}) {
        receive(Packet(Cmd::HOLD).i8(1).i8(0).i8(condition).i32(MY_ID).i32(-1));
        runFor(5000);
        EXPECT_FALSE(canWalk()) << condition;
        receive(Packet(Cmd::HOLD).i8(0).i8(0).i8(condition).i32(MY_ID));
        EXPECT_TRUE(canWalk()) << condition;
    }

    for (const int condition : {32, 33, 40, 41})
        receive(Packet(Cmd::HOLD).i8(1).i8(0).i8(condition).i32(MY_ID).i32(-1));
    // A leading 2 ends all the conditions of player 7 at once, where 0 ends just the one named.
    receive(Cmd::HOLD, "02 00 00 00 00 07");
    EXPECT_FALSE(me().conditions.protectEff);
    EXPECT_TRUE(canWalk());
}

TEST_F(TimedConditions, AHolderIsFreedWhenItsVictimIsGone) {
    const auto victim = addPlayer(9, 100);
    // The victim's id comes first, then the holder's: here player 7 holds player 9 with condition
    // 32 (hex 20). The victim stands to the left, so the holder turns to -1.
    receive(Cmd::HOLD, "01 00 20 00 00 00 09 00 00 00 07");
    step();
    EXPECT_EQ(std::tuple(me().cdir, me().cf), std::tuple(-1, Pose::HOLD));
    receive(Cmd::PLAYER_REMOVE, "00 00 00 09");
    EXPECT_TRUE(canWalk());

    const auto monster = addMonster(500);
    receive(Cmd::HOLD, "01 01 20 00 00 00 00 07");
    EXPECT_FALSE(canWalk());
    monster->status = Mob::MA_INHELL;
    EXPECT_TRUE(canWalk());
}

TEST_F(TimedConditions, AFusionLocksTheKeysForAHundredUnpaintedSteps) {
    addPlayer(9, 300);
    receive(Cmd::FUSION, "04 00 00 00 09");
    step(50);
    me().setFusion(4);
    EXPECT_THAT(server.received(Cmd::FUSION), testing::ElementsAre(request(Cmd::FUSION, "04")));
    // The other player's fusion began 50 steps earlier and must not shorten this lock, which lasts
    // its own 100 steps: still on after 99, off after one more.
    step(99);
    EXPECT_TRUE(Char::shared().isLockKey);
    step();
    EXPECT_FALSE(Char::shared().isLockKey);
    EXPECT_TRUE(me().isNhapThe);
}

TEST_F(TimedConditions, AFreezeRunsOutAndOnlyTheLowSkillsCauseOne) {
    const auto monster = addMonster(500);
    // Both messages name monster 0 and player 7 with 2 seconds each and differ only in the skill:
    // 7 freezes nobody, 6 freezes both. Their caster, player 99, is not on the map.
    receive(Cmd::SKILL_NOT_FOCUS, "00 00 00 00 63 00 07 01 00 02 01 00 00 00 07 02");
    EXPECT_FALSE(me().conditions.isFreez || monster->isFreez);

    receive(Cmd::SKILL_NOT_FOCUS, "00 00 00 00 63 00 06 01 00 02 01 00 00 00 07 02");
    EXPECT_TRUE(monster->isFreez);
    runFor(2000);
    EXPECT_FALSE(canWalk());
    runFor(1000);
    EXPECT_TRUE(canWalk());
    EXPECT_FALSE(GameScr::gI().isFreez);
}

TEST_F(TimedConditions, PoisonNeverKillsAndHealingStopsAtTheMaximum) {
    const auto pulse = [&](int type) {
        me().vEff.removeAllElements();
        // The 30000 far exceeds both limits, so 50 HP poisoned stops at 1 and healing from there
        // stops at 10000.
        me().vEff.addElement(makeRef<EffectChar>(EffectChar{.type = type, .param = 30000}));
        runFor(1000);
        return me().cHP;
    };
    me().cHPFull = 10000;
    me().cHP = 50;
    EXPECT_EQ(pulse(EffectChar::POISON), 1);
    EXPECT_EQ(pulse(EffectChar::HEAL), 10000);
}

TEST_F(TimedConditions, TheBlackStarIsTimedOnlyOnTheMapsOfItsEvent) {
    const auto bag = makeRef<ClanImage>();
    bag->idImage = Table<int>{2321, 2322};
    ClanImage::shared().idImages.put(7, bag);
    me().bag = 7;
    for (const auto& [map, isTimed] : {std::pair{85, true}, {91, true}, {84, false}, {92, false}}) {
        TileMap::gI().mapID = map;
        // The count starts at 300 and two whole seconds pass in 2500 ms, leaving 298; the spare
        // half second keeps the reading away from a change.
        runFor(2500);
        EXPECT_EQ(me().conditions.isBKQ, isTimed) << map;
        EXPECT_EQ(me().conditions.timeBKQ.seconds, isTimed ? 298 : 0) << map;
        // Leaving for map 0 clears the timer, so that the next map starts its own count.
        TileMap::gI().mapID = 0;
        step();
    }
}

} // namespace
} // namespace kav
