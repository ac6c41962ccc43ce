#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Maps.h"
#include "support/InGame.h"

#include <set>

namespace kav {
namespace {

class Melon : public SandboxTest {};

TEST_F(Melon, GrowsOnAndStartsAgainWhileTheOwnerWatches) {
    world.enterGame(0, [](sandbox::Player& player) { player.place.map = sandbox::HOMES[0]; });
    step(40);
    const auto melon = GameScr::gI().findNPCInMap(Npc::GROWING_PICTURE);
    ASSERT_TRUE(melon);
    ASSERT_GT(melon->seconds, 0);

    // Over two whole ripenings the countdown never stands at zero for long, and every picture shows in turn.
    std::set<int> pictures;
    int secondsAtZero = 0;
    for (int second = 0; second < 180; ++second) {
        runFor(1000);
        pictures.insert(melon->duaHauIndex);
        secondsAtZero += melon->seconds == 0;
    }
    EXPECT_LE(secondsAtZero, 2);
    EXPECT_EQ(pictures.size(), melon->duahau.size());
}

} // namespace
} // namespace kav
