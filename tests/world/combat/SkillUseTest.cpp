/*
 * Plays skills in a sandboxed game, feeding it server messages by hand, and checks what the
 * character does and what is sent back. A test starts a skill through fire() or start(), or hands
 * in another player's attack with receive(). It then advances the game with step(), runFor() or
 * stepUntil() until the animation, dart or charge is over. The last checks look at health, mana,
 * locks and the requests the sandbox server has recorded. That record grows until server.clear(),
 * so tests that count requests per skill clear it first.
 */
#include "client/world/combat/Direction.h"
#include "client/world/map/Waypoint.h"
#include "world/character/CharacterTest.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The sandbox's skill levels.
constexpr int PUNCH = 0, SHOT = 7, RECOVERY = 56, AIR_CHARGE = 70, GROUND_CHARGE = 77, ARROW = 84;

// Index 0 lies on both sides of the zero angle: 346 has already wrapped round to 0 and 15 still
// belongs to it, while 345 is the end of index 15.
static_assert(findDirIndexFromAngle(15) == 0 && findDirIndexFromAngle(37) == 1);
static_assert(findDirIndexFromAngle(345) == 15 && findDirIndexFromAngle(346) == 0);

class SkillUse : public CharacterTest {
protected:
    // Goes through the screen's own fire handling, whereas start() hands the selected skill's
    // animation straight to the character and reports whether it was accepted.
    static void fire() { GameScr::gI().doFire(false, true); }
    static bool start() { return me().setSkillPaint(GameData::gI().sks[me().myskill->skillId], 0); }

    // An empty skillPaint is not enough, because a dart may still be flying or a charge still
    // gathering; a check made then could miss a late hit or a second report.
    bool comesToRest() {
        return stepUntil([] { return !me().skillPaint && !me().dart && !me().charge.isGathering(); });
    }

    /// Player 9 attacks the own character with a hit that is not instant.
    void shootMe(int paint, int damage, bool kills) {
        // The 1 before MY_ID counts the targets, and the 1 after it says that hit details follow.
        // A message with 0 there ends at once, like the raw one in
        // ADartBringsAnAnnouncedHitOnlyOnce.
        receive(Packet(Cmd::PLAYER_ATTACK_PLAYER)
                    .i32(9)
                    .i8(paint)
                    .i8(1)
                    .i32(MY_ID)
                    .i8(1)
                    .i8(1)
                    .i32(damage)
                    .flag(kills)
                    .flag(false));
    }
};

// Player 9 attacks monster 0 with skill 0. The animation has six steps, indexes 0 to 5, and the
// hit belongs to the update after index 5 is reached.
TEST_F(SkillUse, SixStepsHitOnTheSixthUpdateAndEndOnTheSeventh) {
    const auto monster = addMonster(330);
    const auto other = addPlayer(9, 300);
    server.send(Cmd::PLAYER_ATTACK_NPC, "00 00 00 09 00 00");
    // Stopping at index 5 lets the two single updates below pin the hit and the end to their exact
    // places.
    ASSERT_TRUE(stepUntil([&] { return other->indexSkill == 5; }, 7));
    EXPECT_FALSE(monster->injureBy);
    step();
    EXPECT_EQ(monster->injureBy, other);
    EXPECT_TRUE(other->skillPaint);
    step();
    EXPECT_FALSE(other->skillPaint);
    // Another player's attack is just played back here; reporting it would make this client claim
    // an attack it did not make.
    EXPECT_THAT(server.received(Cmd::PLAYER_ATTACK_NPC), IsEmpty());
}

