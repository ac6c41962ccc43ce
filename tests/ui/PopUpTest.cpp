/*
 * Drives talk boxes, server boxes, invitations, the clan icon chooser and the scroller with
 * packets, keys and taps, then checks what they leave behind. Talk and server boxes arrive through
 * receive() and live in the shared ChatPopup state, which the fixture reads directly. The
 * invitation, the chooser and the scroller are updated from the stage's onUpdate hook, so they
 * advance with the test's steps and taps. The painting tests draw once and count pixels, and the
 * icon tests compare the exact bytes of a request.
 */
#include "client/platform/mFont.h"
#include "client/platform/mGraphics.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/LineMarkup.h"
#include "client/ui/Menu.h"
#include "client/ui/PopUpYesNo.h"
#include "client/ui/TabClanIcon.h"
#include "client/ui/panel/Clan.h"
#include "client/ui/panel/ClanImage.h"
#include "client/world/monsters/Npc.h"
#include "ui/WidgetTest.h"

namespace kav {
namespace {

class ChatPopupTest : public WidgetTest {
protected:
    // Ends with the kind, so a test can append what a kind needs after it: kind 1 is followed by
    // an address and a button caption.
    static Packet bigMessage(int kind, std::string_view content = "Tin của máy chủ") {
        return Packet(Cmd::BIG_MESSAGE).i16(0).utf(content).i8(kind);
    }
    std::string page() const { return boxes.currChatPopup ? boxes.currChatPopup->says[0] : "(none)"; }
    // Waits first, because a page ignores keys until it has stood for ten updates.
    void turnPage() {
        step(10);
        press(engine::Key::Return);
    }

