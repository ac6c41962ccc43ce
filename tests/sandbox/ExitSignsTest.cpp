// On a low phone screen the top row of buttons covers the view's upper fifth, so every exit's sign must stand low
// enough, over the head of a figure standing at the exit, to be seen and tapped.
#include "client/Mod/ScreenButtons.h"
#include "client/frame/TabController.h"
#include "client/ui/PopUp.h"
#include "client/ui/panel/Hint.h"
#include "client/world/map/TileMap.h"
#include "client/world/map/Waypoint.h"
#include "client/world/screen/GameScr.h"
#include "sandbox/world/Maps.h"
#include "sandbox/world/Presence.h"
#include "support/InGame.h"

namespace kav {
namespace {

using testing::IsEmpty;

class ExitSigns : public SandboxTest {
protected:
    ExitSigns() {
        startAs(phone({720, 320}));
        painting = false;
        world.enterGame();
    }

    void goTo(int map) {
        sandbox::moveToMap(world.server, world.player(), map);
        ASSERT_TRUE(stepUntil([=] { return TileMap::gI().mapID == map && !Char::shared().isLoadingMap; }));
        stepUnpainted(10);
    }

    /// Where the view's top row of controls ends: the lowest edge of those that begin in its upper quarter.
    static int belowTheTopButtons() {
        GameScr& screen = GameScr::gI();
        Table<Rect> controls = ScreenButtons::gI().areas();
        controls.push_back(TabController::gI().buttonBounds());
        controls.push_back({screen.xC, screen.yC, 34, 34}); // The chat button.
        int lowest = 0;
        for (const Rect control : controls) {
            if (control.y < screen.gH / 4)
                lowest = std::max(lowest, control.bottom());
        }
        return lowest;
    }
};

// With the character standing where tapping the sign leads it, each sign lies between the top row of buttons and the
// ground under the character's feet.
TEST_F(ExitSigns, EverySignStandsBelowTheTopButtonsAndAboveTheGround) {
    GameScr& screen = GameScr::gI();
    std::vector<std::string> misplaced;
    for (int id = 0; id < sandbox::MAP_COUNT; ++id) {
        goTo(id);
        const int top = belowTheTopButtons();
        ASSERT_GT(top, 0);
        for (const Ref<Waypoint>& exit : TileMap::gI().vGo) {
            me().cx = (exit->minX + exit->maxX) / 2;
            me().cy = sandbox::mapOf(world.server, id).terrain.groundAt(me().cx).y;
            ASSERT_TRUE(exit->contains(me().cx, me().cy)) << "map " << id << ": one can stand in it";
            screen.loadCamera(false, -1, -1);
            const Rect sign = exit->popup->bounds().moved({-screen.cmx, -screen.cmy});
            const int ground = me().cy - screen.cmy;
            if (sign.y < top || sign.bottom() > ground) {
                misplaced.push_back(text::concat("map ", id, ": ", text::join(exit->popup->says, " "), " at y ", sign.y,
                                                 "..", sign.bottom(), ", band ", top, "..", ground));
            }
        }
    }
    EXPECT_THAT(misplaced, IsEmpty());
}

// With exits this low, a tap on the sign of the home's door, or of the way back from the fields to the village, still
// walks the character there and on to the next map.
TEST_F(ExitSigns, ATapOnASignLeadsOut) {
    constexpr int HOME = 22, VILLAGE = 7, FIELDS = 8;
    const struct {
        int map;
        int startX;
        int target;
    } walks[] = {{HOME, 320, VILLAGE}, {FIELDS, 150, VILLAGE}};
    for (const auto& walk : walks) {
        SCOPED_TRACE(text::concat("from map ", walk.map, " to ", walk.target));
        goTo(walk.map);
        sandbox::moveTo(world.server, world.player(), {walk.map, 0},
                        sandbox::mapOf(world.server, walk.map).terrain.groundAt(walk.startX));
        stepUnpainted(5);
        ASSERT_TRUE(stepUntil([&] { return !Char::shared().isLoadingMap; }));
        ASSERT_EQ(me().cx, walk.startX);
        const auto& exits = TileMap::gI().vGo;
        const auto toTarget = std::ranges::find_if(exits, [&](const Ref<Waypoint>& exit) {
            return text::join(exit->popup->says, " ") == sandbox::mapOf(world.server, walk.target).name;
        });
        ASSERT_NE(toTarget, exits.end());
        const Ref<PopUp> sign = (*toTarget)->popup;
        ASSERT_TRUE(stepUntil([&] { return sign->isPaint && !sign->isHide; }, 200));
        stepUntil([&] { return GameScr::gI().cmx == GameScr::gI().cmtoX; }, 200);

        tap(sign->bounds().center() - Point{GameScr::gI().cmx, GameScr::gI().cmy});
        EXPECT_TRUE(stepUntil([&] { return TileMap::gI().mapID == walk.target; }, 1000));
    }
}

} // namespace
} // namespace kav
