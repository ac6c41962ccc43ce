/*
 * Runs two game tabs against one sandbox server and lets the shown tab shoot the hidden one's
 * player. After each shot it compares the server's health value with what both clients hold, so a
 * hit lost or applied twice on either side shows at once.
 */
#include "client/world/screen/GameScr.h"
#include "support/InGame.h"

namespace kav {
namespace {

using Sparring = SandboxTest;

TEST_F(Sparring, AHiddenTabIsShotDownByAnotherAndBothSeeTheSame) {
    painting = false;
    const auto standAt = [](int x) {
        return [x](sandbox::Player& player) {
            player.place.map = LocalSandbox::EMPTY_MAP;
            player.at.x = x;
            player.pkMode = Char::PK_TUDO;
        };
    };
    world.enterGame(0, standAt(200));
    const sandbox::Player& victim = world.enterGame(1, standAt(320));
    showTab(0);
    GameScr& screen = GameScr::gI();
    ASSERT_TRUE(stepUntil([&] { return static_cast<bool>(screen.findCharInMap(victim.id)); }));
    const auto seen = screen.findCharInMap(victim.id);
    me().FocusManualTo(seen);

    // At most five shots, so a victim that does not die fails the checks below instead of looping
    // on.
    for (int shot = 0; shot < 5 && !victim.isDead(); ++shot) {
        screen.doUseSkill(screen.keySkill[1], true);
        runFor(1500);
        EXPECT_EQ(seen->cHP, victim.hp);
        enter(1);
        EXPECT_EQ(me().cHP, victim.hp);
        // Back to the shooter, because the next shot uses whichever tab is entered.
        enter(0);
    }
    EXPECT_EQ(seen->statusMe, Char::A_DEAD);
    enter(1);
    EXPECT_EQ(me().statusMe, Char::A_DEAD);
    EXPECT_TRUE(GameScr::gI().center && !Char::shared().isLockKey);
}

} // namespace
} // namespace kav
