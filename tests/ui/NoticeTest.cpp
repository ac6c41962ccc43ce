/*
 * Tests the texts that reach the player unasked: queued notices, speech bubbles, world chat and
 * the clan's message list. Most tests build packets, hand them to `receive`, let a known number of
 * steps or milliseconds pass and then read the queue or list. The order of arrival matters,
 * because a full queue gives up its oldest entries and the clan list puts new records in front.
 */
#include "client/Mod/ModFunc.h"
#include "client/platform/mGraphics.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/panel/Panel.h"
#include "client/world/screen/Ticker.h"
#include "ui/WidgetTest.h"

namespace kav {
namespace {

class NoticeTest : public WidgetTest {
protected:
    NoticeTest() {
        // The notices move and run out only through their `update`, so it is hooked into the
        // stage's own.
        stage->onUpdate = [this] {
            game.info1->update();
            game.info2->update();
        };
    }

    // The 16-bit values 1 to 5 become the sender's head, headICON, body, bag and leg. They all
    // differ, so that two swapped fields would show.
    static Packet worldChat(std::string_view line) {
        return Packet(Cmd::CHAT_THEGIOI_SERVER)
            .utf("Lan")
            .utf(line)
            .i32(77)
            .i16(1)
            .i16(2)
            .i16(3)
            .i16(4)
            .i16(5)
            .i8(0)
            .i8(1);
    }

    InfoMe& notices = *game.info1;
};

TEST_F(NoticeTest, EachStaysForItsLengthAndTheLastLeavesThroughTheTop) {
    std::string longText;
    // This letter takes two bytes in UTF-8, so the text has 100 letters but 200 bytes; a stay
    // measured in bytes would outlast the counts below.
    for (int i = 0; i < 100; ++i)
        longText += "ă";
    // The short line arrives twice in a row but is queued once.
    for (const std::string& line : {longText, std::string("ngắn"), std::string("ngắn")})
        receive(Packet(Cmd::SERVER_MESSAGE).utf(line));
    step(99);
    EXPECT_THAT(queued(notices), ElementsAre(longText, "ngắn"));
    // Step 100 ends the long notice, and the short one then gets 90 steps. After 89 of them it is
    // still queued but already above the top; one more removes it.
    step(1 + 89);
    EXPECT_THAT(queued(notices), ElementsAre("ngắn"));
    EXPECT_LT(notices.cmy, -30);
    step();
    EXPECT_THAT(queued(notices), IsEmpty());
}

TEST_F(NoticeTest, AnOverflowPutsTheNewHeadOnShow) {
    Info speech;
    for (int i = 0; i < 12; ++i) {
        step();
        notices.addInfo(std::to_string(i));
        speech.addInfo(std::to_string(i), Info::SPEECH);
    }
    EXPECT_EQ(queued(notices).size(), 7U);
    EXPECT_THAT(notices.info.says, ElementsAre("5"));
    EXPECT_EQ(notices.info.time, 0);
    EXPECT_THAT(speech.says, ElementsAre("1"));
}

TEST_F(NoticeTest, ABlankBubbleShiftsNothing) {
    for (const int kind : {Info::SPEECH, Info::PLACEHOLDER}) {
        Info bubble;
        bubble.addInfo("", kind);
        draw([&](mGraphics& g) {
            bubble.paint(g, 40, 50, 1);
            // The translation must be back at zero even when there was nothing to paint, or
            // whatever is painted next would be shifted.
            EXPECT_EQ(Point(g.getTranslateX(), g.getTranslateY()), Point());
        });
    }
}

TEST_F(NoticeTest, AShortageStopsTheCrystallisation) {
    bool& isRunning = ModFunc::GI().isAutoPhaLe;
    isRunning = true;
    notices.addInfo("Thành công");
    EXPECT_TRUE(isRunning);
    // A shortage is recognised in capitals too. It clears the flag, and a notice about the stop is
    // queued in place of this text.
    notices.addInfo("Bạn KHÔNG ĐỦ NGỌC");
    EXPECT_FALSE(isRunning);
    notices.addInfo("Thiếu vàng");
    EXPECT_THAT(queued(notices), ElementsAre("Thành công", "Thiếu ngọc, đã dừng Tự động Pha lê hóa", "Thiếu vàng"));
}

TEST_F(NoticeTest, WorldChatCountsDownWhileItsSwitchIsOn) {
    Panel::shared().isViewChatServer = false;
    // Received with the switch off, this line must not turn up later, when the switch is on.
    receive(worldChat("ẩn"));
    Panel::shared().isViewChatServer = true;
    receive(worldChat("một"));
    receive(worldChat("hai"));

    const Char& sender = *game.info2->info.info->charInfo;
    EXPECT_EQ(std::tie(sender.head, sender.headICON, sender.body, sender.bag, sender.leg), std::tuple(1, 2, 3, 4, 5));
    EXPECT_EQ(game.info2->playerID, 77);
    // Each line has 8 seconds on show: at 7.9 both are queued, at 8.1 the first is gone, and at
    // 16.1 the second is too.
    runFor(7900);
    EXPECT_THAT(queued(*game.info2), ElementsAre("một", "hai"));
    runFor(200);
    EXPECT_THAT(queued(*game.info2), ElementsAre("hai"));
    runFor(8000);
    EXPECT_THAT(queued(*game.info2), IsEmpty());
}

TEST_F(NoticeTest, EachServerTextReachesItsPlace) {
    receive(Packet(Cmd::SERVER_ALERT).utf("Bảo trì lúc 9 giờ"));
    receive(Packet(Cmd::NOT_MAP).i8(Cmd::UPDATE_PK).i8(5));
    // Opened so that the next packet has a dialog to close.
    canvas.startOKDlg("Xin chờ");
    receive(Packet(Cmd::NOT_MAP).i8(Cmd::NOT_USEACC).utf("Tài khoản bị khóa"));
    EXPECT_FALSE(canvas.currentDialog);
    EXPECT_EQ(Char::myCharz()->cPk, 5);
    EXPECT_THAT(queued(notices),
                ElementsAre("Bảo trì lúc 9 giờ", "Điểm hiếu chiến của bạn hiện tại là  5", "Tài khoản bị khóa"));

    receive(Packet(Cmd::CHAT_VIP).utf("Sự kiện bắt đầu"));
    EXPECT_EQ(Ticker::gI().lines().back(), "Sự kiện bắt đầu");
}

class ClanMessageTest : public WidgetTest {
protected:
    // The fields that these records share. The closing 5 is a time counted from 1,000,000,000,
    // hence the 1'000'000'005 expected below.
    static Packet record(int type, int id) {
        return Packet(Cmd::CLAN_MESSAGE).i8(type).i32(id).i32(99).utf("Lan").i8(0).i32(5);
    }
    static Packet chat(int id) { return record(ClanMessage::CHAT, id).utf("chào").i8(0); }
    // `up` decides where a record with a known id goes: to the front when true, and into its old
    // place when false.
    static Packet peas(int id, int received, bool up) {
        return record(ClanMessage::PEA_REQUEST, id).i8(received).i8(5).flag(up);
    }

