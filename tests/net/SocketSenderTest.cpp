/*
 * Runs the sending and receiving of a connection over real sockets, with the test acting as the
 * server on the loopback address. Requests enter a shared outbox, and the transport's thread sends
 * them once the key has arrived. The tests check that this thread sleeps when idle, misses no
 * wake, keeps the order, and leaves unsent requests in the outbox when the transport is destroyed.
 * Connecting consumes the client's key request, so a test has to send the key before it expects
 * any other bytes.
 */
#include "client/net/Connection.h"
#include "net/Loopback.h"
#include "support/Hex.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <iterator>
#include <random>
#include <ranges>
#include <set>
#include <string>
#include <thread>

namespace kav {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Copies the payload into the message, so callers may pass a view of a local array.
Message request(int command, ByteView payload = {}) {
    Message message(command);
    for (const uint8_t byte : payload)
        message.writer().writeByte(byte);
    return message;
}

// Linux lists the threads of a process as folders named by thread id. The sorted set is what
// set_difference needs later.
std::set<std::string> threads() {
    std::set<std::string> found;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        found.insert(task.path().filename());
    return found;
}

/// How often these threads have gone to sleep and been woken since they started.
long wakesOf(const std::set<std::string>& threads) {
    long wakes = 0;
    for (const std::string& thread : threads) {
        // A thread that has ended has no such file; the stream then fails to open and adds
        // nothing.
        std::ifstream status("/proc/self/task/" + thread + "/status");
        for (std::string line; std::getline(status, line);) {
            // Matching the start of the line keeps out the nonvoluntary count, whose name contains
            // the same words.
            if (line.starts_with("voluntary_ctxt_switches:"))
                wakes += std::stol(line.substr(line.find(':') + 1));
        }
    }
    return wakes;
}

/// A TCP connection of the main session to a server that is the test itself, on the engine's real sockets.
class SocketSender : public testing::Test {
protected:
    SocketSender() {
        // A sanitizer may start a thread of its own with the first thread of the program.
        std::thread([] {}).join();
        // Whatever threads exist after connecting but not before belong to the transport, so the
        // first list has to be taken before the connect.
        const std::set<std::string> before = threads();
        transport =
            engine::net::makeSocketNetwork()->connect({.host = "127.0.0.1", .port = listener.port()}, connection);
        std::ranges::set_difference(threads(), before, std::inserter(transportThreads, transportThreads.end()));
        server = listener.acceptCaller();
        EXPECT_EQ(toHex(receive(3)), "E5 00 00");
    }
    ~SocketSender() override {
        // Destroying the transport ends its use of the line before the server's end is closed.
        transport = nullptr;
        ::close(server);
    }

    void send(ByteView bytes) const { ASSERT_EQ(::send(server, bytes.data(), bytes.size(), 0), std::ssize(bytes)); }
    /// A key of one zero byte, which leaves every byte as it is.
    void sendKey() const { send(hex("E5 00 02  01 00")); }

    /// Gives up after ten seconds, with what has come by then.
    Bytes receive(std::size_t count) const {
        // Waits for the full count, but a timeout or the end of the line cuts it short. An error
        // gives -1, which becomes an empty result.
        Bytes bytes(count);
        const auto got = recv(server, bytes.data(), bytes.size(), MSG_WAITALL);
        bytes.resize(std::max<ssize_t>(got, 0));
        return bytes;
    }

    bool hasSent(std::chrono::milliseconds patience) const {
        // A line that the client has closed also counts as readable.
        pollfd readable{.fd = server, .events = POLLIN};
        return poll(&readable, 1, static_cast<int>(patience.count())) == 1;
    }

    Loopback listener;
    // Members are destroyed in reverse order, so the transport goes before the connection it was
    // given, and that before the outbox.
    Outbox outbox;
    Connection connection{outbox, true};
    std::unique_ptr<engine::net::Transport> transport;
    std::set<std::string> transportThreads;
    int server = -1;
};

TEST_F(SocketSender, WhatWaitsForTheKeyGoesOutWhenItComesInOrder) {
    outbox.add(request(1, hex("AA")));
    outbox.add(request(2));
    outbox.add(request(3, hex("BB CC")));
    // The requests must be held back until the key is there.
    EXPECT_FALSE(hasSent(50ms));

    sendKey();
    EXPECT_EQ(toHex(receive(12)), "01 00 01 AA 02 00 00 03 00 02 BB CC");
}

TEST_F(SocketSender, AnIdleSenderSleepsUntilAMessageIsQueued) {
    sendKey();
    outbox.add(request(1));
    EXPECT_EQ(toHex(receive(3)), "01 00 00");

    ASSERT_THAT(transportThreads, testing::SizeIs(1));
    const long wakesBefore = wakesOf(transportThreads);
    std::this_thread::sleep_for(300ms);
    // A thread that woke up on a timer, say every 10 ms, would reach about 30 in this time.
    EXPECT_LE(wakesOf(transportThreads) - wakesBefore, 3);

    // A burst goes out whole and in order.
    Bytes expected;
    for (int i = 0; i < 100; ++i) {
        const uint8_t index = static_cast<uint8_t>(i);
        outbox.add(request(44, {&index, 1}));
        expected.insert(expected.end(), {44, 0, 1, index});
    }
    EXPECT_EQ(toHex(receive(expected.size())), toHex(expected));
}

TEST_F(SocketSender, WhatAnotherThreadQueuesWhileItSendsAllGoesOutInOrder) {
    sendKey();
    constexpr int COUNT = 3000;
    // Now and then a pause, so that the sender often finds the queue empty just before the next message comes.
    std::thread producer([this] {
        // The fixed seed gives the same sequence of pauses in each run.
        std::minstd_rand random(7);
        for (int i = 0; i < COUNT; ++i) {
            // Two bytes are needed for numbers up to 2999; 300, for example, becomes 01 2C.
            const uint8_t index[] = {static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)};
            outbox.add(request(44, index));
            if (random() % 3 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 150));
        }
    });
    Bytes expected;
    for (int i = 0; i < COUNT; ++i)
        expected.insert(expected.end(), {44, 0, 2, static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)});
    const Bytes sent = receive(expected.size());
    // Joining comes before the assertion, since leaving the test with the thread still joinable
    // would end the program. If the sender slept through a message, receive has come back short.
    producer.join();
    ASSERT_EQ(sent.size(), expected.size()) << "a wake was lost";
    EXPECT_TRUE(sent == expected);
}

