#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace kav {

/// A listening socket on a free port of 127.0.0.1. Until somebody accepts them, its callers are connected and hear
/// nothing.
class Loopback {
public:
    Loopback() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(socket_, generic, size) != 0 || listen(socket_, 8) != 0 || getsockname(socket_, generic, &size) != 0)
            throw std::runtime_error("cannot listen");
        port_ = ntohs(address.sin_port);
    }
    Loopback(const Loopback&) = delete;
    Loopback& operator=(const Loopback&) = delete;
    ~Loopback() { close(socket_); }

    int port() const { return port_; }

    bool hasCaller(int patienceMillis = 0) const {
        pollfd waiting{.fd = socket_, .events = POLLIN};
        return poll(&waiting, 1, patienceMillis) == 1;
    }

    /// The next caller's socket, on which a read gives up after ten seconds, as this does.
    int acceptCaller() {
        if (!hasCaller(10'000))
            throw std::runtime_error("nobody called");
        const int caller = accept(socket_, nullptr, nullptr);
        const timeval limit{.tv_sec = 10};
        setsockopt(caller, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        return caller;
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
};

} // namespace kav
