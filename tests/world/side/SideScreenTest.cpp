/*
 * Drives the side screens of the client (transport, card album, ball game, top-up form and
 * captcha) through a simulated session. A test typically sets a balance, feeds in a server packet,
 * presses keys or advances the game by steps, and then checks the screen state and the requests
 * the server recorded. Payloads are written as hex bytes, with 16-bit values high byte first. The
 * screens are reached through their gI() accessors, while fixtures derived from Stage add packet
 * builders and small queries. Tests that set painting run the drawing code as well.
 */
#include "client/ui/InfoMe.h"
#include "client/world/WorldView.h"
#include "client/world/side/CrackBallScr.h"
#include "client/world/side/MobCapcha.h"
#include "client/world/side/MoneyCharge.h"
#include "client/world/side/RadarScr.h"
#include "client/world/side/TransportScr.h"
#include "world/effects/Stage.h"

#include <algorithm>

namespace kav {
namespace {

using engine::Key;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Trip = Stage;

TEST_F(Trip, TheSubmarineReportsOnceAndWaitsForTheMap) {
    // The step counts below are exact, so the canvas width they were taken at is pinned first.
    ASSERT_EQ(canvas().w, 512);
    me().luong = 5;
    receive(Cmd::TRANSPORT, "00 3C 01");
    EXPECT_FALSE(TransportScr::gI().center);
    // The boundary is checked from both sides: nothing is sent after 141 steps, and the request
    // goes out on step 142.
    step(141);
    EXPECT_THAT(server.received(Cmd::TRANSPORT), IsEmpty());
    step();
    EXPECT_THAT(server.received(Cmd::TRANSPORT), SizeIs(1));
    // A long wait after the report shows that it isn't repeated and that the screen stays until a
    // map arrives.
    step(300);
    EXPECT_THAT(server.received(Cmd::TRANSPORT), ElementsAre(request(Cmd::TRANSPORT)));
    EXPECT_TRUE(canvas().isCurrent<TransportScr>());

    enterMap();
    EXPECT_TRUE(canWalk());
}

TEST_F(Trip, AShipWithoutATimeStandsUntilItIsSpedUp) {
    me().luong = 1;
    receive(Cmd::TRANSPORT, "00 00 00");
    step(300);
    EXPECT_THAT(server.received(Cmd::TRANSPORT), IsEmpty());

    // Return only opens a question; F1 accepts it, and the ship then needs some steps before it
    // reports.
    press(Key::Return);
    ASSERT_TRUE(canvas().currentDialog);
    press(Key::F1);
    step(100);
    EXPECT_THAT(server.received(Cmd::TRANSPORT), SizeIs(1));
    // The balance is still 1 after the request, so the client doesn't subtract the price by
    // itself.
    EXPECT_EQ(me().luong, 1);
}

class Collection : public Stage {
protected:
    static RadarScr& album() { return RadarScr::gI(); }