TEST_F(SkillUse, EveryKindOfAttackIsReportedOnce) {
    me().FocusManualTo(addMonster(230));
    for (const int skill : {PUNCH, SHOT, ARROW}) {
        // With an empty record in each pass, ElementsAre proves one report per skill. Checking
        // after comesToRest() also catches a second report sent late in the animation.
        server.clear();
        select(skill);
        fire();
        ASSERT_TRUE(me().skillPaint) << skill;
        ASSERT_TRUE(comesToRest()) << skill;
        EXPECT_THAT(server.received(Cmd::PLAYER_ATTACK_NPC), ElementsAre(request(Cmd::PLAYER_ATTACK_NPC, "00 01")))
            << skill;
    }
}

// Rule 0 takes the skill's cost of 10 as it is, so 500 becomes 490. Rule 1 takes 10 percent of
// full mana, and rule 2 takes everything but 1.
TEST_F(SkillUse, ManaIsPaidByItsRuleAndACoolingSkillCostsNothing) {
    const auto skill = select(SHOT);
    // Ten percent of 1005 is 100.5, so the expected 400 also shows that the fraction is dropped.
    me().cMPFull = 1005;
    for (const auto& [rule, left] : {std::pair{0, 490}, {1, 400}, {2, 1}}) {
        skill->template_->manaUseType = rule;
        me().cMP = 500;
        EXPECT_TRUE(start());
        // The second start meets a skill that is still cooling. The mana check comes after it, so
        // a charge for the refused attempt would show up.
        EXPECT_FALSE(start());
        EXPECT_EQ(me().cMP, left);
        EXPECT_TRUE(skill->paintCanNotUseSkill);
        // Skill 7 gets a remaining cooldown of 0; without this the next rule's first start would
        // be refused.
        receive(Cmd::UPDATE_COOLDOWN, "00 07 00 00 00 00");
    }
}

TEST_F(SkillUse, ASkillWithMissingOrBrokenDataStillHitsAndEnds) {
    GameData& data = GameData::gI();
    me().FocusManualTo(addMonster(330));
    select(SHOT);
    // The first entry spoils one dart's data in place, and the second empties the tables so that a
    // lookup finds no entry. The damage adds up, since nothing restores the data between passes.
    const std::function<void()> damages[] = {
        [&] { *data.darts[0] = {.nUpdate = 0, .va = 256 * 400}; },
        [&] { data.darts.clear(), data.efs.clear(); },
    };
    for (const auto& damage : damages) {
        damage();
        server.clear();
        // Lets the cooldown from the pass before run out, because start() refuses a cooling skill.
        runFor(1100);
        // Painting is on for the first 12 updates so that the drawing code meets the damaged data
        // as well as the update code.
        painting = true;
        ASSERT_TRUE(start());
        step(12);
        painting = false;
        EXPECT_TRUE(comesToRest());
        EXPECT_THAT(server.received(Cmd::PLAYER_ATTACK_NPC), SizeIs(1));
    }
}

// The damage is announced when the shot starts but taken when the dart arrives: health stays at
// 500 and then drops to 500 - 120 = 380.
TEST_F(SkillUse, ADartBringsAnAnnouncedHitOnlyOnce) {
    const auto other = addPlayer(9, 340);
    shootMe(SHOT, 120, false);
    EXPECT_EQ(me().cHP, 500);
    ASSERT_TRUE(stepUntil([&] { return !other->skillPaint; }));
    EXPECT_EQ(me().cHP, 380);

    // The same shot without hit details. Had the first hit been kept after landing, this dart
    // would apply it again and leave 260.
    receive(Cmd::PLAYER_ATTACK_PLAYER, "00 00 00 09 07 01 00 00 00 07 00");
    ASSERT_TRUE(stepUntil([&] { return !other->skillPaint; }));
    EXPECT_EQ(me().cHP, 380);
}