    ChatPopup::Shared& boxes = ChatPopup::shared();
    const bool& isLockKey = Char::shared().isLockKey;
};

TEST_F(ChatPopupTest, ATalkTurnsItsPagesAndThenStartsTheLastQueuedOne) {
    receive(Packet(Cmd::OPEN_UI_SAY).i16(9).utf("một\nhai\nba").i16(0));
    ChatPopup::addNextPopUpMultiLine("bị thay", nullptr);
    // One talk waits at a time: this one replaces the talk queued just before, whose text must not
    // appear after "ba".
    ChatPopup::addNextPopUpMultiLine("sau cùng", nullptr);
    Effect2::shared().vEffect2.removeAllElements(); // The first page must not be needed for the later ones.

    turnPage();
    // Comes too early for the second page, so "hai" must still stand.
    press(engine::Key::Return);
    EXPECT_EQ(page(), "hai") << "a page stays for ten updates";
    step(10);
    tap({256, 275});
    EXPECT_EQ(page(), "ba");
    turnPage();
    EXPECT_EQ(page(), "sau cùng");
    EXPECT_TRUE(isLockKey);
    turnPage();
    EXPECT_EQ(page(), "(none)");
    EXPECT_FALSE(isLockKey);
}

TEST_F(ChatPopupTest, AMenuThatDropsATalkFreesTheKeysAndTheNotices) {
    receive(Packet(Cmd::OPEN_UI_SAY).i16(5).utf("một\nhai").i16(0));
    ChatPopup::addNextPopUpMultiLine("sau", nullptr);
    // While the talk is open the notice bubble is held at this speed; dropping the talk must put
    // it back to 10.
    ASSERT_EQ(game.info1->info.info->speed, Info::PLACEHOLDER_STAY);
    receive(Packet(Cmd::OPEN_UI_NEWMENU).utf("Mua"));
    EXPECT_EQ(page(), "(none)");
    EXPECT_FALSE(isLockKey);
    EXPECT_EQ(game.info1->info.info->speed, 10);
}

TEST_F(ChatPopupTest, TheLinkButtonOpensOnlyWebAddresses) {
    // A tap on the link button that leaked through to the stage would be recorded here as action
    // 1.
    stage->center = button("Giữa", 1);
    // The first address opens with its outer spaces trimmed and its inner ";b" kept; the second
    // closes the box and opens nothing.
    for (const char* address : {" https://example.test/?a=1;b ", "ftp://example.test/"}) {
        receive(bigMessage(1).utf(address).utf("Mở"));
        tap({245, 280}); // Also inside the screen's centre key.
        EXPECT_FALSE(boxes.serverChatPopUp);
    }
    receive(bigMessage(1).utf("https://example.test/").utf("Mở"));
    // Return closes the box without following the link, so the list of opened addresses still
    // holds one entry.
    press(engine::Key::Return);
    EXPECT_FALSE(boxes.serverChatPopUp);
    EXPECT_THAT(openedAddresses, ElementsAre("https://example.test/?a=1;b"));
    EXPECT_THAT(stage->performed, IsEmpty());
}

TEST_F(ChatPopupTest, NoServerBoxCanLockTheKeysForGood) {
    receive(bigMessage(7));
    EXPECT_TRUE(isLockKey);
    tap({256, 275});
    EXPECT_FALSE(isLockKey);

    // Kind 1 without its address and caption: handling the packet fails once and must leave
    // neither a box nor a key lock.
    receive(bigMessage(1));
    EXPECT_EQ(takeFailures().size(), 1U);
    EXPECT_FALSE(boxes.serverChatPopUp);
    EXPECT_FALSE(isLockKey);
}

TEST_F(ChatPopupTest, ALongServerBoxScrollsToItsLastLine) {
    std::string content = "đầu";
    for (int i = 1; i < 40; ++i)
        content += "\ndòng";
    receive(bigMessage(0, content));
    const ChatPopup& box = *boxes.serverChatPopUp;
    EXPECT_EQ(box.ch, 220);
    // Sixteen whole lines show, and nothing of the seventeenth above the buttons.
    draw([&](mGraphics& g) { boxes.serverChatPopUp->paint(g); });
    // A strip of 5 pixels starting right under the sixteenth line: 7 of margin plus 16 * 12 = 192
    // of text.
    const Rect belowTheLines{box.cx + 7, box.cy + 7 + 16 * 12, box.sayWidth - 12, 5};
    EXPECT_EQ(countPixels(belowTheLines, 0xFFFFFF), std::ssize(capture(belowTheLines).pixels()));
    keyDown(engine::Key::Down);
    step(60);
    keyUp(engine::Key::Down);
    // The end of the list: 40 lines of 12 make 480, less the 192 in view, so 288.
    EXPECT_EQ(boxes.scr->cmy, 40 * 12 - 192);
    // Pulling the finger down by 100 brings the list back at least as far, to 188 or less.
    drag({256, 80}, {256, 180});
    EXPECT_LE(boxes.scr->cmy, 40 * 12 - 192 - 100);
}

TEST_F(ChatPopupTest, MalformedMarkupIsPaintedAsItStands) {
    // Among these, "|2|x|chữ" has a valid colour but no number for its alignment, and 99999999999
    // does not fit a 32-bit int. Both the talk box and the speech bubble must paint such lines
    // without failing.
    for (const char* line : {"|", "||", "|x|chữ", "|2|x|chữ", "|2|1|a|b", "|99999999999|a", "<", "<a>b>c", "<a>5"}) {
        EXPECT_EQ(MarkedLine::parse(line).text, line);
        ChatPopup::addChatPopupMultiLine(line, 5, nullptr);
        boxes.currChatPopup->update();
        Info bubble;
        bubble.addInfo(line, Info::SPEECH);
        draw([&](mGraphics& g) {
            boxes.currChatPopup->paint(g);
            bubble.paint(g, 100, 100, 1);
        });
    }
    // The well-formed counterpart: 2 is the colour, 1 the alignment, and the text starts after the
    // third bar.
    const MarkedLine marked = MarkedLine::parse("|2|1|chữ");
    EXPECT_EQ(std::tie(marked.text, *marked.color, marked.align), std::tuple("chữ", 2, mFont::RIGHT));
}

TEST_F(ChatPopupTest, AColourStaysInForceForTheFollowingLines) {
    constexpr int BOLD_RED = 0xFF0000;
    const Ref<ChatPopup> box = ChatPopup::addChatPopup("HHHH\n|7|HHHH\nHHHH\n|7|0|HHHH", 100, nullptr);
    box->update();
    draw([&](mGraphics& g) { box->paint(g); });
    // One flag for each line, from a band 10 high at a pitch of 12, so that a neighbour's red is
    // not counted. The third line has no markup and inherits red from the second; the fourth gives
    // 7 with a second number and must not show this red.
    std::vector<bool> isRed;
    for (int i = 0; i < 4; ++i)
        isRed.push_back(countPixels({box->cx, box->cy + 13 - box->strY + 12 * i, box->sayWidth, 10}, BOLD_RED) > 0);
    EXPECT_THAT(isRed, ElementsAre(false, true, true, false));
}

using InvitationTest = WidgetTest;

TEST_F(InvitationTest, RunsOutAfterATimeThatGrowsWithItsText) {
    // The pointer is tested on each update because the invitation disappears from the game when it
    // runs out.
    stage->onUpdate = [&] {
        if (game.popUpYesNo)
            game.popUpYesNo->update();
    };
    for (const auto& [length, seconds] : {std::pair{44, 15}, {90, 30}}) {
        std::string question;
        for (int i = 0; i < length; ++i)
            question += "ế";
        game.startYesNoPopUp(question, button("Có", 1), button("Không", 2));
        // Looks half a second before and half a second after the deadline: for 44 characters at
        // 14.5 and 15.5 seconds.
        runFor(seconds * 1000 - 500);
        EXPECT_TRUE(game.popUpYesNo);
        runFor(1000);
        EXPECT_FALSE(game.popUpYesNo);
    }
    EXPECT_THAT(stage->performed, IsEmpty());
}

class ClanIconTest : public WidgetTest {
protected:
    ClanIconTest() {
        for (const int id : {4, 9, 12})
            ClanImage::shared().vClanImage.addElement(makeRef<ClanImage>(ClanImage{.ID = id}));
        stage->onUpdate = [this] {
            chooser.update();
            chooser.updateKey();
        };
        chooser.text = "A";
        chooser.show(false);
    }

