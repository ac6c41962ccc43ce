#pragma once

#include "client/net/Message.h"

#include <string>

namespace kav {

/// Receives a session's messages and connection events, always on the main thread.
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;

    virtual void onMessage(Message& message) = 0;
    virtual void onConnectionFail(bool isMain) = 0;
    virtual void onDisconnected(bool isMain) = 0;
    virtual void onConnectOK(bool isMain) = 0;
};

class ISession {
public:
    virtual ~ISession() = default;

    virtual bool isConnected() const = 0;
    /// The handler must outlive the session's use.
    virtual void setHandler(IMessageHandler& handler) = 0;
    virtual void connect(const std::string& host, int port) = 0;
    virtual void sendMessage(Message message) = 0;
    virtual void close() = 0;
};

} // namespace kav