// The death must take effect whether the animation runs normally, has an id without a known
// animation, or loses its attacker on the way. A hit tied to just one of these endings would leave
// the character alive.
TEST_F(SkillUse, AKillingHitLandsHoweverItsSkillEnds) {
    constexpr int UNKNOWN = 250;
    for (const int paint : {PUNCH, UNKNOWN, SHOT}) {
        addPlayer(9, 340);
        shootMe(paint, 500, true);
        if (paint == SHOT)
            receive(Cmd::PLAYER_REMOVE, "00 00 00 09");
        EXPECT_TRUE(stepUntil([] { return me().statusMe == Char::A_DEAD; }, 20)) << paint;
        EXPECT_FALSE(Char::shared().isLockKey);
        // Revives the character; otherwise the next pass would find it dead already and its wait
        // would succeed without any hit.
        receive(Cmd::ME_LIVE);
    }
}

// The attacker is dead before its attack arrives, so its animation may not run as usual, yet the
// hit it carries must still kill and leave the keys unlocked.
TEST_F(SkillUse, AKillingHitFromTheDeadLandsToo) {
    addPlayer(9, 340);
    receive(Packet(Cmd::PLAYER_DIE).i32(9).i8(0).point({340, GROUND}));
    shootMe(PUNCH, 500, true);
    EXPECT_TRUE(stepUntil([] { return me().statusMe == Char::A_DEAD; }, 20));
    EXPECT_FALSE(Char::shared().isLockKey);
}

TEST_F(SkillUse, AnAttackOnBothKindsAimsAtItsFirstCharacterOrElseItsFirstMonster) {
    const auto monster = addMonster(400);
    addMonster(420);
    const auto other = addPlayer(9, 340);
    // The bytes are attacker 9, skill 0, a count of two monsters and their numbers 0 and 1. The
    // first one stands at 400, to the right of the attacker at 340, hence direction 1.
    receive(Cmd::PLAYER_ATTACK_N_P, "00 00 00 09 00 02 00 01");
    EXPECT_TRUE(other->mobFocus == monster && !other->charFocus && other->cdir == 1);
    // Character ids follow the monsters without a count of their own. The first is 7, the own
    // character, and it wins over both monsters; 0x63 is 99, which nobody here has.
    receive(Cmd::PLAYER_ATTACK_N_P, "00 00 00 09 00 02 00 01 00 00 00 07 00 00 00 63");
    EXPECT_TRUE(!other->mobFocus && other->charFocus == &me() && other->cdir == -1);
}

TEST_F(SkillUse, SomeSkillsAreAnnouncedAndOnlySomeOfThoseArePlayed) {
    struct Case {
        int templateId;
        std::vector<std::string> statuses;
        bool plays;
    };
    // Each row gives a template id, the statuses sent for it in order, and whether start() accepts
    // it. Template 27 sends two statuses and is still not played.
    const Case cases[] = {{6, {"00"}, true},   {12, {"08"}, true},        {13, {"06"}, false}, {19, {"09"}, false},
                          {21, {"0A"}, false}, {27, {"01", "06"}, false}, {14, {"07"}, true}};
    const auto skill = select(SHOT);
    // Without a cooldown the seven cases can follow one another at once, so a refusal comes from
    // the template and not from the case before.
    skill->coolDown = 0;
    for (const Case& one : cases) {
        skill->template_->id = one.templateId;
        server.clear();
        EXPECT_EQ(start(), one.plays) << one.templateId;
        std::vector<decltype(request(0, ""))> expected;
        for (const std::string& status : one.statuses)
            expected.push_back(request(Cmd::SKILL_NOT_FOCUS, status));
        EXPECT_EQ(server.received(Cmd::SKILL_NOT_FOCUS), expected) << one.templateId;
    }
}

// The first message sets health to 0x190 = 400 and reports 0x64 = 100 damage, the second reports 0
// and shows the miss text. In sparring mode the third still sets health to 0x12C = 300 but adds no
// text.
TEST_F(SkillUse, AnInjuryShowsItsDamageExceptInSparring) {
    receive(Cmd::HAVE_ATTACK_PLAYER, "00 00 00 07 00 00 01 90 00 00 00 64 00 FF");
    receive(Cmd::HAVE_ATTACK_PLAYER, "00 00 00 07 00 00 01 90 00 00 00 00 00 FF");
    me().cTypePk = Char::PK_LUYENTAP;
    receive(Cmd::HAVE_ATTACK_PLAYER, "00 00 00 07 00 00 01 2C 00 00 00 64 00 FF");
    EXPECT_EQ(me().cHP, 300);
    EXPECT_THAT(flyTexts(), ElementsAre("-100", "Trượt"));
}

