/*
 * Drives the main and the secondary session against fake servers on a clock that the tests move by
 * hand. Connecting leads to a key exchange, which releases waiting requests and may name a second
 * server for downloads. Messages and events gather until listen() gives both sessions a turn, so
 * its result shows their order, and it starts afresh after each call. The clock matters because
 * attempts made too soon are ignored and because an early end is reported differently from a late
 * one.
 */
#include "client/net/Service.h"
#include "net/NetTest.h"

namespace kav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Names 10.0.0.2:7000 as the secondary server.
constexpr std::string_view KEY_WITH_SECOND = "01 55  00 08 31 30 2E 30 2E 30 2E 32  00 00 1B 58  01";

class Sessions : public ClientTest, protected SessionListener {
protected:
    Session& session = Session_ME::gI();
    Session& second = Session_ME2::gI();
    Service& service = Service::gI();
    FakeServer& server = network().server();
    FakeServer& secondServer = network().secondServer();

    void connect(const std::string& host = "host", int port = 14445) {
        // An attempt sooner than 50 ms after the last one would be ignored.
        clock.advanceMillis(50);
        session.connect(host, port);
    }
    void open() {
        connect();
        ASSERT_THAT(listen(), testing::Contains("open"));
    }
};

TEST_F(Sessions, RequestsWaitForTheKeyAndThenRunThroughIt) {
    server.keyReply = hex("02 10 30");
    service.chat("é");
    // Closing before a connection exists must not lose the request already queued.
    session.close();
    service.openUIZone();
    open();
    // E5 00 00 asks for the key in plain bytes. The second key byte is combined with the first, 30
    // xor 10 = 20, so the key is 10 20. Then 3C 20 14 decodes to command 44 with length 4,
    // followed by the two-byte text length and C3 A9 for "é". The key position runs on across
    // messages: after seven bytes the next command starts with 20, and 3D xor 20 is 29.
    EXPECT_EQ(toHex(server.wire()), "E5 00 00 3C 20 14 20 12 E3 B9 3D 10 20");
}

TEST_F(Sessions, AnUnusableKeyLeavesTheSessionOpenAndSilent) {
    service.openUIZone();
    // The replies announce an empty key, a negative length, and three bytes where two follow. The
    // request queued above has to stay unsent through all of them.
    for (const char* reply : {"00", "FF 01", "03 01 02"}) {
        server.keyReply = hex(reply);
        open();
        EXPECT_TRUE(session.isConnected());
        EXPECT_THAT(server.requests(), IsEmpty()) << reply;
        session.close();
    }
}

