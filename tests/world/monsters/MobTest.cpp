/*
 * Sends the client monster packets and checks what they do to monsters, their targets and the
 * items on the ground. A spawned monster's id is its index in the monster list, so the first one
 * is 0, the byte with which many payloads below begin. Numbers in the hex payloads are big-endian.
 * Attacks, deaths and flinches run on over later steps, so tests wait for a status or a number of
 * steps before they look at the result.
 */
#include "MonsterField.h"

#include "client/platform/mFont.h"
#include "client/world/data/GameData.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/effects/EffectData.h"
#include "client/world/items/ItemMap.h"
#include "client/world/map/TileMap.h"
#include "client/world/screen/FlyTexts.h"

namespace kav {
namespace {

using Monsters = MonsterField;

TEST_F(Monsters, AWoundSetsTheHpAndShowsItsDamageUnlessThatIsOne) {
    const auto mob = spawn(WALKING_KIND, 400);
    const FlyText& text = FlyTexts::gI().slots[0];
    // The HP is 1D, 29 of a maximum of 100, hence 29 percent. The damage is 1, so neither a flinch
    // nor a text follows.
    receive(Cmd::MOB_HP, "00  00 00 00 00 00 00 00 1D  00 00 00 00 00 00 00 01  00 FF");
    EXPECT_EQ(mob->per, 29);
    EXPECT_EQ(mob->status, Mob::MA_WALK);
    EXPECT_FALSE(text.isBusy());

    // 01 2A 05 F2 00 is 5,000,000,000, more than 32 bits can hold. 2D is 45 damage, and the 01
    // after it brings the fatal colour.
    receive(Cmd::MOB_HP, "00  00 00 00 01 2A 05 F2 00  00 00 00 00 00 00 00 2D  01 FF");
    EXPECT_EQ(mob->hp, 5'000'000'000);
    EXPECT_EQ(mob->status, Mob::MA_INJURE);
    EXPECT_EQ(text.text, "-45");
    EXPECT_EQ(text.color, mFont::FATAL);
    EXPECT_TRUE(waitFor(mob, Mob::MA_WALK, 5));
}

TEST_F(Monsters, WalkersAndFlyersRoamWithinTheirRange) {
    for (const int kind : {WALKING_KIND, FLYING_KIND}) {
        const auto mob = spawn(kind, 600);
        int left = 600, right = 600;
        for (int i = 0; i < 600; ++i) {
            step();
            left = std::min(left, mob->x);
            right = std::max(right, mob->x);
        }
        const int range = mob->getTemplate()->rangeMove;
        EXPECT_NEAR(left, 600 - range, 3);
        EXPECT_NEAR(right, 600 + range, 3);
    }
}

TEST_F(Monsters, AKilledMonsterDropsItsLootStaysDeadAndIsRevivedAtItsSpawnPoint) {
    const auto mob = spawn(WALKING_KIND, 400);
    const Packet death =
        Packet(Cmd::NPC_DIE).i8(0).i64(9).flag(false).i8(1).i16(5).i16(76).point({410, GROUND}).i32(MY_ID);
    receive(death);
    EXPECT_EQ(ItemMap::find(5)->playerId, MY_ID);
    ASSERT_TRUE(waitFor(mob, Mob::MA_INHELL));

    // A second death of a dead monster adds no item, and a flinch does not wake it. Its late
    // attack still counts, and without the delay that a living monster's blow has.
    receive(death);
    mob->setInjure();
    const int64_t hp = me().cHP;
    receive(Packet(Cmd::NPC_ATTACK_ME).i8(0).i64(10).i32(0));
    EXPECT_EQ(screen().vItemMap.size(), 1);
    EXPECT_EQ(mob->status, Mob::MA_INHELL);
    EXPECT_EQ(me().cHP, hp - 10);

    receive(Packet(Cmd::NPC_LIVE).i8(0).i8(0).i8(0).i64(700));
    // A revival of a monster that already lives is ignored, so the HP stays 700 and does not
    // become 1.
    receive(Packet(Cmd::NPC_LIVE).i8(0).i8(0).i8(0).i64(1));
    EXPECT_EQ(mob->hp, 700);
    EXPECT_NEAR(mob->x, 400, 4);
}

TEST_F(Monsters, OneWhoseFramesNeverCameDiesAndWaitsHiddenAsAnyOther) {
    const auto mob = spawnWithoutFrames(WALKING_KIND, 400);
    ASSERT_FALSE(mob->getTemplate()->data->img);
    receive(Packet(Cmd::NPC_DIE).i8(0).i64(9).flag(false).i8(0));
    EXPECT_TRUE(waitFor(mob, Mob::MA_INHELL));
    EXPECT_EQ(mob->hp, mob->getTemplate()->hp);
}

TEST_F(Monsters, OneKilledOverAnAbyssIsResetBelowTheMap) {
    const auto mob = spawn(FLYING_KIND, 400);
    auto& types = TileMap::gI().types;
    mob->startDie();
    // With every tile empty a falling body never meets ground, so the death has to end by itself
    // within 60 updates.
    types = Table<int>(types.size(), TileMap::T_EMPTY);
    for (int i = 0; i < 60; ++i)
        mob->update();
    EXPECT_EQ(mob->status, Mob::MA_INHELL);
}

TEST_F(Monsters, ABlowLandsOnceWhetherCloseShotOrWithoutADartKind) {
    // The last case has the distance of a shot but a kind without a dart, and must still land.
    // Monsters pile up over the rounds, which is why the packet takes its id from the monster.
    for (const auto& [x, dartType] : {std::pair{230, 10}, {400, 10}, {400, 99}}) {
        const auto mob = spawn(STANDING_KIND, x);
        mob->getTemplate()->dartType = dartType;
        const int64_t hp = me().cHP;
        receive(Packet(Cmd::NPC_ATTACK_ME).i8(mob->mobId).i64(30).i32(0));
        EXPECT_EQ(me().cHP, hp);
        step(70);
        // Exactly 30 less after 70 steps: a blow that landed twice would take 60.
        EXPECT_EQ(me().cHP, hp - 30) << x << ", dart " << dartType;
    }
}

TEST_F(Monsters, OverlappingBlowsLeaveTheAnnouncedHp) {
    spawn(STANDING_KIND, 420);
    spawn(STANDING_KIND, 380);
    const auto player = addPlayer(2, 400);
    // The second blow follows before the first has landed. The values sent are 60 (3C) and then 20
    // (14); the HP must end at 20, with the player still alive.
    server.send(Cmd::NPC_ATTACK_PLAYER, "00  00 00 00 02  00 00 00 00 00 00 00 3C  00 00 00 00");
    receive(Cmd::NPC_ATTACK_PLAYER, "01  00 00 00 02  00 00 00 00 00 00 00 14  00 00 00 00");
    step(20);
    EXPECT_EQ(player->cHP, 20);
    EXPECT_FALSE(player->isDeadOrDying());
}

TEST_F(Monsters, AnAttackOnSomeoneWhoLeavesIsDropped) {
    const auto mob = spawn(STANDING_KIND, 420);
    const auto player = addPlayer(2, 400);
    receive(Packet(Cmd::NPC_ATTACK_PLAYER).i8(0).i32(2).i64(60).i32(0));
    // The target leaves before the blow lands. The test's own reference keeps the character in
    // memory for the last check.
    removePlayer(2);
    step();
    EXPECT_EQ(mob->status, Mob::MA_STANDWAIT);
    EXPECT_FALSE(mob->isBusyAttackSomeOne);
    EXPECT_EQ(player->cHP, 100);
}

TEST_F(Monsters, APetComesAndGoesWithoutDisturbingTheMonsterOfItsOwnersId) {
    for (const int x : {400, 500, 600})
        spawn(WALKING_KIND, x);
    // This monster's id is 2, the same number as the owner's, so a lookup by the number alone
    // could take the pet's monster for this one.
    const auto third = screen().vMob.elementAt(2);
    const auto owner = addPlayer(2, 300);
    receive(Packet(Cmd::MOB_ME_UPDATE).i8(0).i32(2).i16(WALKING_KIND).i64(50));
    ASSERT_EQ(screen().vMob.elementAt(3), owner->mobMe);
    EXPECT_TRUE(screen().isMeCanAttackMob(third));

    receive(Packet(Cmd::MOB_ME_UPDATE).i8(3).i32(2).i32(2).i64(40).i64(60));
    EXPECT_EQ(third->per, 40);
    EXPECT_EQ(owner->mobMe->mobToAttack, third);

    receive(Cmd::MOB_ME_UPDATE, "07 00 00 00 02");
    EXPECT_EQ(screen().vMob.size(), 3);
    EXPECT_EQ(screen().vMob.elementAt(2), third);
    EXPECT_FALSE(owner->mobMe);
}

TEST_F(Monsters, TheFrameCacheDropsOnlyTemplatesThatNoMonsterUses) {
    const auto& templates = GameData::gI().arrMobTemplate;
    Mob::loadFrameData(30);
    for (int kind = 0; kind < 20; ++kind)
        spawnWithoutFrames(kind, 400);
    // Kind 30 was loaded but no monster uses it, so it has to make room for the twenty kinds in
    // use. The 21 requests are one for it and one for each of the twenty: nothing was asked for
    // twice.
    EXPECT_FALSE(templates[30]->data);
    for (int kind = 0; kind < 20; ++kind)
        EXPECT_TRUE(templates[kind]->data) << kind;
    EXPECT_EQ(server.received(Cmd::REQUEST_NPCTEMPLATE).size(), 21U);
}

TEST_F(Monsters, UnknownMonstersTemplatesAndAMaximumOfZeroFailNothing) {
    const auto stranger = spawnWithoutFrames(120, 300);
    receive(Cmd::MOB_MAX_HP, "00 00 00 00 00");
    receive(Cmd::NPC_MISS, "00 00 00 00 05");
    EXPECT_EQ(stranger->per, 0);
    // C8 names no monster on this map and nothing follows it, so each handler has to survive a
    // failed lookup.
    for (const int command : {Cmd::MOB_HP, Cmd::NPC_DIE, Cmd::NPC_LIVE, Cmd::NPC_ATTACK_ME, Cmd::NPC_CHANGE})
        receive(command, "C8");
    me().mobFocus = stranger;
    painting = true;
    step(3);
}

TEST_F(Monsters, OneTakesAnotherBodyAndThenTurnsIntoAnItemOnce) {
    const auto mob = spawn(STANDING_KIND, 400);
    // 01 09 is 265, the picture of the borrowed body. The 00 in the next packet gives the monster
    // its own body back.
    receive(Cmd::CHAGE_MOD_BODY, "01 00 01 09");
    EXPECT_TRUE(mob->changBody);
    EXPECT_EQ(mob->smallBody, 265);
    receive(Cmd::CHAGE_MOD_BODY, "00 00");
    EXPECT_FALSE(mob->changBody);

    // The same change sent twice must leave a single item, with id 5, at 410 (019A), 408 (0198).
    for (int i = 0; i < 2; ++i)
        receive(Cmd::NPC_CHANGE, "00  00 05  00 4C  01 9A 01 98");
    EXPECT_EQ(mob->status, Mob::MA_INHELL);
    ASSERT_EQ(screen().vItemMap.size(), 1);
    EXPECT_EQ(ItemMap::find(5)->playerId, ItemMap::NO_OWNER);
}

TEST_F(Monsters, APetSentAtAMonsterMakesItFlinchAndComesBack) {
    const auto prey = spawn(STANDING_KIND, 400);
    receive(Packet(Cmd::MOB_ME_UPDATE).i8(0).i32(MY_ID).i16(STANDING_KIND).i64(100));
    const auto pet = me().mobMe;
    pet->x = 390;
    receive(Cmd::SUMON_ATTACK, "00 00 00 07  00");
    // The pet is placed its own width to the left of its prey for the strike.
    EXPECT_EQ(pet->x, 400 - pet->w);
    EXPECT_TRUE(waitFor(prey, Mob::MA_INJURE, 5));
    EXPECT_TRUE(stepUntil([&] { return std::abs(pet->x - me().cx) < 40; }, 60));
}

} // namespace
} // namespace kav