    TabClanIcon chooser;
};

TEST_F(ClanIconTest, TheKeysChooseANewIconForTheOwnClan) {
    // With a clan, the request is 04, the icon 0C (12, two steps down from 4) and an empty text,
    // although the chooser holds "A".
    Char::myCharz()->clan = makeRef<Clan>();
    press(engine::Key::Down);
    press(engine::Key::Down);
    press(engine::Key::F1);
    EXPECT_THAT(server.requests(), ElementsAre(request(-46, "04 0C 00 00")));
    step(20);
    EXPECT_FALSE(chooser.isShow);
}

TEST_F(ClanIconTest, ATapBelowTheLastRowKeepsTheSelection) {
    // The middle of the first row, as rows are 24 high. One row down is icon 9; four rows down is
    // past the three icons and must not change the choice. The request then carries 02, icon 09
    // and the one-byte text "A".
    const int firstRow = chooser.y + 50 + 12;
    tap({256, firstRow + 24});
    tap({256, firstRow + 4 * 24});
    tap(chooser.left->bounds().center());
    EXPECT_THAT(server.requests(), ElementsAre(request(-46, "02 09 00 01 41")));
}

using ScrollTest = WidgetTest;

TEST_F(ScrollTest, TellsTapsLongPressesAndDragsApart) {
    Scroll grid;
    grid.setStyle(61, 20, 100, 100, 60, 100, true, 3);
    // 61 cells at three to a row fill 21 rows of 20, which is 420; less the view of 100 that
    // leaves 320.
    EXPECT_EQ(grid.cmyLim, 320);
    std::vector<int> chosen;
    stage->onUpdate = [&] {
        grid.updatecm();
        if (const ScrollResult result = grid.updateKey(); result.isFinish)
            chosen.push_back(result.selected);
    };

    // Column 2 of row 1, so cell 1 * 3 + 2 = 5. The press that follows is in column 0 of row 2,
    // cell 6, and selects it while still held.
    tap({145, 125});
    pointerDown({105, 145});
    step(7);
    EXPECT_EQ(grid.selectedItem, 6);
    pointerUp();

    // At the top already, so the pull goes beyond the end and the list eases back to 0.
    drag({105, 110}, {105, 190});
    EXPECT_LT(grid.cmy, 0);
    step(40);
    EXPECT_EQ(grid.cmy, 0);

    drag({105, 190}, {105, 110});
    tap({105, 150}); // Only stops the coasting.
    const int stoppedAt = grid.cmy;
    step(20);
    EXPECT_GT(stoppedAt, 80);
    EXPECT_EQ(grid.cmy, stoppedAt);
    // Neither the two drags nor the tap that stopped the coasting may choose a cell.
    EXPECT_THAT(chosen, ElementsAre(5, 6));
}

} // namespace
} // namespace kav
