/*
 * Checks how messages from the server find their handlers, and what the client sends back or
 * changes in response. The first two tests compare the controller's registrations with a written
 * list and need no connection. The others run on a connected client, where they cover malformed
 * input, the second session beside the main one, and several tabs with a connection each.
 */
#include "client/frame/GameCanvas.h"
#include "client/login/LoginScr.h"
#include "client/net/Service.h"
#include "client/platform/Rms.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/world/character/Char.h"
#include "net/NetTest.h"

#include <iterator>
#include <set>
#include <sstream>

namespace kav {
namespace {

using Dispatch = ConnectedTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(MessageHandlers, NoCommandHasTwo) {
    const Controller controller;
    std::set<std::string> seen;
    // insert reports false for a key already present, so a command registered twice fails here and
    // is named in the message.
    for (const std::string& command : controller.registrations())
        EXPECT_TRUE(seen.insert(command).second) << command;
}

// Every server message that the client reads, written as a registration reads: "44", "-28/4". Three are left out on
// purpose: 90, -28/9 and -28/12 are known and ignored.
constexpr std::string_view HANDLED_MESSAGES = R"(
    -128 -127 -126 -125 -124 -123 -122 -121 -120 -119 -117 -116 -115 -113 -112 -111 -110 -109 -107 -106 -105 -103
    -102 -101 -100 -99 -98 -97 -96 -95 -94 -93 -92 -91 -90 -89 -88 -87 -86 -85 -84 -83 -82 -81 -80 -79 -77 -76 -75
    -74 -73 -70 -69 -68 -67 -66 -65 -64 -63 -62 -61 -60 -59 -57 -53 -52 -51 -50 -47 -46 -45 -44 -43 -42 -41 -37 -36
    -35 -34 -32 -31 -26 -25 -24 -23 -22 -21 -20 -19 -18 -17 -16 -14 -13 -12 -11 -10 -9 -8 -7 -6 -5 -4 -3 -2 -1
    0 1 2 3 6 7 11 18 19 20 24 27 29 31 32 33 38 39 40 41 42 43 44 45 46 47 48 50 51 52 54 56 57 58 62 63 64 65 66 68
    69 74 81 82 83 84 85 86 87 88 92 93 94 95 96 97 98 100 101 102 112 113 114 121 122 123 124 125 127
    -28/4 -28/6 -28/7 -28/8 -28/10 -28/16 -28/17 -28/18 -28/20 -28/35 -28/36
    -29/2
    -30/0 -30/1 -30/2 -30/4 -30/5 -30/6 -30/7 -30/8 -30/9 -30/10 -30/11 -30/12 -30/13 -30/14 -30/15 -30/19 -30/21
    -30/23 -30/35 -30/61 -30/62 -30/63)";

TEST(MessageHandlers, EveryServerMessageReachesAHandler) {
    std::istringstream list{std::string(HANDLED_MESSAGES)};
    // The stream iterator splits on white space, so the line breaks and indents of the list don't
    // matter, and the empty braces stand for the end of the stream. The unordered comparison then
    // fails both for a listed message without a handler and for a handler missing from the list.
    const std::vector<std::string> expected{std::istream_iterator<std::string>(list), {}};
    EXPECT_THAT(Controller().registrations(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(Dispatch, AnOpenConnectionGetsTheClientInformationAlone) {
    const std::string platform = toHex(text::toBytes("Pc platform xxx|4.8.4"));
    // The 00 15 before the text is its length in bytes, 21. The second byte, 04 here, is the
    // client type, which the stored record replaces with 7 further down.
    EXPECT_THAT(server().requests(),
                ElementsAre(request(-29, "02 04 02 00  00 00 02 00  00 00 01 2C  01 01  00 15" + platform)));

    Rms::saveRMSInt("clienttype", 7);
    Service::gI().setClientType();
    EXPECT_EQ(server().requests().back().payload.at(1), 7);
}

TEST_F(Dispatch, ABadMessageEndsOnlyItself) {
    server().clear();
    // Three bad messages and then a good one. The first ends before its two-byte value does, which
    // counts as the single failure; the unknown subcommand 7E, or 126, and the unregistered -48
    // are just logged. The reply -121 to the last message shows that reading went on.
    server().send(Cmd::OPTION_HAT, "00 01");
    server().send(Cmd::SUB_COMMAND, "7E");
    server().send(-48, "01 02 03");
    server().send(Cmd::CHECK_MAP);
    step();
    EXPECT_THAT(takeFailures(), SizeIs(1));
    EXPECT_THAT(server().requests(), ElementsAre(request(-121)));
    EXPECT_TRUE(logged("<<<Read cmd= -48"));
    EXPECT_TRUE(logged("byte: 126"));
}

TEST_F(Dispatch, OptionsReachTheirOwners) {
    // The first byte picks the case. Here 00 is followed by a two-byte number, high byte first: 01
    // 02 is 258.
    answerTo(Cmd::OPTION_HAT, "00 01 02");
    EXPECT_EQ(Char::myCharz()->idHat, 258);

    // Case 02 carries a four-byte id of 9, then 1E for 30 seconds, then picture number 5. The
    // picture isn't held yet, so the client asks for it by name, with the name's length of 8 in
    // front.
    EXPECT_THAT(answerTo(Cmd::OPTION_HAT, "02 00 00 00 09 1E 00 05"),
                ElementsAre(request(66, "00 08" + toHex(text::toBytes("banner_5")))));
    EXPECT_EQ(GameCanvas::gI().danhHieu.at(9).seconds, 30);

    answerTo(Cmd::DEL_ACC, "FF");
    EXPECT_TRUE(SoundMn::gI().IsDelAcc);

    answerTo(Cmd::OPTION_HAT, "04 00 02 68 69");
    EXPECT_THAT(GameCanvas::gI().messageServer, ElementsAre("hi"));
}

TEST_F(Dispatch, TheSecondSessionMattersUntilADownloadHasUsedTheMainOne) {
    FakeServer& second = network().secondServer();
    for (const bool hasUsedMain : {false, true}) {
        Session_ME::gI().close();
        second.clear();
        // Set after the close and before connect, so that the next handshake is answered with it.
        server().keyReply = hex("01 55  00 01 68  00 00 1B 58  01");
        Service::gI().reciveFromMainSession = hasUsedMain;
        GameCanvas::gI().endDlg();
        GameCanvas::gI().loginForm()->switchToMe();
        GameCanvas::gI().connect();
        runFor(600);
        EXPECT_THAT(second.received(Cmd::NOT_LOGIN, Cmd::CLIENT_INFO), SizeIs(1));

        second.clear();
        second.send(Cmd::CHECK_CONTROLLER);
        step();
        // The question came in over the second session, but its answer leaves over the main one.
        EXPECT_THAT(second.requests(), IsEmpty());
        EXPECT_EQ(server().requests().back(), request(-120));

        second.hangUp();
        step(3);
        // Losing the second session takes the player off the login form as long as the main one
        // hasn't been used for a download; once it has, the loss changes nothing on screen.
        EXPECT_EQ(GameCanvas::gI().isCurrent<LoginScr>(), hasUsedMain);
        skipTime(100);
    }
}

TEST_F(Dispatch, OneTabsLossLeavesTheOthersConnected) {
    showTab(1);
    connect();
    // Tab 0 loses its server while tab 1 is shown. Session_ME::gI() gives the session of the tab
    // that has been entered, so the same call reads true here and false after enter(0).
    network().server(0).hangUp();
    step(2);
    EXPECT_TRUE(Session_ME::gI().isConnected());
    EXPECT_FALSE(GameCanvas::gI().currentDialog);
    enter(0);
    EXPECT_FALSE(Session_ME::gI().isConnected());
}

} // namespace
} // namespace kav
