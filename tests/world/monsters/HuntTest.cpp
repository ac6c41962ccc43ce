/*
 * Plays whole encounters between the client and the sandbox's world and checks how they end. Each
 * test enters a map at a given x, acts through keys, taps or position, and steps the game until
 * the expected state comes or a step limit runs out. Where gold and HP are compared, the sandbox's
 * own player record is the other side of the comparison.
 */
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/Menu.h"
#include "client/ui/PopUp.h"
#include "client/world/items/ItemMap.h"
#include "client/world/monsters/MagicTree.h"
#include "client/world/monsters/Mob.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Bosses.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Monsters.h"
#include "support/InGame.h"

namespace kav {
namespace {

/// The client against the sandbox's own monsters.
class Hunt : public SandboxTest {};

TEST_F(Hunt, AMonsterIsBeatenLootedAndComesBack) {
    const sandbox::Player& player = enterAt(sandbox::FIELD_MAP, 270);
    const auto mob = GameScr::gI().vMob.elementAt(0);
    const int64_t gold = me().xu;
    for (int presses = 0; presses < 20 && !mob->isDead(); ++presses) {
        press(engine::Key::Return);
        step(30);
    }
    ASSERT_TRUE(mob->isDead());

    // Gold is compared only after the revival, which leaves the loot time to be collected and
    // counted on both sides.
    ASSERT_TRUE(stepUntil([&] { return !mob->isDead(); }));
    EXPECT_GT(me().xu, gold);
    EXPECT_EQ(me().xu, player.gold);
    EXPECT_EQ(me().cHP, player.hp);
}

TEST_F(Hunt, EachBossKillsWhoeverStaysBesideIt) {
    sandbox::Player& player = enterAt(sandbox::BOSS_MAP, 200);
    for (const int x : {330, 600, 840, 1060, 1330}) {
        player.hp = 150;
        me().cHP = 150;
        // The position is written on both sides, as the HP is above, so that client and sandbox
        // agree on who stands beside the boss.
        me().cx = player.at.x = x;
        ASSERT_TRUE(stepUntil([] { return me().statusMe == Char::A_DEAD; }, 2000)) << x;
        Service::gI().wakeUpFromDead();
        ASSERT_TRUE(stepUntil([] { return !me().isDeadOrDying(); }, 20));
    }
}

TEST_F(Hunt, TheTreeIsHarvestedThroughItsSign) {
    enterAt(sandbox::HOMES[0], 450);
    auto& screen = GameScr::gI();
    // Potions held plus beans on the tree: a harvest only moves beans across, so 3 and 5 must end
    // as 8 and 0.
    const int beans = screen.hpPotion + screen.magicTree->currPeas;
    ASSERT_GT(screen.magicTree->currPeas, 0);

    painting = true;
    step(30); // the sign finds its place once the tree's picture has arrived
    tap(screen.magicTree->p->bounds().center() - Point{screen.cmx, screen.cmy});
    ASSERT_TRUE(stepUntil([] { return GameCanvas::gI().menu->showMenu; }, 100));
    step(20);
    press(engine::Key::Return);
    EXPECT_TRUE(stepUntil([&] { return screen.magicTree->currPeas == 0; }, 100));
    EXPECT_EQ(screen.hpPotion, beans);
}

} // namespace
} // namespace kav
