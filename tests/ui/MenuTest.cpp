/*
 * Drives the client's menu by keys, taps, drags and server packets, and checks which entries run.
 * A test opens the menu, lets it settle, gives its input and lets it settle again, because a
 * chosen entry runs only after the menu has slid out. The outcome is read from the stage's
 * `performed` list or, where a packet opened the menu, from the requests that reached the server.
 * The menu belongs to the canvas, so its state carries over from one opening to the next within a
 * test.
 */
#include "client/ui/Menu.h"

#include "client/platform/mFont.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoDlg.h"
#include "client/world/data/NpcTemplate.h"
#include "client/world/monsters/Npc.h"
#include "ui/WidgetTest.h"

namespace kav {
namespace {

class MenuTest : public WidgetTest {
protected:
    /// Entry i has the action i + 1.
    MyVector<Command> entries(int count) {
        MyVector<Command> list;
        for (int i = 0; i < count; ++i)
            list.addElement(button("Mục", i + 1));
        return list;
    }
    void open(int count) {
        menu.startAt(entries(count));
        settle();
    }
    void settle() { step(40); }
    // Cells are 60 pixels apart, and taking off the scroll `cmx` keeps the point on its cell in a
    // dragged row. With `menuX` 196 and no scroll, cell 1 is tapped at 196 + 60 + 30 = 286.
    Point cell(int index) const { return {menu.menuX + 60 * index + 30 - menu.cmx, menu.menuY + 30}; }

    Ref<Npc> focusNpc(int templateId) {
        const auto npc = makeRef<Npc>(templateId, 0, 0, 0, templateId, 0);
        npc->template_ = makeRef<NpcTemplate>(NpcTemplate{.npcTemplateId = templateId});
        Char::myCharz()->npcFocus = npc;
        return npc;
    }

