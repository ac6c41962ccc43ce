#pragma once

#include "engine/Bytes.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::net {

/// Where to connect, and how.
struct Target {
    /// A "ws://" or "wss://" address. When it is empty, the connection is plain TCP to `host` and `port`.
    std::string url;
    std::string host;
    int port = 0;
    /// Tells the callers apart. Only a network that stands in for the real one looks at it.
    int channel = 0;
};

/// What ended a connection or an attempt at one, where that is more than a failure of the line.
enum class EndCause {
    Other,
    /// The server's certificate did not verify: no trusted root vouches for it, or it names another host.
    UntrustedCertificate,
};

/// Tells a transport that its protocol has frames to send again. Any thread may call it, at any time: once the
/// transport has gone, it does nothing.
using Wake = std::function<void()>;

/// The framing spoken over one connection. A transport makes these calls one at a time, from its own thread.
class Protocol {
public:
    enum class Cut { Frame, Incomplete, Broken };

    virtual ~Protocol() = default;

    /// The connection is up. Returns the first frame to send.
    virtual Bytes greeting() = 0;
    /// The greeting has gone out; frames may flow from now on. A transport asks for frames until there is none, and
    /// then only after `wake` has been called.
    virtual void opened(Wake wake) = 0;
    /// Over a WebSocket each frame is one binary message.
    virtual std::optional<Bytes> nextOutgoing() = 0;
    virtual void received(ByteView bytes) = 0;
    /// Takes one frame off what has been received.
    virtual Cut cutFrame() = 0;
    /// The last call: the attempt failed or the connection is gone. `error` is for the log, and can be empty.
    virtual void ended(std::chrono::milliseconds openFor, EndCause cause, std::string error) = 0;
};

/// A connection or an attempt at one. Destroying it drops the connection at once, and its protocol hears no more.
class Transport {
public:
    virtual ~Transport() = default;

    /// Gives a transport that has no thread of its own a turn on the caller's.
    virtual void poll(std::chrono::milliseconds /*now*/) {}
};

class Network {
public:
    virtual ~Network() = default;

    /// Returns at once; the protocol hears the outcome, and must outlive the transport.
    virtual std::unique_ptr<Transport> connect(const Target& target, Protocol& protocol) = 0;
};

/// The operating system's sockets. TLS peers are checked against the system's trust store, or against `trustedRootPem`
/// alone when that is given. OpenSSL's own variables SSL_CERT_FILE and SSL_CERT_DIR can point the trust store
/// elsewhere.
std::shared_ptr<Network> makeSocketNetwork(std::string trustedRootPem = {});

} // namespace engine::net
