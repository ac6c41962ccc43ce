/*
 * Plays through the sandbox guide's menus as a player would and reads the result from the notice
 * the server sends back. Each request goes through ask(), which opens the guide's menu and picks a
 * topic and a row; the test then answers the widget that appears, and settle() gives the reply
 * time to arrive before notice() is read.
 */
#include "sandbox/world/Showcase.h"
#include "client/frame/GameCanvas.h"
#include "client/net/Service.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/ClientInput.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/world/monsters/Npc.h"
#include "client/world/screen/GameScr.h"
#include "support/InGame.h"

namespace kav {
namespace {

/// The widgets over the running game, opened by the sandbox's guide.
class ShowcaseTest : public SandboxTest {
protected:
    ShowcaseTest() {
        world.enterGame(0);
        painting = false;
    }

    // Runs 45 updates unpainted to save time, then paints one, so the widgets have been drawn in
    // the state the next tap meets.
    void settle() {
        stepUnpainted(45);
        painting = true;
        step();
        painting = false;
    }
    // Taps the middle of a cell 60 wide: cell 1 lies at menuX + 90. The menu is looked up again
    // for each cell, since one answer may open the next menu.
    void choose(std::initializer_list<int> cells) {
        for (const int cell : cells) {
            const Menu& menu = *GameCanvas::gI().menu;
            ASSERT_TRUE(menu.showMenu);
            tap({menu.menuX + 60 * cell + 30, menu.menuY + 30});
            settle();
        }
    }
    // Hides the old notice first, so that a later notice() cannot pass on the text of an earlier
    // request.
    void ask(int topic, int row) {
        GameScr::gI().info1->hide();
        const Ref<Npc> guide = GameScr::gI().findNPCInMap(sandbox::SHOWCASE_NPC);
        me().FocusManualTo(guide);
        Service::gI().openMenu(sandbox::SHOWCASE_NPC);
        settle();
        choose({topic, row});
    }
    static std::string notice() {
        const Ref<InfoItem> item = GameScr::gI().info1->info.info;
        return item ? item->s : "";
    }
};

TEST_F(ShowcaseTest, TheFormIsSentOnlyWhenEveryFieldIsFilled) {
    ask(2, 1);
    auto& canvas = GameCanvas::gI();
    const auto& form = ClientInput::gI();
    const auto fill = [&](int index, std::string_view answer) {
        tap({form.tf[index]->x + 10, form.tf[index]->y + 10});
        type(answer);
    };
    fill(0, "Bé Na");
    fill(1, "9");
    // The third field is still empty, so Return brings up a dialog instead of sending; the second
    // Return dismisses it and the form keeps its answers.
    press(engine::Key::Return);
    EXPECT_TRUE(canvas.currentDialog);
    press(engine::Key::Return);

    // The password field drops "é", which is why the reply counts 4 characters and not 5.
    fill(2, "Ab#é9");
    tap(form.center->bounds().center());
    settle();
    EXPECT_TRUE(canvas.isCurrent<GameScr>());
    EXPECT_EQ(notice(), "Tên: Bé Na, Tuổi: 9, Mật khẩu: 4 ký tự");
}

TEST_F(ShowcaseTest, MenusAndPromptsAreAnswered) {
    ask(0, 0);
    choose({1});
    EXPECT_EQ(notice(), "Đã chọn mã 102");

    ask(0, 1);
    press(engine::Key::Left);
    press(engine::Key::Return);
    settle();
    choose({1});
    EXPECT_EQ(notice(), "Đã chọn mục 10, tùy chọn 1");

    // Typing starts without a tap: the prompt takes keys as soon as it is open.
    ask(2, 0);
    type("Phở");
    press(engine::Key::Return);
    settle();
    EXPECT_EQ(notice(), "Ô 7: Phở");
}

TEST_F(ShowcaseTest, TheKeyThatOpensTheChatBarIsNotTypedIntoIt) {
    press('r');
    step();
    type("Chào, A!?");
    press(engine::Key::Backspace);
    press(engine::Key::Return);
    // The length 9 counts bytes: "Chào, A!" is 8 characters, with "à" taking two bytes. There is
    // no "r" in front, and Backspace removed the "?".
    EXPECT_THAT(server.received(Cmd::CHAT_MAP), HasPayload("00 09 43 68 C3 A0 6F 2C 20 41 21"));
    EXPECT_FALSE(ChatTextField::gI().isShow);
}

} // namespace
} // namespace kav