    /// Cards with ids from 7, none obtained.
    void deal(int count) {
        // The count goes first as 16 bits, then one record per card; deal(3) yields the ids 7, 8
        // and 9.
        Packet packet = Packet(Cmd::RADA_CARD, RadarScr::SUBCMD_ALL).i16(count);
        for (int i = 0; i < count; ++i)
            packet.i16(7 + i).i16(0).i8(0).i8(0).i8(0).i8(0).i16(0).utf("Thẻ").utf("Lời").i8(0).i8(0).i8(0);
        receive(packet);
    }
};

TEST_F(Collection, KeysUseACardSwitchTheViewAndClose) {
    painting = true;
    deal(3);
    press(Key::Return);
    // Byte 01 is followed by the card id 00 09, so the focus starts on the third of the three
    // cards.
    EXPECT_THAT(server.received(Cmd::RADA_CARD), HasPayload("01 00 09"));

    press(Key::F1);
    EXPECT_EQ(album().maxpage, 1);
    // The switched view stays empty until the server confirms the use; pressing Return alone
    // doesn't put card 9 there.
    EXPECT_FALSE(album().cardAt(0));
    receive(Cmd::RADA_CARD, "01 00 09 01");
    EXPECT_EQ(album().cardAt(0), album().GetInfo(9));

    press(Key::F2);
    EXPECT_TRUE(canvas().isCurrent<GameScr>());
    EXPECT_THAT(server.received(Cmd::FINISH_LOADMAP), SizeIs(1));
}

TEST_F(Collection, OpensAndClosesBeforeAnyList) {
    painting = true;
    album().switchToMe();
    // Without a list there is no card to act on, so Return and the arrows must do nothing and F2
    // must still close the screen.
    for (const Key key : {Key::Return, Key::Down, Key::Right, Key::F2})
        press(key);
    EXPECT_TRUE(canvas().isCurrent<GameScr>());
    EXPECT_THAT(server.received(Cmd::RADA_CARD), IsEmpty());
}

TEST_F(Collection, TheFocusCrossesPagesAndStopsAtTheLastSlot) {
    deal(11);
    for (int i = 0; i < 20; ++i)
        press(Key::Right);
    // Five cards fill a page: ids 7 to 11, 12 to 16, then 17 alone on page 3. Twenty presses are
    // more than enough to reach the end, and the focus halts at slot 4 even though only slot 0
    // holds a card.
    EXPECT_EQ(album().page, 3);
    EXPECT_EQ(album().indexFocus, 4);
    EXPECT_EQ(album().cardAt(0)->id, 17);
    EXPECT_FALSE(album().cardAt(1));
}

class BallGame : public Stage {
protected:
    static CrackBallScr& game() { return CrackBallScr::gI(); }