TEST_F(SkillUse, ARaisedSkillReplacesItsOldLevelEverywhere) {
    // The new skill id is 00 01, one above PUNCH. The old level was held as the selected skill, on
    // a shortcut key and in two lists, and one place left behind would keep using it.
    receive(Cmd::SUB_COMMAND, "3E 00 01 FF");
    const auto raised = Skills::get(PUNCH + 1);
    EXPECT_EQ(me().myskill, raised);
    EXPECT_EQ(GameScr::gI().keySkill[0], raised);
    EXPECT_TRUE(me().vSkill.contains(raised) && me().vSkillFight.contains(raised));
}

// No answer is fed in here, so the charge has to end by its own time limit. After 499 updates it
// must still hold the move lock, and its release must then attack once and give the character
// back.
TEST_F(SkillUse, AnUnansweredChargeIsReleasedAfterTenSeconds) {
    me().cgender = 1;
    me().FocusManualTo(addMonster(330));
    select(GROUND_CHARGE);
    fire();
    EXPECT_THAT(server.received(Cmd::SKILL_NOT_FOCUS), HasPayload("04"));
    step(499);
    EXPECT_TRUE(me().charge.isStandAndCharge && me().isLockMove);
    ASSERT_TRUE(comesToRest());
    EXPECT_THAT(server.received(Cmd::PLAYER_ATTACK_NPC), SizeIs(1));
    EXPECT_FALSE(me().charge.isCreateDark || me().isLockMove);
}

TEST_F(SkillUse, AReleaseThatFailsLeavesTheCharacterFree) {
    const auto monster = addMonster(330);
    for (const int skill : {GROUND_CHARGE, AIR_CHARGE}) {
        me().cgender = skill == GROUND_CHARGE ? 1 : 0;
        me().FocusManualTo(monster);
        select(skill);
        fire();
        // The server answers with the status, the character, the skill and a length of 2000, so
        // the charge really starts before something stops its release.
        receive(Packet(Cmd::SKILL_NOT_FOCUS).i8(4).i32(MY_ID).i16(skill).i16(2000));
        ASSERT_TRUE(me().charge.isGathering());
        // Two ways to fail: the ground charge finds its own character asleep, the air charge finds
        // its target dead.
        if (skill == GROUND_CHARGE)
            me().conditions.sleepEff = true;
        else
            monster->status = Mob::MA_INHELL;
        ASSERT_TRUE(comesToRest());
        // Woken again, because the next pass must fail on the dead monster and not on sleep.
        me().conditions.sleepEff = false;
        EXPECT_FALSE(me().charge.isCreateDark || me().isLockMove || GameScr::gI().isCharging()) << skill;
    }
    // The record is not cleared between the passes, so this covers both failed releases.
    EXPECT_THAT(server.received(Cmd::PLAYER_ATTACK_NPC), IsEmpty());
}

using SkillAcrossMaps = SandboxTest;

