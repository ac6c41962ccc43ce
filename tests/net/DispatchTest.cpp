#include "client/frame/GameCanvas.h"
#include "client/login/LoginScr.h"
#include "client/net/Service.h"
#include "client/platform/Rms.h"
#include "client/platform/SoundMn.h"
#include "client/platform/Text.h"
#include "client/world/character/Char.h"
#include "net/NetTest.h"

#include <set>

namespace kav {
namespace {

using Dispatch = ConnectedTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(MessageHandlers, NoCommandHasTwo) {
    const Controller controller;
    std::set<std::string> seen;
    for (const std::string& command : controller.registrations())
        EXPECT_TRUE(seen.insert(command).second) << command;
}

TEST_F(Dispatch, AnOpenConnectionGetsTheClientInformationAlone) {
    const std::string platform = toHex(text::toBytes("Pc platform xxx|4.8.4"));
    EXPECT_THAT(server().requests(),
                ElementsAre(request(-29, "02 04 02 00  00 00 02 00  00 00 01 2C  01 01  00 15" + platform)));

    Rms::saveRMSInt("clienttype", 7);
    Service::gI().setClientType();
    EXPECT_EQ(server().requests().back().payload.at(1), 7);
}

TEST_F(Dispatch, ABadMessageEndsOnlyItself) {
    server().clear();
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
    answerTo(Cmd::OPTION_HAT, "00 01 02");
    EXPECT_EQ(Char::myCharz()->idHat, 258);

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
        EXPECT_THAT(second.requests(), IsEmpty());
        EXPECT_EQ(server().requests().back(), request(-120));

        second.hangUp();
        step(3);
        EXPECT_EQ(GameCanvas::gI().isCurrent<LoginScr>(), hasUsedMain);
        skipTime(100);
    }
}

TEST_F(Dispatch, OneTabsLossLeavesTheOthersConnected) {
    showTab(1);
    connect();
    network().server(0).hangUp();
    step(2);
    EXPECT_TRUE(Session_ME::gI().isConnected());
    EXPECT_FALSE(GameCanvas::gI().currentDialog);
    enter(0);
    EXPECT_FALSE(Session_ME::gI().isConnected());
}

} // namespace
} // namespace kav
