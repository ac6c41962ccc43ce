#pragma once

#include "client/net/Frames.h"
#include "engine/net/Network.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kav {

/// A session's send queue, filled on the main thread and emptied by whichever connection has a key.
class Outbox {
public:
    /// Wakes the last connection that asked to be woken.
    void add(Message message);
    std::optional<Message> take();
    void clear();
    void wakeOnAdd(engine::net::Wake wake);

private:
    std::mutex mutex_;
    std::deque<Message> sendingMessage;
    engine::net::Wake wake_;
};

/// One connection's key and frames. The transport's thread drives it and touches no game state; the main thread learns
/// what has happened from `takeNews`.
class Connection final : public engine::net::Protocol {
public:
    enum class State { Connecting, Open, Ended };

    /// What the key reply says about the secondary session.
    struct SecondServer {
        std::string address;
        int port = 0;
        bool isWanted = false;
    };
    struct End {
        /// The connection had been up for a while; otherwise it counts as one that failed.
        bool isLoss = false;
        engine::net::EndCause cause = engine::net::EndCause::Other;
        std::string error;
    };
    struct News {
        bool opened = false;
        std::optional<SecondServer> secondServer;
        std::vector<Message> messages;
        std::optional<End> end;
    };

    Connection(Outbox& outbox, bool isMainSession) : outbox_(outbox), reader_(isMainSession) {}

    State state() const { return state_; }
    News takeNews();

    Bytes greeting() override;
    void opened(engine::net::Wake wake) override;
    std::optional<Bytes> nextOutgoing() override;
    void received(ByteView bytes) override { reader_.append(bytes); }
    Cut cutFrame() override;
    void ended(std::chrono::milliseconds openFor, engine::net::EndCause cause, std::string error) override;

private:
    void getKey(myReader& reply);

    Outbox& outbox_;
    FrameReader reader_;
    FrameWriter writer_;
    /// Messages queued before the key wait for it.
    engine::net::Wake wakeOnKey_;

    std::atomic<State> state_ = State::Connecting;
    std::mutex newsMutex_;
    News news_;
};

} // namespace kav
