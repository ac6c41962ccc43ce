/*
 * Checks the attacks and moves of the boss classes and of Gorbo, who is a player character rather
 * than a monster. A test puts a boss on the field, sends the server's order with its victims and
 * steps until the blow should have landed. Each ordered blow takes 50, so the victim's HP tells
 * whether it came once, twice or not at all. Orders take many ticks to carry out, and most
 * expectations hold only after the steps before them.
 */
#include "MonsterField.h"

#include "client/world/effects/EffecMn.h"
#include "client/world/monsters/Gorbo.h"

namespace kav {
namespace {

class Bosses : public MonsterField {
protected:
    static constexpr int GORBO_ID = -5;

    static Packet hitting(Packet order, std::initializer_list<int> victims) {
        // Adds the victims at the end of the order, each with a damage of 50, so the order's own
        // fields must already be written.
        return order.list8(victims, [](Packet& out, int id) { out.i32(id).i32(50); });
    }
    static Packet gorboSkill(int skill, int x) {
        return Packet(Cmd::BOSS_SKILL).i32(GORBO_ID).i8(skill).point({x, GROUND});
    }
    // The clan makes the client create a Gorbo in place of an ordinary player.
    Ref<Gorbo> addGorbo(int x) { return addPlayer(GORBO_ID, x, Char::CLAN_GORBO).as<Gorbo>(); }
};

TEST_F(Bosses, EveryAttackHurtsOnceWhateverTickItStartsAt) {
    const Ref<Mob> big = spawnWithoutFrames<BigBoss>(Mob::BIG_BOSS_TEMPLATE, 330);
    const Ref<Mob> second = spawnWithoutFrames<BigBoss2>(Mob::BIG_BOSS_2_TEMPLATE, 330);
    const Ref<Mob> octopus = spawnWithoutFrames<BachTuoc>(Mob::BACH_TUOC_TEMPLATE, 330);
    struct Case {
        Ref<Mob> boss;
        int8_t command;
        int order;
    };
    // Command 102 serves two classes and names no boss: orders 0 to 2 are carried out by one, 3
    // and 4 by the other.
    for (const Case& each : {Case{big, 101, 0},
                             {big, 101, 1},
                             {big, 101, 2},
                             {big, 101, 4},
                             {second, 102, 0},
                             {second, 102, 1},
                             {second, 102, 2},
                             {octopus, 102, 3},
                             {octopus, 102, 4}}) {
        // The idle steps shift the moment within the standing animation at which the order
        // arrives. An HP of 450 means one blow; 500 would be none and 400 two.
        for (int idle = 0; idle < 12; ++idle) {
            me().cHP = 500;
            step(idle);
            receive(hitting(Packet(each.command).i8(each.order), {MY_ID}));
            // An injury right after the order must not cancel the attack or its damage.
            each.boss->setInjure();
            step(47);
            ASSERT_EQ(me().cHP, 450) << int{each.command} << '/' << each.order;
            ASSERT_EQ(each.boss->status, Mob::MA_STANDWAIT);
        }
    }
}

TEST_F(Bosses, TheBigBossLeapsToItsNewHome) {
    const auto boss = spawnWithoutFrames<BigBoss>(Mob::BIG_BOSS_TEMPLATE, 330);
    receive(Packet(Cmd::BIG_BOSS).i8(3).point({700, GROUND}));
    ASSERT_TRUE(waitFor(boss, Mob::MA_STANDWAIT));
    EXPECT_EQ((Point{boss->x, boss->y}), (Point{700, GROUND}));
    EXPECT_EQ(screen().shock_scr, 10);
}

TEST_F(Bosses, ANewBossWaitsForItsTableAndHitsAtTheTickThatItNames) {
    const auto boss = spawnWithoutFrames<NewBoss>(NEW_BOSS_KIND, 330);
    receive(hitting(Packet(Cmd::BIG_BOSS_2).i8(12).i8(0), {MY_ID}).i8(-1));
    // Without the frame table the attack can't run, but the order is kept: it is carried out once
    // the table arrives, with no second message.
    step(30);
    EXPECT_EQ(me().cHP, 500);

    deliverFrames(NEW_BOSS_KIND);
    ASSERT_TRUE(stepUntil([] { return me().cHP == 450; }, 8));
    EXPECT_EQ(boss->frame, 8);
    EXPECT_TRUE(waitFor(boss, Mob::MA_STANDWAIT, 10));

    boss->setInjure();
    EXPECT_TRUE(waitFor(boss, Mob::MA_STANDWAIT, 10));
}

TEST_F(Bosses, ANewBossWalksUnlessItIsFarFromItsLastDestination) {
    const auto boss = spawn<NewBoss>(NEW_BOSS_KIND, 330);
    boss->move(600, GROUND);
    EXPECT_EQ(boss->status, Mob::MA_WALK);
    // The boss has hardly left 330 and is far from its last destination, 600, so it is put at 340
    // at once instead of walking.
    boss->move(340, GROUND);
    EXPECT_EQ(boss->x, 340);
    EXPECT_EQ(boss->status, Mob::MA_STANDWAIT);
    // Only 21 pixels away, so it walks; a y of -1 keeps the present height.
    boss->move(361, -1);
    ASSERT_TRUE(waitFor(boss, Mob::MA_STANDWAIT, 12));
    EXPECT_EQ((Point{boss->x, boss->y}), (Point{361, GROUND}));
}

TEST_F(Bosses, GorbosChargeHurtsOnlyWhenItArrivesInTime) {
    const auto gorbo = addGorbo(330);
    receive(hitting(gorboSkill(Gorbo::CHARGE, 200), {MY_ID}));
    step(30);
    EXPECT_EQ(gorbo->skillID, Gorbo::NO_SKILL);
    EXPECT_EQ(me().cHP, 450);

    // 1200 is too far to reach in time. The charge turns into SPIN, and the HP stays at the 450
    // left by the first one.
    receive(hitting(gorboSkill(Gorbo::CHARGE, 1200), {MY_ID}));
    step(100);
    EXPECT_EQ(gorbo->skillID, Gorbo::SPIN);
    EXPECT_EQ(me().cHP, 450);
}

TEST_F(Bosses, GorbosPursuitSkipsAVictimWhoHasLeft) {
    const auto gorbo = addGorbo(500);
    const auto leaver = addPlayer(2, 600);
    const auto stayer = addPlayer(3, 700);
    receive(hitting(gorboSkill(Gorbo::LEAP, 600), {2, 3, MY_ID}));
    // The victim goes while the order still lists him. He keeps his 100, and the pursuit carries
    // on to the other two.
    removePlayer(2);
    ASSERT_TRUE(stepUntil([&] { return gorbo->skillID == Gorbo::NO_SKILL; }, 60));
    EXPECT_EQ(leaver->cHP, 100);
    EXPECT_EQ(stayer->cHP, 50);
    EXPECT_EQ(me().cHP, 450);
}

TEST_F(Bosses, ASwallowedCharacterStaysFreeOnceReleased) {
    addGorbo(330);
    receive(Packet(Cmd::GORBO_HOLD).i8(2).i32(GORBO_ID).i32(MY_ID));
    step(60);
    EXPECT_TRUE(me().isGorboHold);
    // The victim is carried along to where Gorbo stands.
    EXPECT_NEAR(me().cx, 330, 4);
    receive(Packet(Cmd::GORBO_HOLD).i8(0).i32(MY_ID));
    step(3);
    EXPECT_FALSE(me().isGorboHold);
}

TEST_F(Bosses, ZerathComesAndGoesInATabThatNeverPaints) {
    Packet call = Packet(Cmd::CALL_ZERATH).i8(0).i16(LocalSandbox::EMPTY_MAP).i16(0).i8(0).i32(99).utf("");
    receive(call.point({300, GROUND}).i8(1));
    step(55);
    EXPECT_TRUE(screen().isZerathXuatHien);
    // The effect hangs 77 pixels above the point named in the call, and it must be gone again
    // after the second message.
    EXPECT_EQ(EffecMn::gI().getEffById(Effect::ZERATH_VORNA)->y, GROUND - 77);

    receive(Cmd::CALL_ZERATH, "01");
    step(55);
    EXPECT_FALSE(screen().isZerathXuatHien);
    EXPECT_FALSE(EffecMn::gI().getEffById(Effect::ZERATH_VORNA));
}

TEST_F(Bosses, AnOrdinaryBlowDoesNotRestartABosssAttack) {
    spawnWithoutFrames<BachTuoc>(Mob::BACH_TUOC_TEMPLATE, 330);
    receive(hitting(Packet(Cmd::BIG_BOSS_2).i8(BachTuoc::LASH), {MY_ID}));
    ASSERT_TRUE(stepUntil([] { return me().cHP == 450; }, 10));
    receive(Packet(Cmd::NPC_ATTACK_ME).i8(0).i64(7).i32(0));
    step(30);
    // Only the 7 of the ordinary blow are missing from 450; an attack that began again would have
    // taken another 50.
    EXPECT_EQ(me().cHP, 443);
}

} // namespace
} // namespace kav
