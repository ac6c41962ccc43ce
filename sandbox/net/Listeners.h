#pragma once

#include <chrono>
#include <memory>
#include <optional>

namespace sandbox {

class Server;

/// A port of 0 stands for any free one.
struct Ports {
    int tcp = 14445;
    int webSocket = 8081;
    /// The TCP port for downloads that the key reply names, if any.
    std::optional<int> second;
};

/// Serves a Server on 127.0.0.1, from whichever one thread runs it.
class Listeners {
public:
    /// Throws, naming the port, when one cannot be had.
    Listeners(Server& server, Ports ports);
    ~Listeners();

    /// The ports in fact taken.
    const Ports& ports() const;

    void runFor(std::chrono::milliseconds length);
    /// Until SIGINT, SIGTERM or SIGHUP; returns which.
    int runUntilSignalled();

private:
    class Sockets;
    std::unique_ptr<Sockets> sockets_;
};

} // namespace sandbox
