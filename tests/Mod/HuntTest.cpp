/*
 * Checks the automatic pick-up and hunting by the requests that reach the test server. The pick-up
 * test feeds packets to the client directly; the hunting tests put players into a sandbox world,
 * switch the automation on by chat or hub action, let time run and read requests and player state.
 */
#include "Mod/AutomationTest.h"

#include "client/Mod/PickMob/PickMob.h"
#include "client/world/monsters/Mob.h"
#include "sandbox/world/Death.h"

namespace kav {
namespace {

using testing::ElementsAre;

TEST_F(Automation, PicksUpNearItemsHalfASecondApartAndGivesUpOnRefusedOnes) {
    const auto drop = [&](int id, int kind, int x) {
        receive(sandbox::Packet(Cmd::ITEMMAP_ADD).i16(id).i16(kind).point({x, 408}).i32(-1));
    };
    PickMob::gI().IsAutoPickItems = false;
    drop(1, sandbox::item::BEAN, 299);
    drop(2, sandbox::item::STONE_SHARD, 200);
    drop(3, sandbox::item::BEAN, 300);
    drop(4, sandbox::item::GOLD, 150);
    press('n');

    // Only the bean at 299 and the gold at 150 are asked for: the bean at 300 lies just out of
    // reach, and the shard is passed over though it lies between the two.
    runFor(900);
    EXPECT_THAT(server.received(Cmd::ITEMMAP_MYPICK),
                ElementsAre(request(Cmd::ITEMMAP_MYPICK, "00 01"), request(Cmd::ITEMMAP_MYPICK, "00 04")));
    runFor(40'000);
    // Nothing takes the items away, so each is asked for 21 times before it is given up; at half a
    // second a request that takes about 21 s of the 40.
    EXPECT_EQ(server.received(Cmd::ITEMMAP_MYPICK).size(), 2u * 21);
}

class Hunting : public AutomationInWorld {
protected:
    static void placeOnField(sandbox::Player& player) { player.place = {1, 2}; }
};

TEST_F(Hunting, HiddenTabsHuntAndReviveByThemselves) {
    for (const int tab : {0, 1}) {
        world.enterGame(tab, [tab](sandbox::Player& player) { player.place = {1, tab}; });
        chat("ts");
        chat("ahs");
    }
    showTab(2);
    sandbox::die(world.server, world.player(0));
    // Read after the death, so player 0 can exceed it only by reviving first.
    const int64_t powerBefore = world.player(0).power;

    runFor(20'000);
    for (const int tab : {0, 1}) {
        EXPECT_GT(world.player(tab).power, powerBefore);
        EXPECT_GT(network().server(tab).received(Cmd::ITEMMAP_MYPICK).size(), 0u);
    }
    EXPECT_GE(server.received(Cmd::ME_LIVE).size(), 1u);
}

TEST_F(Hunting, OnlyTheListedKindIsAttacked) {
    world.enterGame(0, placeOnField);
    const auto& monsters = GameScr::gI().vMob;
    const auto wanted =
        monsters.find([&](const Mob& mob) { return mob.templateId != monsters.firstElement()->templateId; });
    hub().perform(ModAction::HUNT_KIND, wanted);

    runFor(10'000);
    ASSERT_FALSE(server.received(Cmd::PLAYER_ATTACK_NPC).empty());
    for (const Request& attack : server.received(Cmd::PLAYER_ATTACK_NPC))
        EXPECT_EQ(monsters.elementAt(attack.payload[0])->templateId, wanted->templateId);
}

TEST_F(Hunting, GoBackReturnsFromHomeToTheZoneAndHuntsOn) {
    world.enterGame(0, [](sandbox::Player& player) {
        placeOnField(player);
        player.bag = {};
    });
    sandbox::die(world.server, world.player());
    runFor(2000);
    hub().perform(ModAction::HUNT_MOBS, true);
    hub().perform(ModAction::GO_BACK, {});
    showTab(1);
    enter(0);

    // Home has to be seen first, or a character that never left the field could pass the check on
    // its place.
    ASSERT_TRUE(stepUntil([] { return mapId() == 21; }));
    ASSERT_TRUE(stepUntil([] { return GameScr::gI().isAutoPlay; }, 2000));
    EXPECT_EQ(server.received(Cmd::ME_BACK).size(), 1u);
    EXPECT_THAT(server.received(Cmd::ZONE_CHANGE), ElementsAre(request(Cmd::ZONE_CHANGE, "02")));
    EXPECT_EQ(world.player().place, (sandbox::Place{1, 2}));
}

} // namespace
} // namespace kav
