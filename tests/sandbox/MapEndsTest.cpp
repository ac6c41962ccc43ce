// A client's camera shows neither end column of a map wider than the screen, so the sandbox keeps everyone and
// everything out of them.
#include "client/ui/PopUp.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/items/ItemMap.h"
#include "client/world/map/TileMap.h"
#include "client/world/map/Waypoint.h"
#include "client/world/monsters/Mob.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Presence.h"
#include "support/InGame.h"

namespace kav {
namespace {

using testing::IsEmpty;

class MapEnds : public SandboxTest {
protected:
    MapEnds() {
        painting = false;
        world.enterGame();
    }

    void goTo(int map) {
        sandbox::moveToMap(world.server, world.player(), map);
        ASSERT_TRUE(stepUntil([=] { return TileMap::gI().mapID == map && !Char::shared().isLoadingMap; }));
        stepUnpainted(10);
    }

    /// The map's pixels that the view covers when it rests at either end: all but the first and the last column.
    static std::pair<int, int> shownSpan() {
        const TileMap& map = TileMap::gI();
        return {TileMap::size, (map.tmw - 1) * TileMap::size};
    }
};

// With the keys held toward an end, on foot or in flight, the character stays whole in the view until it stops flush
// against the wall there, or leaves by the exit just inside it.
TEST_F(MapEnds, NoOneRunsOrFliesOutOfSight) {
    constexpr int HOME = 21, RIVERSIDE = 1, CLIFFS = 2, EXIT_AT_RIGHT_ONLY = LocalSandbox::EMPTY_MAP;
    enum Way { ON_FOOT, IN_FLIGHT };
    enum Outcome { AT_THE_WALL, BY_THE_EXIT };
    const struct {
        int map;
        engine::Key toward;
        Way way;
        Outcome outcome;
    } runs[] = {
        {HOME, engine::Key::Right, ON_FOOT, AT_THE_WALL},
        {HOME, engine::Key::Left, ON_FOOT, AT_THE_WALL},
        {HOME, engine::Key::Right, IN_FLIGHT, AT_THE_WALL},
        {EXIT_AT_RIGHT_ONLY, engine::Key::Left, ON_FOOT, AT_THE_WALL},
        {EXIT_AT_RIGHT_ONLY, engine::Key::Right, ON_FOOT, BY_THE_EXIT},
        // Over the exits, whose rectangles reach only 48 pixels above the ground.
        {RIVERSIDE, engine::Key::Right, IN_FLIGHT, AT_THE_WALL},
        {CLIFFS, engine::Key::Left, IN_FLIGHT, AT_THE_WALL},
        {RIVERSIDE, engine::Key::Left, ON_FOOT, BY_THE_EXIT},
    };
    for (const auto& run : runs) {
        const bool isLeft = run.toward == engine::Key::Left;
        SCOPED_TRACE(
            text::concat("map ", run.map, isLeft ? ", left" : ", right", run.way == IN_FLIGHT ? ", flying" : ""));
        goTo(run.map);
        const auto [left, right] = shownSpan();
        int farthest = me().cx;
        bool hasLeft = false;
        keyDown(run.toward);
        if (run.way == IN_FLIGHT)
            keyDown(engine::Key::Up);
        for (int i = 0; i < 500 && !hasLeft; ++i) {
            step();
            hasLeft = TileMap::gI().mapID != run.map;
            if (!hasLeft) {
                EXPECT_GE(me().cx - me().chw, left) << "at step " << i;
                EXPECT_LE(me().cx + me().chw, right) << "at step " << i;
                farthest = isLeft ? std::min(farthest, me().cx) : std::max(farthest, me().cx);
            }
        }
        keyUp(run.toward);
        keyUp(engine::Key::Up);
        EXPECT_EQ(hasLeft, run.outcome == BY_THE_EXIT);
        if (run.outcome == AT_THE_WALL) {
            EXPECT_EQ(farthest, isLeft ? left + me().chw : right - me().chw);
        }
        stepUnpainted(20);
    }
}

// Every exit has room for a foot inside the walls, and every figure and monster stands within the view's span.
TEST_F(MapEnds, EveryExitFigureAndMonsterLiesWithinReach) {
    std::vector<std::string> outside;
    for (int id = 0; id < sandbox::MAP_COUNT; ++id) {
        goTo(id);
        const auto [left, right] = shownSpan();
        const auto check = [&](int minX, int maxX, const auto&... what) {
            if (maxX < left + me().chw || minX > right - me().chw)
                outside.push_back(text::concat("map ", id, ": ", what..., " at ", minX, "..", maxX));
        };
        for (const Ref<Waypoint>& exit : TileMap::gI().vGo)
            check(exit->minX, exit->maxX, "the exit ", text::join(exit->popup->says, " "));
        for (const Ref<Npc>& npc : GameScr::gI().vNpc)
            check(npc->cx, npc->cx, "NPC ", npc->template_->npcTemplateId);
        for (const Ref<Mob>& mob : GameScr::gI().vMob)
            check(mob->xFirst, mob->xFirst, "monster ", mob->templateId);
        for (const Ref<ItemMap>& item : GameScr::gI().vItemMap)
            check(item->xEnd, item->xEnd, "item ", item->itemMapID);
    }
    EXPECT_THAT(outside, IsEmpty());
}

} // namespace
} // namespace kav