TEST_F(Sessions, AnOversizedRequestIsDroppedAndTheNextOneDecodes) {
    open();
    // Three texts of 23,500 bytes make more than the 65,535 that a two-byte length can hold.
    // Dropping the request must not move the key position, or the next one would decode to
    // nonsense.
    service.sendClientInput(Table<std::string>(3, std::string(23'500, 'x')));
    service.pickItem(7);
    EXPECT_THAT(server.requests(), ElementsAre(request(-20, "00 07")));
    EXPECT_TRUE(logged("-125"));
}

TEST_F(Sessions, TheAddressChoosesTheTransport) {
    // An empty address means plain TCP. Port 443 is left out of the wss address, and a host that
    // brings its own scheme, in capitals too, is used as it stands whatever the port.
    const std::tuple<const char*, int, const char*> cases[] = {{"h", 14445, ""},
                                                               {"h", 443, "wss://h/ws"},
                                                               {"h", 2053, "wss://h:2053/ws"},
                                                               {"h", 8081, "ws://h:8081"},
                                                               {"WSS://h/x", 14445, "WSS://h/x"}};
    for (const auto& [host, port, url] : cases) {
        session.close();
        connect(host, port);
        EXPECT_EQ(server.attempts().back().url, url);
    }
}

TEST_F(Sessions, AttemptsAreFiftyMillisecondsApartAndOneAtATime) {
    server.answer = FakeServer::Answer::Refuse;
    connect();
    EXPECT_THAT(listen(), ElementsAre("failed"));
    // Calls the session directly, since the helper would add 50 ms by itself. At 49 ms the attempt
    // is ignored.
    clock.advanceMillis(49);
    session.connect("host", 14445);
    EXPECT_THAT(server.attempts(), SizeIs(1));

    server.answer = FakeServer::Answer::Ignore;
    // The second call comes 50 ms later but finds the first attempt still unanswered, so the total
    // is two and not three.
    connect();
    connect();
    EXPECT_THAT(server.attempts(), SizeIs(2));
}

TEST_F(Sessions, AnEarlyEndIsAFailureAndTheLastWordsComeFirst) {
    // The limit is inclusive: an end at 500 ms is still a failure, one at 501 ms is a loss. The
    // message sent just before the hang-up is handed over first in both cases.
    for (const auto& [millis, event] : {std::pair{500, "failed"}, {501, "lost"}}) {
        open();
        clock.advanceMillis(millis);
        server.send(Cmd::DIALOG_MESSAGE);
        server.hangUp();
        EXPECT_THAT(listen(), ElementsAre("-26", event));
        EXPECT_FALSE(session.isConnected());
    }
}

TEST_F(Sessions, AnOversizedFrameEndsTheConnection) {
    // A single zero byte as key leaves all bytes as they are. Just a frame header is sent, so the
    // connection has to end on the announced length without waiting for a body.
    server.keyReply = hex("01 00");
    open();
    server.sendRaw(hex("A9 81 80 D0"));
    EXPECT_THAT(listen(), ElementsAre("failed"));
}

TEST_F(Sessions, ClosingDropsWhatIsStaleButNeverALoss) {
    // With reading stopped, the message stays queued through the update. Closing then drops it,
    // along with the "open" that nobody has heard yet.
    Controller::gI().isStopReadMessage = true;
    connect();
    server.send(Cmd::MAP_INFO);
    session.update();
    session.close();
    Controller::gI().isStopReadMessage = false;
    EXPECT_THAT(listen(), IsEmpty());

    // Closing an attempt that was never answered is reported as a failure.
    server.answer = FakeServer::Answer::Ignore;
    connect();
    session.close();
    EXPECT_THAT(listen(), ElementsAre("failed"));

    // When a new attempt follows before anybody listens, the failure of the abandoned one is
    // dropped.
    connect();
    session.close();
    server.answer = FakeServer::Answer::Accept;
    connect();
    EXPECT_THAT(listen(), ElementsAre("open"));

    // A real loss survives the next connection and is reported beside its "open".
    clock.advanceMillis(1000);
    server.hangUp();
    session.update();
    connect();
    EXPECT_THAT(listen(), ElementsAre("open", "lost"));
}

TEST_F(Sessions, AFrameTakesTwentyFiveResourceMessages) {
    open();
    for (int i = 0; i < 30; ++i)
        server.send(Cmd::GET_IMAGE_SOURCE);
    server.send(Cmd::CHAT_MAP);
    // The 25 are counted per frame, not per call, so a second turn in the same frame brings
    // nothing. The chat message waits behind the remaining five, which keeps the order of arrival.
    EXPECT_THAT(listen(), SizeIs(25));
    EXPECT_THAT(listen(), IsEmpty());
    step();
    EXPECT_THAT(listen(), ElementsAre("-74", "-74", "-74", "-74", "-74", "44"));
}

TEST_F(Sessions, DownloadsUseTheSecondSessionOnceItIsOpen) {
    server.keyReply = hex(KEY_WITH_SECOND);
    secondServer.answer = FakeServer::Answer::Ignore;
    Controller::gI().isStopReadMessage = true;
    open();
    // The key reply alone starts the second connection, even while isStopReadMessage is set.
    ASSERT_THAT(secondServer.attempts(), SizeIs(1));
    EXPECT_EQ(second.host + ":" + std::to_string(second.port), "10.0.0.2:7000");
    service.updateMap();

    secondServer.answer = FakeServer::Answer::Accept;
    EXPECT_THAT(listen(), ElementsAre("open2"));
    service.getResource(2);
    service.requestIcon(5);
    service.getEffData(1);
    // With both sessions open, the resource and icon requests take the second one, while the map
    // and effect requests stay on the main one.
    EXPECT_THAT(server.commands(), ElementsAre(-28, -66));
    EXPECT_THAT(secondServer.commands(), ElementsAre(-74, -67));
    EXPECT_FALSE(service.reciveFromMainSession);

    // This key names no second server, so reconnecting leaves the second session closed and
    // downloads return to the main one.
    server.keyReply = hex("01 55");
    session.close();
    connect("another");
    EXPECT_THAT(listen(), ElementsAre("open"));
    EXPECT_FALSE(secondServer.isOpen());
    service.getResource(2);
    EXPECT_TRUE(service.reciveFromMainSession);
}

TEST_F(Sessions, NoSecondSessionOpensWithoutASoundAddressOrOverAWebSocket) {
    // In turn: an empty host, port 65,536 which is one too high, a last byte of 00, a port cut off
    // after two bytes, and a good address received over a WebSocket. The main session must open
    // regardless.
    const std::pair<std::string_view, int> cases[] = {{"01 55  00 00  00 00 1B 58  01", 14445},
                                                      {"01 55  00 01 68  00 01 00 00  01", 14445},
                                                      {"01 55  00 01 68  00 00 1B 58  00", 14445},
                                                      {"01 55  00 01 68  00 00", 14445},
                                                      {KEY_WITH_SECOND, 8081}};
    for (const auto& [reply, port] : cases) {
        server.keyReply = hex(reply);
        session.close();
        connect("host", port);
        EXPECT_THAT(listen(), ElementsAre("open")) << reply;
    }
    EXPECT_THAT(secondServer.attempts(), IsEmpty());
}

} // namespace
} // namespace kav
