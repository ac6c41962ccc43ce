#include "login/LoginTest.h"

#include "client/frame/TabController.h"
#include "client/login/AccountManagerScreen.h"
#include "client/login/ChooseCharScr.h"
#include "client/login/CreateCharScr.h"
#include "client/login/LoginScr.h"
#include "client/ui/Command.h"
#include "client/ui/Paint.h"
#include "client/ui/TField.h"
#include "client/ui/mResources.h"

namespace kav {
namespace {

/// The phone's two usual sizes and the PC's small window, where a panel leaves little room around itself.
class SmallScreens : public FrontTest {
protected:
    template <class Check>
    void atEverySize(Check check) {
        for (const RigOptions& options : {phone({1280, 720}), phone({800, 480}), smallWindow()}) {
            SCOPED_TRACE(testing::Message() << options.screen);
            startAs(options);
            painting = true;
            pickServerAndConnect();
            check();
        }
    }
    static Rect screen() { return {0, 0, canvas().w, canvas().h}; }
    static bool isInside(Rect inner, Rect outer) { return outer.intersection(inner) == inner; }
    /// On the panel, but not within the rim around its inside.
    static bool liesOnFrame(Rect button, Rect panel, int rim) {
        return button.overlaps(panel) && !isInside(button, panel.grown(-rim));
    }
};

TEST_F(SmallScreens, TheHotlineLiesInsideTheScreenAndAboveARightKey) {
    atEverySize([&] {
        tapButton(mResources::change_account);
        const LoginScr& form = *canvas().loginScr;
        step();
        EXPECT_TRUE(isInside(form.cmdCallHotline->paintedBounds(), screen())) << form.cmdCallHotline->paintedBounds();

        canvas().loginScr->right = form.tfPass->cmdClear;
        step();
        const Rect key = Paint::cmdBarKey(form.right, mScreen::TOUCH_RIGHT);
        ASSERT_FALSE(key.empty());
        EXPECT_FALSE(form.cmdCallHotline->paintedBounds().overlaps(key));
        EXPECT_TRUE(isInside(form.cmdCallHotline->paintedBounds(), screen()));
    });
}

TEST_F(SmallScreens, TheTabButtonLiesOnNoPanelNorOnWhatThePanelHolds) {
    atEverySize([&] {
        tapButton(AccountManagerScreen::TITLE);
        step();
        const AccountManagerScreen::Layout manager;
        Rect tab = TabController::gI().buttonBounds();
        EXPECT_TRUE(isInside(tab, screen())) << tab;
        EXPECT_FALSE(liesOnFrame(tab, manager.panel, 2)) << tab;
        for (const Rect taken : {manager.closeBox, manager.list, manager.addButton, manager.deleteAllButton})
            EXPECT_FALSE(tab.overlaps(taken)) << tab << " on " << taken;

        const std::string character = "0000000B" + utf("smallphone1") + "0040 0001 0002 0000000000000064";
        receive(Cmd::LOGIN, "03" + character + character + character);
        tab = TabController::gI().buttonBounds();
        EXPECT_TRUE(isInside(tab, screen())) << tab;
        EXPECT_FALSE(tab.overlaps(canvas().chooseCharScr->frame())) << tab;

        receive(Cmd::CREATE_PLAYER);
        tab = TabController::gI().buttonBounds();
        EXPECT_TRUE(isInside(tab, screen())) << tab;
        EXPECT_FALSE(tab.overlaps(CreateCharScr::frame())) << tab;
    });
}

TEST_F(SmallScreens, EveryCharacterCardIsWholeClearOfTheButtonsAndChosenByATap) {
    for (const RigOptions& options : {phone({1280, 720}), phone({800, 480}), smallWindow(), RigOptions{}}) {
        startAs(options);
        painting = true;
        pickServerAndConnect();
        std::string characters;
        for (int count = 1; count <= 3; ++count) {
            SCOPED_TRACE(testing::Message() << options.screen << ", " << count << " characters");
            // The longest name that can be made, and a power of a quadrillion.
            characters += "0000000" + std::string(1, "BCD"[count - 1]) + utf("Nguyễn Văn Mười") +
                          "0040 0001 0002 00038D7EA4C68000";
            receive(Cmd::LOGIN, "0" + std::to_string(count) + characters);
            const ChooseCharScr& chooser = *canvas().chooseCharScr;
            const Rect frame = chooser.frame();
            EXPECT_TRUE(isInside(frame, screen())) << frame;
            for (int row = 0; row < count; ++row) {
                const ChooseCharScr::Card card = chooser.card(row);
                EXPECT_TRUE(isInside(card.box, frame.grown(-2))) << card.box << " in " << frame;
                if (row > 0) {
                    EXPECT_FALSE(card.box.overlaps(chooser.card(row - 1).box)) << card.box;
                }
                for (const Rect shown : {card.figure, card.name, card.power})
                    EXPECT_TRUE(isInside(shown, card.box.grown(-1))) << shown << " in " << card.box;
                for (const Ref<Command>& button : chooser.vc_players) {
                    for (const Rect taken : {button->bounds(), button->paintedBounds()}) {
                        EXPECT_TRUE(isInside(taken, frame)) << taken;
                        EXPECT_FALSE(taken.overlaps(card.box)) << taken << " on " << card.box;
                    }
                }
            }
            for (int row = count - 1; row >= 0; --row) {
                const Rect box = chooser.card(row).box;
                tap({box.right() - 3, box.center().y});
                EXPECT_EQ(chooser.focus, row);
            }
            tap(chooser.vc_players[0]);
            EXPECT_THAT(server().received(Cmd::FINISH_UPDATE),
                        testing::AllOf(testing::SizeIs(count), HasPayload("00 00 00 0B")));
        }
    }
}

} // namespace
} // namespace kav