    Menu& menu = *canvas.menu;
};

TEST_F(MenuTest, ChoosesByKeyTapAndLongPress) {
    open(3);
    // One Left from the opening state leads round to the last of the three entries, so Return
    // chooses action 3.
    press(engine::Key::Left);
    press(engine::Key::Return);
    settle();

    open(3);
    tap(cell(1));
    EXPECT_THAT(stage->performed, ElementsAre(3)) << "the entry runs only after the slide-out";
    settle();

    open(3);
    pointerDown(cell(0));
    step(8);
    pointerUp();
    settle();
    EXPECT_THAT(stage->performed, ElementsAre(3, 2, 1));
    EXPECT_FALSE(menu.showMenu);
}

TEST_F(MenuTest, ClosesWithoutAChoiceUnlessItMustBeAnswered) {
    for (const auto& dismiss : {std::function<void()>([&] { tap({20, 100}); }), {[&] { press(engine::Key::F2); }}}) {
        open(2);
        dismiss();
        settle();
        EXPECT_FALSE(menu.showMenu);

        menu.startWithoutCloseButton(entries(2));
        settle();
        dismiss();
        settle();
        EXPECT_TRUE(menu.showMenu);
        // The locked menu has to be closed from code, or the next round's `startAt` would leave it
        // in place.
        menu.doCloseMenu();
    }
    EXPECT_THAT(stage->performed, IsEmpty());
}

TEST_F(MenuTest, AnOpenMenuIsNeitherReplacedNorMovedNorLocked) {
    open(2);
    menu.startAt(entries(5), 7, 7);
    menu.startWithoutCloseButton(entries(5));
    EXPECT_EQ(menu.menuItems.size(), 2);
    // Two cells of 60 pixels centred on x 256 begin at 256 - 60 = 196; the 7 of the later call is
    // ignored.
    EXPECT_EQ(menu.menuX, 196);
    EXPECT_FALSE(menu.disableClose);
}

TEST_F(MenuTest, APendingChoiceDoesNotCarryOverToTheNextMenu) {
    open(2);
    tap(cell(1));
    // Hidden before the slide-out could run the tapped entry, the menu still has that choice
    // pending when the next one opens.
    menu.showMenu = false;
    open(2);
    settle();
    EXPECT_TRUE(menu.showMenu);
    EXPECT_THAT(stage->performed, IsEmpty());
}

TEST_F(MenuTest, ALongRowIsDraggedAndFlungWithinItsEnds) {
    open(12);
    // Twelve cells take 720 pixels, of which 720 - 208 = 512 are on show at once.
    ASSERT_EQ(menu.cmxLim, 208);
    drag({400, 270}, {340, 270});
    settle();
    EXPECT_GT(menu.cmx, 60) << "it coasts on";
    drag({500, 270}, {10, 270});
    settle();
    EXPECT_EQ(menu.cmx, 208);
    EXPECT_THAT(stage->performed, IsEmpty());
    // With the row scrolled by 208, x 500 lies 708 pixels into it, and 708 / 60 gives index 11,
    // whose action is 12.
    tap({500, 270});
    settle();
    EXPECT_THAT(stage->performed, ElementsAre(12));
}

TEST_F(MenuTest, EveryLineOfACaptionStaysInsideItsCell) {
    MyVector<Command> list;
    for (const char* caption : {"Né siêu quái\n[Tắt]", "Auto HS ngọc: Tắt", "Khóa chuyển map: Bật",
                                "Tab 1\n[smallphon]", "Tab 3\n[WWWWWWWWWWWWWWWWWWWW]"})
        list.addElement(button(caption, 1));
    menu.startAt(list);
    for (const auto& entry : menu.menuItems) {
        EXPECT_GT(entry->subCaption.size(), 1) << entry->caption;
        EXPECT_LE(entry->subCaption.size(), 4) << entry->caption;
        for (const std::string& line : entry->subCaption) {
            EXPECT_LE(Menu::captionFace(*entry).getWidth(line), menu.menuW - 10) << line;
            // When a long name in brackets has to be broken, its closing bracket must not end up
            // alone on a line.
            EXPECT_NE(line, "]");
        }
    }
}

TEST_F(MenuTest, ALoneTalkEntryRunsAtOnce) {
    MyVector<Command> list;
    list.addElement(button("Nói chuyện", 9));
    menu.startAt(list);
    // No step is taken before this check: the action runs within `startAt` itself.
    EXPECT_THAT(stage->performed, ElementsAre(9));
    EXPECT_FALSE(menu.showMenu);
    EXPECT_TRUE(InfoDlg::gI().isLock);
}

TEST_F(MenuTest, TheUnseenCloseKeyLeavesTapsOnCellsAlone) {
    const Ref<Npc> npc = focusNpc(5);
    Packet packet(Cmd::OPEN_UI_MENU);
    for (int i = 0; i < 8; ++i)
        packet.utf("Mục");
    receive(packet);
    settle();
    // Eight cells centred on x 256 begin at 256 - 240 = 16. The tap at 470 is then 454 pixels in,
    // and 454 / 60 gives index 7, which the request carries after the NPC's 5.
    EXPECT_EQ(menu.menuX, 16);
    tap({470, 290});
    settle();
    EXPECT_THAT(server.requests(), ElementsAre(request(22, "05 07 00")));
}

TEST_F(MenuTest, ServerMenusSendTheirAnswers) {
    receive(Packet(Cmd::OPEN_UI_MENU).utf("Không ai nghe"));
    EXPECT_FALSE(menu.showMenu) << "no NPC is in focus";

    receive(Packet(Cmd::OPEN_MENU_ID).utf("").i8(2).utf("A").i16(300).utf("B").i16(301));
    settle();
    tap(cell(1));
    settle();

    const Ref<Npc> npc = focusNpc(5);
    receive(Packet(Cmd::OPEN_UI_CONFIRM).i16(5).utf("Cháu cần gì nào?").i8(2).utf("A").utf("B"));
    settle();
    const Ref<ChatPopup> question = Char::shared().chatPopup;
    EXPECT_TRUE(Effect2::shared().vEffect2.contains(question.get()));
    tap(cell(1));
    settle();
    // The first answer carries the id that came with the entry, 301 or 0x012D. The second carries
    // the NPC's id 5 in two bytes and then the row's index 1.
    EXPECT_THAT(server.requests(), ElementsAre(request(27, "01 2D"), request(32, "00 05 01")));
}

} // namespace
} // namespace kav
