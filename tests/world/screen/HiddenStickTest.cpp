// A phone's stick is hidden in the first task; where it is not to be seen, taps belong to the map.
#include "client/Mod/ScreenButtons.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/PopUp.h"
#include "client/ui/panel/Panel.h"
#include "client/world/character/Task.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GamePad.h"
#include "client/world/screen/GameScr.h"
#include "client/world/screen/Hud.h"
#include "support/InGame.h"

namespace kav {
namespace {

class HiddenStick : public SandboxTest {
protected:
    HiddenStick() {
        startAs(phone({400, 240}));
        world.beginsAtTheFirstTask = true;
        world.enterGame(0);
        stepUnpainted(60);
        step();
    }

    /// Where the own character's feet are, on the screen.
    static Point feetOnScreen() {
        const GameScr& screen = GameScr::gI();
        return {me().cx - screen.cmx, me().cy - screen.cmy};
    }

    void closeTheGuidesWords() {
        while (ChatPopup::shared().currChatPopup) {
            ChatPopup::shared().currChatPopup = nullptr;
            step();
        }
        Char::shared().isLockKey = false;
    }
};

TEST_F(HiddenStick, TapsAloneTakeANewCharacterToTheDoorAndToItsGrandfather) {
    ASSERT_EQ(me().taskMaint->taskId, 0);
    ASSERT_TRUE(GameScr::gI().isAnalog);
    ASSERT_FALSE(hud::isSkillBarShown());
    closeTheGuidesWords();
    const Rect zone = GameScr::gI().gamePad.zone();
    // Left of the character, where the hand points, is all within the stick's zone on this screen.
    for (int tries = 0; tries < 12 && me().taskMaint->index == 0; ++tries) {
        const Point at{20, feetOnScreen().y - 4};
        ASSERT_TRUE(zone.contains(at));
        const int before = me().cx;
        tap(at);
        stepUnpainted(80);
        step();
        if (!me().npcFocus) {
            EXPECT_LT(me().cx, before) << "try " << tries;
        }
    }
    ASSERT_EQ(me().taskMaint->index, 1);

    // Then the door's sign, and the grandfather tapped twice.
    closeTheGuidesWords();
    const Ref<PopUp> sign = PopUp::shared().vPopups.elementAt(0);
    ASSERT_TRUE(sign && sign->isPaint);
    const GameScr& screen = GameScr::gI();
    tap(sign->bounds().center() - Point{screen.cmx, screen.cmy});
    stepUnpainted(200);
    ASSERT_EQ(me().taskMaint->index, 2);
    closeTheGuidesWords();
    const Ref<Npc> grandfather = screen.vNpc.find([](const Npc& npc) { return npc.template_->npcTemplateId == 1; });
    ASSERT_TRUE(grandfather);
    for (int tries = 0; tries < 4 && me().taskMaint->index == 2; ++tries) {
        const Point at = Point{grandfather->cx - screen.cmx, grandfather->cy - screen.cmy - 12};
        tap(at);
        step(3);
        tap(at);
        stepUnpainted(120);
    }
    EXPECT_EQ(me().taskMaint->index, 3);
}

TEST_F(HiddenStick, ItsButtonsTakeNoTapsEither) {
    closeTheGuidesWords();
    const GameScr& screen = GameScr::gI();
    const int startX = me().cx;
    // The focus button's place, and the fire button's.
    tap({screen.xTG + 17, screen.yTG + 17});
    stepUnpainted(60);
    EXPECT_FALSE(me().npcFocus);
    EXPECT_NE(me().cx, startX);
}

TEST_F(HiddenStick, OnceShownItsZoneIsItsOwnAgain) {
    Service::gI().chat("task 1");
    stepUnpainted(60);
    closeTheGuidesWords();
    ASSERT_EQ(me().taskMaint->taskId, 1);
    ASSERT_TRUE(hud::isSkillBarShown());
    const int startX = me().cx;
    tap({20, feetOnScreen().y - 4});
    stepUnpainted(60);
    EXPECT_EQ(me().cx, startX);
    EXPECT_FALSE(me().currentMovePoint);
}

/// On a low phone the automation's buttons stand at the top, where a sign of the world can lie; while the stick is
/// hidden they are not painted, and a tap there belongs to the world.
TEST_F(HiddenStick, TheAutomationsButtonsTakeNoTapsWhileHiddenWithIt) {
    startAs(phone({720, 320}));
    world.enterGame(1);
    stepUnpainted(60);
    Service::gI().chat("task 1");
    stepUnpainted(60);
    closeTheGuidesWords();
    ASSERT_TRUE(hud::isSkillBarShown());
    const Table<Rect> buttons = ScreenButtons::gI().areas();
    ASSERT_FALSE(buttons.empty());

    Service::gI().chat("task 0");
    stepUnpainted(60);
    closeTheGuidesWords();
    ASSERT_FALSE(hud::isSkillBarShown());
    EXPECT_TRUE(ScreenButtons::gI().areas().empty());
    for (const Rect& button : buttons) {
        tap(button.center());
        stepUnpainted(40);
        EXPECT_FALSE(GameCanvas::gI().panel->isShow) << "a tap at " << button.center().x << ", " << button.center().y;
        GameCanvas::gI().panel->hideNow();
    }
}

} // namespace
} // namespace kav
