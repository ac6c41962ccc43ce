// A walk to a point level with the character stops at the first wall in its way, so the sandbox's maps keep the
// ground between the places that players walk to free of rises.
#include "client/frame/GameCanvas.h"
#include "client/world/map/TileMap.h"
#include "client/world/map/Waypoint.h"
#include "client/world/monsters/Mob.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Presence.h"
#include "support/InGame.h"

#include <algorithm>

namespace kav {
namespace {

using testing::IsEmpty;

class WalkableGround : public SandboxTest {
protected:
    void goTo(int map) {
        sandbox::moveToMap(world.server, world.player(), map);
        ASSERT_TRUE(stepUntil([=] { return TileMap::gI().mapID == map && !Char::shared().isLoadingMap; }));
        stepUnpainted(10);
    }

    /// The own character, standing still there.
    Char& standAt(Point at) {
        Char& walker = me();
        walker.cx = at.x;
        walker.cy = at.y;
        walker.cvx = walker.cvy = 0;
        walker.statusMe = Char::A_STAND;
        return walker;
    }

    /// The x of every exit, figure and monster of the map now shown, from left to right.
    static std::vector<int> placesToWalkTo() {
        std::vector<int> xs;
        for (const Ref<Waypoint>& exit : TileMap::gI().vGo)
            xs.push_back((exit->minX + exit->maxX) / 2);
        for (const Ref<Npc>& npc : GameScr::gI().vNpc)
            xs.push_back(npc->cx);
        for (const Ref<Mob>& mob : GameScr::gI().vMob)
            xs.push_back(mob->xFirst);
        std::ranges::sort(xs);
        return xs;
    }
};

// From each place to its neighbours on either side, standing on the ground the sandbox puts things on, a walk to the
// ground there arrives.
TEST_F(WalkableGround, EveryMapsPlacesAreReachedOnFootFromTheirNeighbours) {
    painting = false;
    world.enterGame();
    std::vector<std::string> stuck;
    for (int id = 0; id < sandbox::MAP_COUNT; ++id) {
        goTo(id);
        const sandbox::Terrain& terrain = sandbox::mapOf(world.server, id).terrain;
        const std::vector<int> xs = placesToWalkTo();
        // Standing in an exit must not take the character away.
        Char::shared().ischangingMap = true;
        for (size_t i = 1; i < xs.size(); ++i) {
            for (const auto& [from, to] : {std::pair{xs[i - 1], xs[i]}, std::pair{xs[i], xs[i - 1]}}) {
                const Point start = terrain.groundAt(from);
                const Point goal = terrain.groundAt(to);
                Char& walker = standAt(start);
                walker.walkTo(goal.x, goal.y);
                stepUntil([&] { return !walker.currentMovePoint; }, 400);
                if (std::abs(walker.cx - goal.x) > 16 || walker.cy != goal.y)
                    stuck.push_back(text::concat("map ", id, ": from ", start.x, ",", start.y, " to ", goal.x, ",",
                                                 goal.y, " ended at ", walker.cx, ",", walker.cy));
            }
        }
        Char::shared().ischangingMap = false;
    }
    EXPECT_THAT(stuck, IsEmpty());
}

// A held arrow key walks each map's ground from one wall to the other: nothing on the way, a pool or a step, holds
// the character where a walk cannot get out.
TEST_F(WalkableGround, AHeldArrowKeyWalksEachMapFromWallToWall) {
    painting = false;
    world.enterGame();
    std::vector<std::string> stuck;
    for (int id = 0; id < sandbox::MAP_COUNT; ++id) {
        goTo(id);
        const sandbox::Terrain& terrain = sandbox::mapOf(world.server, id).terrain;
        // Standing in an exit must not take the character away.
        Char::shared().ischangingMap = true;
        for (const auto& [from, toward] : {std::pair{0, engine::Key::Right}, {terrain.width(), engine::Key::Left}}) {
            const Point start = terrain.groundAt(from);
            const Point end = terrain.groundAt(terrain.width() - from);
            Char& walker = standAt(start);
            keyDown(toward);
            stepUntil([&] { return std::abs(walker.cx - end.x) <= TileMap::size; }, 600);
            keyUp(toward);
            if (std::abs(walker.cx - end.x) > TileMap::size)
                stuck.push_back(text::concat("map ", id, ": from ", start.x, " toward ", end.x, " stopped at ",
                                             walker.cx, ",", walker.cy));
            stepUnpainted(5);
        }
        Char::shared().ischangingMap = false;
    }
    EXPECT_THAT(stuck, IsEmpty());
}

// A monster tapped twice on the far side of the cliffs' or the riverside's ledge is walked to and struck.
TEST_F(WalkableGround, AMonsterTappedTwiceAcrossTheMapIsReachedAndStruck) {
    constexpr int RIVERSIDE = 1, CLIFFS = 2;
    const struct {
        int map;
        int startX;
        int monsterX;
    } hunts[] = {
        {CLIFFS, 100, 420},
        {RIVERSIDE, 930, 690},
    };
    painting = false;
    world.enterGame();
    for (const auto& hunt : hunts) {
        SCOPED_TRACE(text::concat("map ", hunt.map, " from ", hunt.startX, " to the monster at ", hunt.monsterX));
        const Point start = sandbox::mapOf(world.server, hunt.map).terrain.groundAt(hunt.startX);
        sandbox::moveTo(world.server, world.player(), {hunt.map, 0}, start);
        ASSERT_TRUE(stepUntil([&] { return TileMap::gI().mapID == hunt.map && !Char::shared().isLoadingMap; }));
        ASSERT_EQ(me().cx, start.x);
        stepUnpainted(20);
        const GameScr& screen = GameScr::gI();
        const Ref<Mob> mob = screen.vMob.find([&](const Mob& m) { return m.xFirst == hunt.monsterX; });
        ASSERT_TRUE(mob);
        const Point at{mob->x - screen.cmx, mob->y - screen.cmy - 12};
        ASSERT_TRUE(at.x >= 0 && at.x < GameCanvas::gI().w) << at.x;
        tap(at);
        step(3);
        tap(at);
        EXPECT_TRUE(stepUntil([&] { return mob->hp < mob->maxHp; }, 600))
            << "the character stopped at " << me().cx << "," << me().cy;
    }
}

} // namespace
} // namespace kav