    std::vector<int> ids() const {
        std::vector<int> found;
        for (const Ref<ClanMessage>& message : list)
            found.push_back(message->id);
        return found;
    }

    const MyVector<ClanMessage>& list = ClanMessage::shared().vMessage;
};

TEST_F(ClanMessageTest, RecordsAreReplacedRaisedAndPurged) {
    for (const Packet& packet : {peas(1, 0, true), peas(2, 0, true), chat(3), peas(1, 1, false)})
        receive(packet);
    EXPECT_THAT(ids(), ElementsAre(3, 2, 1));
    EXPECT_THAT(list.lastElement()->option, ElementsAre("Cho"));
    EXPECT_EQ(list.lastElement()->time, 1'000'000'005);

    receive(peas(1, 5, true));
    EXPECT_THAT(ids(), ElementsAre(1, 3, 2));
    EXPECT_THAT(list.firstElement()->option, IsEmpty());
    // Record 1 has its 5 of 5 peas by now, and it is purged when the next record arrives.
    receive(chat(4));
    EXPECT_THAT(ids(), ElementsAre(4, 3, 2));

    for (int id = 5; id <= 22; ++id)
        receive(chat(id));
    // Eighteen more records on top of 4, 3 and 2 would make 21; the list keeps 20, so record 2
    // drops off the end.
    EXPECT_EQ(list.size(), 20);
    EXPECT_EQ(list.lastElement()->id, 3);
}

TEST_F(ClanMessageTest, OnlyTheLeaderMayAnswerAJoinRequest) {
    Char::myCharz()->role = 1;
    receive(record(ClanMessage::JOIN_REQUEST, 1));
    EXPECT_THAT(list.firstElement()->option, IsEmpty());
    Char::myCharz()->role = 0;
    receive(record(ClanMessage::JOIN_REQUEST, 2));
    EXPECT_THAT(list.firstElement()->option, ElementsAre("Hủy", "Nhận"));
}

} // namespace
} // namespace kav
