/*
 * Drives the client's sessions over real loopback sockets and checks the events they report, such
 * as "open", "failed" or a command number. A test picks a client with enter, dials with connect
 * and collects what that client heard with await. Where startSandbox has been called, await also
 * gives the sandbox its turns, so the answers come while a test waits. The other tests use a bare
 * Loopback and play the far end by hand.
 */
#include "client/net/Service.h"
#include "net/Localhost.h"
#include "net/Loopback.h"
#include "net/NetTest.h"
#include "sandbox/Server.h"
#include "sandbox/net/Listeners.h"

#include <filesystem>
#include <thread>

namespace kav {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

std::string webSocketAt(int port) {
    return "ws://127.0.0.1:" + std::to_string(port);
}

class SocketSessions : public ClientTest, protected SessionListener {
protected:
    SocketSessions() : ClientTest({.realNetwork = true}) {}

    void connect(const std::string& host, int port = 0) {
        clock.advanceMillis(50);
        Session_ME::gI().connect(host, port);
    }

    /// Lets real time pass until the current client's sessions have reported so many things.
    std::vector<std::string> await(std::size_t count, std::chrono::milliseconds limit = 10s) {
        std::vector<std::string> heard;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The count ends the wait but does not cut the result: a round that brings more is kept
        // whole, so an exact match also catches surplus events. Waiting for one event with a short
        // limit is how the tests check for silence.
        while (heard.size() < count && std::chrono::steady_clock::now() < deadline) {
            if (listeners)
                listeners->runFor(2ms);
            else
                std::this_thread::sleep_for(2ms);
            std::ranges::move(listen(), std::back_inserter(heard));
        }
        return heard;
    }

    sandbox::Ports startSandbox(std::optional<int> secondPort = {}) {
        server.emplace(std::filesystem::path(engine::resourceFolderBesideProgram()).parent_path() / "sandbox-art");
        return listeners.emplace(*server, sandbox::Ports{0, 0, secondPort}).ports();
    }

    // Declared before the listeners, which are made from it, so that it is destroyed after them.
    std::optional<sandbox::Server> server;
    std::optional<sandbox::Listeners> listeners;
};

TEST_F(SocketSessions, ThreeTabsDownloadAtOnceOverEveryKindOfLine) {
    if (!localhostResolves())
        GTEST_SKIP() << NO_LOCALHOST;
    const sandbox::Ports ports = startSandbox(0);
    // The third host is a whole URL that carries its own port.
    const std::string hosts[] = {"127.0.0.1", "localhost", webSocketAt(ports.webSocket)};
    for (int tab = 0; tab < 3; ++tab) {
        enter(tab);
        connect(hosts[tab], ports.tcp);
    }
    for (int tab = 0; tab < 2; ++tab) {
        enter(tab);
        EXPECT_THAT(await(2), testing::UnorderedElementsAre("open", "open2"));
    }
    enter(2);
    EXPECT_THAT(await(1), ElementsAre("open"));

    // All three tabs ask before any answer is awaited, so the downloads overlap. Each tab must
    // still hear its own two answers, in the order of its requests.
    for (int tab = 0; tab < 3; ++tab) {
        enter(tab);
        Service::gI().updateData();
        Service::gI().updateMap();
    }
    for (int tab = 0; tab < 3; ++tab) {
        enter(tab);
        EXPECT_THAT(await(2), ElementsAre("-87", "-28")) << tab;
    }
}

TEST_F(SocketSessions, AnAbandonedAttemptDoesNotDisturbTheNext) {
    const sandbox::Ports ports = startSandbox();
    // Nobody accepts this caller or answers its upgrade, so the attempt stays pending until close.
    const Loopback silent;
    connect(webSocketAt(silent.port()));
    EXPECT_THAT(await(1, 60ms), IsEmpty());
    Session_ME::gI().close();

    connect("127.0.0.1", ports.tcp);
    EXPECT_THAT(await(1), ElementsAre("open"));
    EXPECT_THAT(await(1, 100ms), IsEmpty());
    EXPECT_TRUE(Session_ME::gI().isConnected());
}

TEST_F(SocketSessions, AQuickHangUpIsAFailureAndALateOneALoss) {
    Loopback listener;
    for (const auto& [delay, event] : {std::pair{0ms, "failed"}, {600ms, "lost"}}) {
        connect("127.0.0.1", listener.port());
        const int caller = listener.acceptCaller();
        Bytes greeting(3);
        EXPECT_EQ(recv(caller, greeting.data(), greeting.size(), MSG_WAITALL), 3);
        EXPECT_EQ(toHex(greeting), "E5 00 00");

        std::this_thread::sleep_for(delay);
        // Two whole messages and a torn one: 2C is 44, E6 is -26 as a signed byte, and the last
        // announces nine bytes but brings one. It is not reported, which leaves four events with
        // the opening and the end.
        const Bytes lastWords = hex("2C 00 00  E6 00 00  2C 00 09 01");
        EXPECT_EQ(send(caller, lastWords.data(), lastWords.size(), 0), std::ssize(lastWords));
        ::close(caller);
        EXPECT_THAT(await(4), testing::UnorderedElementsAre("open", "44", "-26", event));
    }
}

TEST_F(SocketSessions, AnAddressThatLeadsNowhereFailsTheAttempt) {
    // The listener is a temporary and is gone after this statement, so nobody answers at its port.
    const int closedPort = Loopback().port();
    const std::pair<std::string, int> cases[] = {
        {"127.0.0.1", closedPort}, {webSocketAt(closedPort), 0}, {"127.0.0.1", 70'000}, {"", 14445}, {"ws://a b", 0}};
    for (const auto& [host, port] : cases) {
        connect(host, port);
        EXPECT_THAT(await(1), ElementsAre("failed")) << host;
    }
}

TEST_F(SocketSessions, TheSandboxShowsABrowserAPage) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(startSandbox().webSocket)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int browser = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(browser, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    constexpr std::string_view GET = "GET /coda/?username=a HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    send(browser, GET.data(), GET.size(), 0);

    char page[256] = {};
    // Nothing to read yet gives -1, and each such turn lets the sandbox work for 10 ms, about ten
    // seconds in all.
    for (int turn = 0; turn < 1000 && recv(browser, page, sizeof page - 1, MSG_DONTWAIT) < 0; ++turn)
        listeners->runFor(10ms);
    ::close(browser);
    EXPECT_THAT(page, testing::StartsWith("HTTP/1.1 200 OK"));
}

} // namespace
} // namespace kav