TEST_F(SkillAcrossMaps, AReleaseCutByAMapEntryLeavesTheCharacterFree) {
    world.enterGame(0, [](sandbox::Player& player) { player.place.map = LocalSandbox::EMPTY_MAP; });
    // A thousand steps make sure that the skill is still playing when the map changes, so the
    // entry is what cuts it.
    SkillPaint endless{.id = AIR_CHARGE};
    endless.skillStand = Table<SkillInfoPaint>(1000);
    me().setAutoSkillPaint(makeRef<SkillPaint>(endless), Skill::ATT_STAND);
    // Sets by hand the flags a release holds while it runs; the map entry has to clear them, since
    // the animation does not reach its end.
    me().charge.isCreateDark = me().charge.isUseSkillAfterCharge = me().isLockMove = true;

    const Ref<Waypoint> exit = TileMap::gI().vGo.firstElement();
    me().cx = (exit->minX + exit->maxX) / 2;
    ASSERT_TRUE(stepUntil([] { return TileMap::gI().mapID != LocalSandbox::EMPTY_MAP && !me().skillPaint; }));
    EXPECT_FALSE(me().charge.isCreateDark || me().isLockMove || GameScr::gI().isCharging());
}

TEST_F(SkillUse, AnothersChargePlaysItsOwnSkillAndLeavesUsAlone) {
    const auto other = addPlayer(9, 340);
    // A nonzero value that must survive: another player's charge may not switch off this player's
    // own setting.
    GameScr::gI().auto_ = 10;
    // Status 4 for player 9 with skill 0x46 = 70, AIR_CHARGE, and a length of 0x3E8 = 1000.
    // Heights grow downwards, so cy <= GROUND - 60 means at least 60 above the ground.
    receive(Cmd::SKILL_NOT_FOCUS, "04 00 00 00 09 00 46 03 E8");
    ASSERT_TRUE(stepUntil([&] { return static_cast<bool>(other->skillPaint); }));
    EXPECT_EQ(std::tuple(other->skillPaint->id, other->cy <= GROUND - 60), std::tuple(AIR_CHARGE, true));
    step(20);
    EXPECT_FALSE(other->charge.isCreateDark);
    EXPECT_NE(GameScr::gI().auto_, 0);
    EXPECT_THAT(server.received(Cmd::SKILL_NOT_FOCUS), IsEmpty());
}

TEST_F(SkillUse, RecoveryRefillsEachSecondAndRunningBreaksIt) {
    me().cMP = 250;
    select(RECOVERY);
    me().useSkillNotFocus();
    runFor(1100);
    EXPECT_THAT(flyTexts(), ElementsAre("+30 KI"));
    runFor(1000);
    // Two refills of 30 would give 250 + 60 = 310, so 300 shows that the second one stops at the
    // limit.
    EXPECT_EQ(me().cMP, 300);
    me().walkTo(300, GROUND);
    step(2);
    // The record holds everything since the skill began, so the order of the three statuses is
    // checked along with their number.
    EXPECT_THAT(server.received(Cmd::SKILL_NOT_FOCUS),
                ElementsAre(request(Cmd::SKILL_NOT_FOCUS, "01"), request(Cmd::SKILL_NOT_FOCUS, "02"),
                            request(Cmd::SKILL_NOT_FOCUS, "03")));
}

TEST_F(SkillUse, ANewerSkillEndsWithItsAttackOrWithoutAnAnswer) {
    const auto windUp = [&](int frames) {
        receive(
            Packet(Cmd::SKILL_NOT_FOCUS).i8(20).i32(MY_ID).i16(24).i8(frames).i8(1).i16(500).i8(0).i8(0).i8(0).i8(1));
        step(10);
    };
    windUp(99);
    EXPECT_EQ(me().cf, 19);
    // Nothing answers the wind-up, so it must give up by itself within this time.
    runFor(10'200);
    EXPECT_FALSE(me().isPaintNewSkill);

    windUp(1);
    // The attack that belongs to the wind-up: status 0x15 for character 7 and the same skill, 0x18
    // = 24. It carries a time of 0x1F4 = 500, and the 600 run below lasts longer than that.
    receive(Cmd::SKILL_NOT_FOCUS, "15 00 00 00 07 00 18 01 90 01 98 01 F4 00 64 00 00 00 01");
    runFor(600);
    EXPECT_FALSE(me().isPaintNewSkill);
    EXPECT_EQ(me().cx, 190);
}

} // namespace
} // namespace kav
