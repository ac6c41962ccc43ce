#pragma once

#include "client/net/ISession.h"

#include <deque>
#include <memory>
#include <string>

namespace engine::net {
class Transport;
}

namespace kav {

class Connection;
class Outbox;

/// One line to a server, which outlives its connections. Every function here belongs to the main thread.
class Session : public ISession {
public:
    ~Session() override;

    const bool isMainSession;
    /// The address of the current or last connection.
    std::string host;
    int port = 0;
    /// The current or last connection is a WebSocket. Never so on the secondary session.
    bool useWebSocket = false;

    bool isConnected() const override;
    bool isConnecting() const;
    /// The last attempt failed on the server's certificate, which did not verify. Holds until a connection opens or
    /// another attempt ends.
    bool isCertificateRejected() const { return isCertificateRejected_; }
    void setHandler(IMessageHandler& handler) override { messageHandler = &handler; }
    /// Returns at once. Ignored while connected or connecting, and within 50 ms of the last attempt.
    void connect(const std::string& newHost, int newPort) override;
    /// Queues the message until a connection has its key; the queue survives `close`.
    void sendMessage(Message message) override;
    void clearSendingMessage();
    /// Reports nothing, except the failure of an attempt that it cuts off.
    void close() override;

    /// Hands the received messages to the handler; called on every GUI event.
    void update();
    /// Hands the connection events since the last call to the handler.
    void reportEvents();

protected:
    explicit Session(bool isMain);

private:
    static constexpr int MAX_RES_MSGS_PER_FRAME = 25;

    struct UnreadEvents {
        bool opened = false;
        bool failed = false;
        bool cutOff = false;
        bool lost = false;
    };

    /// A WebSocket carries everything, which leaves the secondary session without work.
    bool isSuperseded() const;
    void closeQuietly();
    void forgetConnection();
    void noteEnd(bool isLoss, bool isUntrusted, const std::string& error);
    void collect();
    bool takeFromFrameBudget(const Message& message);

    IMessageHandler* messageHandler = nullptr;
    int64_t timeWaitConnect = 0;
    int64_t lastResFrame = -1;
    int resMsgsThisFrame = 0;
    bool isCertificateRejected_ = false;
    UnreadEvents unread_;
    std::deque<Message> recieveMsg;
    // The transport's thread uses the two before it, so it is destroyed first.
    std::unique_ptr<Outbox> outbox_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<engine::net::Transport> transport_;
};

/// The main session: the whole game protocol, over TCP or WebSocket.
class Session_ME final : public Session {
public:
    Session_ME() : Session(true) {}
    static Session_ME& gI();

    /// Whether this session's host is the selected server's. The port plays no part.
    bool isCompareIPConnect() const;
};

/// The secondary session: resource downloads over TCP, where the server's key reply asks for one.
class Session_ME2 final : public Session {
public:
    Session_ME2() : Session(false) {}
    static Session_ME2& gI();
};

} // namespace kav