TEST_F(SocketSender, ALineDroppedWhileAnotherThreadQueuesLeavesTheRestQueuedInOrder) {
    sendKey();
    outbox.add(request(1));
    EXPECT_EQ(toHex(receive(3)), "01 00 00");

    constexpr int COUNT = 3000;
    std::atomic<int> queued = 0;
    std::thread producer([this, &queued] {
        for (int i = 0; i < COUNT; ++i) {
            const uint8_t index[] = {static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)};
            outbox.add(request(44, index));
            // Counted after the add, so the main thread waits until at least 1000 messages have
            // really been queued.
            queued = i + 1;
            if (i % 4 == 0)
                std::this_thread::sleep_for(20us);
        }
    });
    while (queued < COUNT / 3)
        std::this_thread::yield();
    // The line is dropped while the producer is still adding. After the join nobody else touches
    // the outbox, so what is left can be examined.
    transport = nullptr;
    producer.join();

    // What went out is where the queue stood, but for the frame that was on its way.
    constexpr std::size_t FRAME = 5;
    // Asks for everything, but returns as soon as the closed line has been read to its end.
    const Bytes sent = receive(COUNT * FRAME);
    Bytes expected;
    for (int i = 0; i < COUNT; ++i)
        expected.insert(expected.end(), {44, 0, 2, static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)});
    ASSERT_TRUE(std::ranges::equal(sent, expected | std::views::take(sent.size())));
    const std::size_t whole = sent.size() / FRAME;
    ASSERT_LT(whole, COUNT);

    std::vector<int> left;
    while (const auto message = outbox.take()) {
        const ByteView payload = message->payload();
        left.push_back(payload[0] << 8 | payload[1]);
    }
    ASSERT_THAT(left, testing::Not(testing::IsEmpty()));
    const auto first = static_cast<std::size_t>(left.front());
    // If 5002 bytes came, frames 0 to 999 are whole and 1000 was cut, so the queue must start at
    // 1001. With exactly 5000 bytes it may start at 1000, or at 1001 if that frame was taken but
    // none of it went out.
    EXPECT_TRUE(first == whole + 1 || (first == whole && sent.size() % FRAME == 0)) << first << " after " << whole;
    // Together with the ascending order and the lack of duplicates, this count proves that no
    // number up to 2999 is missing.
    EXPECT_EQ(std::ssize(left), COUNT - left.front());
    EXPECT_TRUE(std::ranges::is_sorted(left) && std::ranges::adjacent_find(left) == left.end());
}

TEST_F(SocketSender, ABurstFromTheServerIsTakenAtMostTwoHundredFramesASecond) {
    // The first frame may be taken at once, so 41 frames have 40 pauses between them, 200 ms in
    // all.
    constexpr int FRAMES = 41;
    sendKey();
    Bytes burst;
    for (int i = 0; i < FRAMES; ++i)
        burst.insert(burst.end(), {44, 0, 0});
    // Taken before sending, so that the measured time cannot come out too short.
    const auto sentAt = Clock::now();
    send(burst);

    std::size_t taken = 0;
    // The ten-second limit turns a stuck connection into a failed count instead of an endless
    // loop.
    while (taken < FRAMES && Clock::now() < sentAt + 10s) {
        taken += connection.takeNews().messages.size();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(taken, FRAMES);
    // A pause of 5 ms after each frame.
    EXPECT_GE(Clock::now() - sentAt, 200ms);
}

TEST_F(SocketSender, WhatIsQueuedAfterTheLineHasGoneStaysForTheNext) {
    sendKey();
    outbox.add(request(1));
    // Confirms that the first request has left the outbox, so the one taken at the end can only be
    // the second.
    EXPECT_EQ(toHex(receive(3)), "01 00 00");

    transport = nullptr;
    outbox.add(request(2));
    EXPECT_EQ(outbox.take().value().command, 2);
}

} // namespace
} // namespace kav
