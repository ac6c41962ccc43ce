// On a low phone screen the top row of buttons covers the view's upper fifth, so every exit's sign must stand low
// enough, over the head of a figure standing at the exit, to be seen and tapped.
#include "client/Mod/ScreenButtons.h"
#include "client/frame/TabController.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/PopUp.h"
#include "client/ui/panel/Hint.h"
#include "client/world/map/TileMap.h"
#include "client/world/map/Waypoint.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"
#include "client/world/screen/TouchControls.h"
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
        // Until the wait box is gone, the buttons are hidden.
        ASSERT_TRUE(stepUntil(
            [=] { return TileMap::gI().mapID == map && !Char::shared().isLoadingMap && !InfoDlg::gI().isShow; }));
        stepUnpainted(10);
    }

    /// Where the view's top row of controls ends: the lowest edge of those that begin in its top eighth.
    static int belowTheTopButtons() {
        int lowest = 0;
        for (const Rect control : controls()) {
            if (control.y < GameScr::gI().gH / 8)
                lowest = std::max(lowest, control.bottom());
        }
        return lowest;
    }

private:
    static std::vector<Rect> controls() {
        const GameScr& screen = GameScr::gI();
        std::vector<Rect> shown{hud::potionButton(),
                                fireButtonPicture(),
                                {screen.xTG, screen.yTG, 34, 34},
                                {screen.xC, screen.yC, 34, 34},
                                TabController::gI().buttonBounds()};
        for (const Rect key : hud::shownSkillKeys())
            shown.push_back(key);
        for (const Rect button : ScreenButtons::gI().areas())
            shown.push_back(button);
        return shown;
    }
};

// With the character standing where tapping the sign leads it, each sign lies between the top row of buttons and the
// ground under the character's feet and below the info bar's map line. A map with exits shows a sign for each.
TEST_F(ExitSigns, EverySignStandsBelowTheTopButtonsAndAboveTheGround) {
    GameScr& screen = GameScr::gI();
    std::vector<std::string> misplaced;
    for (int id = 0; id < sandbox::MAP_COUNT; ++id) {
        goTo(id);
        const int top = belowTheTopButtons();
        ASSERT_GT(top, 0);
        const auto& exits = TileMap::gI().vGo;
        if (exits.empty() && !sandbox::mapOf(world.server, id).exits.empty())
            misplaced.push_back(text::concat("map ", id, ": no sign"));
        for (const Ref<Waypoint>& exit : exits) {
            me().cx = (exit->minX + exit->maxX) / 2;
            me().cy = sandbox::mapOf(world.server, id).terrain.groundAt(me().cx).y;
            // Where an exit ends above the ground, the client takes it at any height.
            ASSERT_TRUE(exit->contains(me().cx, me().cy) || me().isInWaypoint())
                << "map " << id << ": one can stand in it";
            screen.loadCamera(false, -1, -1);
            const Rect sign = exit->popup->bounds().moved({-screen.cmx, -screen.cmy});
            const int ground = me().cy - screen.cmy;
            const std::string where =
                text::concat("map ", id, ": ", text::join(exit->popup->says, " "), " at ", sign.x, ",", sign.y);
            if (sign.y < top || sign.bottom() > ground)
                misplaced.push_back(text::concat(where, "..", sign.bottom(), ", band ", top, "..", ground));
            if (sign.overlaps(hud::barsArea()))
                misplaced.push_back(
                    text::concat(where, " on the map's line, which ends at ", hud::barsArea().bottom()));
        }
    }
    EXPECT_THAT(misplaced, IsEmpty());
}

// With exits this low, a tap on a sign still walks the character there and on to the next map: the home's door and
// the way out at the fields' left end. (At a right end, a low phone's buttons lie over the sign.)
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
