#pragma once

#include "client/platform/Types.h"
#include "engine/net/Network.h"

#include <array>
#include <deque>
#include <functional>
#include <iosfwd>
#include <string_view>
#include <vector>

namespace kav {

/// A message from the client, as the server sees it.
struct Request {
    int8_t command = 0;
    Bytes payload;

    bool operator==(const Request&) const = default;
};
using Requests = std::vector<Request>;

std::ostream& operator<<(std::ostream& out, const Request& request);

/// The server's end of one session, in memory. It speaks real frames with a real key, but has no thread and no socket:
/// it takes its turn whenever the session is drained, so what it sends is handled on the client's next frame.
class FakeServer {
public:
    enum class Answer { Accept, Refuse, Ignore };

    /// What becomes of a connection attempt. One that is ignored stays pending until this changes.
    Answer answer = Answer::Accept;
    /// The payload that answers the key request; when it is empty, nothing does. By default a key of three bytes, and
    /// no secondary session.
    Bytes keyReply{3, 0x5A, 0x13, 0xC4, 0, 0, 0, 0, 0, 0, 0};

    /// A connection has been accepted.
    std::function<void()> onOpen;
    /// Gets each request but the key request, and may answer with `send`.
    std::function<void(const Request&)> onRequest;
    /// An accepted connection has ended, also by the end of its client.
    std::function<void()> onClose;

    /// Waits for a connection, if there is none yet.
    void send(int command, ByteView payload = {});
    void send(int command, std::string_view hexPayload);
    /// Bytes that are neither framed nor keyed.
    void sendRaw(ByteView bytes);
    /// Ends the connection behind what has been sent. Within 500 ms of the opening, the client calls that a failure.
    void hangUp();

    bool isOpen() const { return isOpen_; }
    /// Every connection attempt so far.
    const std::vector<engine::net::Target>& attempts() const { return attempts_; }

    // What the client has sent since `clear`, oldest first, key requests aside. No frame need pass before these see it.
    const Requests& requests();
    Requests received(int command);
    /// Those of a grouping command; each payload still begins with the sub-command.
    Requests received(int command, int subCommand);
    std::vector<int> commands();
    /// The same as it travelled, key requests included.
    const Bytes& wire();
    void clear();

private:
    friend class FakeNetwork;
    class Line;

    struct Outgoing {
        Bytes bytes;
        bool isRaw = false;
    };
    struct KeyStream {
        Bytes key;
        std::size_t position = 0;

        void apply(Bytes& bytes);
    };

    std::unique_ptr<engine::net::Transport> attach(const engine::net::Target& target, engine::net::Protocol& client);
    void detach();
    void takeTurn(std::chrono::milliseconds now);
    void accept();
    void takeRequests();
    void take(Bytes frame);
    void answerKeyRequest();
    void deliverQueued();
    void deliver(Outgoing outgoing);
    void end(std::string error);
    Bytes frame(int command, ByteView payload) const;

    bool isSecondary_ = false;
    engine::net::Protocol* client_ = nullptr;
    bool isOpen_ = false;
    bool isHangingUp_ = false;
    bool isTakingRequests_ = false;
    std::chrono::milliseconds now_{};
    std::chrono::milliseconds openedAt_{};
    KeyStream fromClient_;
    KeyStream toClient_;
    std::deque<Outgoing> queued_;
    std::vector<engine::net::Target> attempts_;
    Requests requests_;
    Bytes wire_;
};

/// Stands in for the engine's network: whatever address a session dials, it reaches the FakeServer of its tab.
class FakeNetwork final : public engine::net::Network {
public:
    FakeNetwork();

    FakeServer& server(int tabIndex = 0) { return servers_.at(2 * tabIndex); }
    FakeServer& secondServer(int tabIndex = 0) { return servers_.at(2 * tabIndex + 1); }

    std::unique_ptr<engine::net::Transport> connect(const engine::net::Target& target,
                                                    engine::net::Protocol& protocol) override;

private:
    std::array<FakeServer, 6> servers_;
};

} // namespace kav