    /// Seven balls for 10 gold each.
    void startRound() {
        receive(Packet(Cmd::LUCKY_ROUND, 0).list8(Table<int>(7), &Packet::i16).i8(0).i32(10).i16(821));
    }
    // Counts balls as soon as they are marked, whereas cost() rises only later, once they have
    // landed.
    static int chosen() {
        return static_cast<int>(std::count_if(game().listBall.begin(), game().listBall.end(),
                                              [](const auto& ball) { return ball.isChosen; }));
    }
    // Forgets earlier requests first, so only one sent during the following steps counts; call it
    // after the key presses that should lead to the request.
    bool awaitRequest() {
        server.clear();
        return stepUntil([&] { return !server.received(Cmd::LUCKY_ROUND).empty(); });
    }
};

TEST_F(BallGame, QuickChoicesCannotOverspendAndAMapEndsTheRound) {
    me().xu = 25;
    startRound();
    type("123");
    // With 25 xu and a price of 10, two balls cost 20 and a third would make 30, so it is refused
    // and a notice is queued.
    EXPECT_EQ(chosen(), 2);
    EXPECT_FALSE(screen().info1->info.infoWaitToShow.empty());

    enterMap();
    EXPECT_THAT(server.received(Cmd::FINISH_LOADMAP), SizeIs(2)) << "as after any grid from the server";
    EXPECT_FALSE(screen().isPaintOther || screen().isZerathXuatHien);
    EXPECT_TRUE(canWalk());
}

TEST_F(BallGame, ABallStillFallingAtTheCrackIsNotPaidFor) {
    me().xu = 100;
    startRound();
    type("12");
    // Waiting for a cost of 20 makes sure the first two balls have landed, so only the third is in
    // the air when F1 is pressed.
    ASSERT_TRUE(stepUntil([] { return game().cost() == 20; }));
    press('3');
    press(Key::F1);
    press(Key::F1);
    ASSERT_TRUE(awaitRequest());
    // The second byte is the number of balls paid for: 2, not 3.
    EXPECT_THAT(server.received(Cmd::LUCKY_ROUND), HasPayload("02 02"));

    painting = true;
    receive(Cmd::LUCKY_ROUND, "01 01 00 4F");
    step(40);
    press(Key::F1);
    EXPECT_THAT(server.received(Cmd::LUCKY_ROUND), HasPayload("00 00"));
    press(Key::F2);
    EXPECT_THAT(server.received(Cmd::FINISH_LOADMAP), IsEmpty());
    EXPECT_TRUE(canWalk());
}

TEST_F(BallGame, AutomaticPlayGoesFromRoundToRoundUntilItIsStopped) {
    me().xu = 1000;
    startRound();
    press('0');
    ASSERT_TRUE(awaitRequest());
    EXPECT_THAT(server.received(Cmd::LUCKY_ROUND), HasPayload("02 07"));
    // This result lists no prizes, and the next request must follow without a key press.
    receive(Cmd::LUCKY_ROUND, "01 00");
    ASSERT_TRUE(awaitRequest());
    // The same key that started automatic play stops it, so the new round has to remain untouched.
    press('0');
    startRound();
    EXPECT_FALSE(awaitRequest());
    EXPECT_EQ(chosen(), 0);
}

TEST_F(BallGame, OnAWideMapTheBallsAndTheirGroundAreInView) {
    startRound();
    for (const auto& ball : game().listBall)
        EXPECT_TRUE(worldView().contains(ball.at)) << ball.at;
    // Tiles are 24 pixels wide; the drawn columns must begin at or before the camera's left edge
    // and reach its right edge.
    EXPECT_LE(screen().gssx * 24, screen().cmx);
    EXPECT_GE(screen().gssxe * 24, screen().cmx + canvas().w);
}

using TopUp = Stage;

TEST_F(TopUp, BothFieldsAreNeeded) {
    painting = true;
    receive(Cmd::NOT_MAP, "10");
    type("12");
    press(Key::Return);
    ASSERT_TRUE(canvas().currentDialog);
    // The first Return was answered with a dialog because the second field is empty; this one
    // dismisses it and leaves the form open.
    press(Key::Return);
    ASSERT_TRUE(canvas().isCurrent<MoneyCharge>());

    press(Key::Tab);
    type("34");
    press(Key::Return);
    // Each text is preceded by a 16-bit length: 00 02 31 32 is "12", which survived the rejected
    // attempt, and 00 02 33 34 is "34".
    EXPECT_THAT(server.received(Cmd::NOT_MAP), ElementsAre(request(Cmd::NOT_MAP, "10 00 02 31 32 00 02 33 34")));
    EXPECT_TRUE(canvas().isCurrent<GameScr>());
}

class Captcha : public Stage {
protected:
    /// With a picture that cannot be decoded, and the keys "abc".
    void appear() { receive(Cmd::MOB_CAPCHA, "00 00 02 01 02 00 03 61 62 63"); }
};

TEST_F(Captcha, ItBurstsUnpaintedButAnEarlyBurstDoesNotCount) {
    // A burst with no captcha present must not be remembered, or the one that appears next would
    // vanish at once.
    receive(Cmd::MOB_CAPCHA, "02");
    appear();
    step(5);
    EXPECT_TRUE(screen().mobCapcha);
    receive(Cmd::MOB_CAPCHA, "02");
    EXPECT_FALSE(screen().mobCapcha);
    EXPECT_EQ(screen().right, screen().cmdFocus);
}

TEST_F(Captcha, CharactersAreSentAsTypedOrTappedAndShownInUpperCase) {
    painting = true;
    appear();
    type("x1qy");
    const Rect row = MobCapcha::gI().keyRow();
    // The right edge of the row still counts as its last key, "c".
    tap({row.right(), row.y + 10});
    EXPECT_EQ(MobCapcha::gI().keyInput, "X1QYC");
    EXPECT_THAT(server.received(Cmd::MOB_CAPCHA), SizeIs(5));
    // The request carries the lower-case code 63 although the field shows "C"; upper case affects
    // the display only.
    EXPECT_THAT(server.received(Cmd::MOB_CAPCHA), HasPayload("00 63"));
}

} // namespace
} // namespace kav
