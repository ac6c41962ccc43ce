/*
 * Passes bytes between callers and a local server, and cuts the lines once a set number of bytes
 * has gone through. cutAfter() sets the number and the silence before the cut, and mend() lifts
 * both the cut and the count. The work is done in relay(), which has to be called again and again:
 * it takes new callers, passes data both ways without blocking and then looks whether the cut is
 * due.
 */
#include "e2e/CuttingProxy.h"

#include <algorithm>
#include <cerrno>
#include <netinet/tcp.h>

namespace kav {
namespace {

constexpr std::size_t CHUNK_BYTES = 65536;

int dial(int port) {
    const int line = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("the server does not answer");
    return line;
}

} // namespace

CuttingProxy::End::End(int connected) : socket(connected) {
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

CuttingProxy::End::~End() {
    close(socket);
}

void CuttingProxy::cutAfter(std::size_t bytes, std::chrono::milliseconds silence) {
    bytesLeft_ = bytes;
    silence_ = silence;
}

void CuttingProxy::mend() {
    bytesLeft_.reset();
    cutTime_.reset();
    hasCut_ = false;
}

void CuttingProxy::relay() {
    takeCallers();
    lines_.remove_if([this](Line& line) { return !pass(line.caller, line.server) || !pass(line.server, line.caller); });

    const auto now = std::chrono::steady_clock::now();
    // The cut time is set once and waits for a line, so a count of 0 cuts nothing before somebody
    // has connected.
    if (bytesLeft_ == 0u && !cutTime_ && !lines_.empty())
        cutTime_ = now + silence_;
    if (cutTime_ && now >= *cutTime_) {
        lines_.clear();
        hasCut_ = true;
    }
}

void CuttingProxy::takeCallers() {
    while (listener_.hasCaller()) {
        const int caller = listener_.acceptCaller();
        if (hasCut_)
            close(caller);
        else
            lines_.emplace_back(caller, dial(serverPort_));
    }
}

bool CuttingProxy::pass(End& from, End& to) {
    // Nothing new is read until the last chunk is sent. With no cut set, bytesLeft_ is empty,
    // which compares unequal to 0, so reading goes on.
    if (to.unsent.empty() && bytesLeft_ != 0u) {
        // With 100 bytes left at most 100 are read, so the count stops at 0 exactly.
        to.unsent.resize(std::min(CHUNK_BYTES, bytesLeft_.value_or(CHUNK_BYTES)));
        const ssize_t count = recv(from.socket, to.unsent.data(), to.unsent.size(), MSG_DONTWAIT);
        if (count == 0 || (count < 0 && errno != EAGAIN))
            return false;
        to.unsent.resize(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        if (bytesLeft_)
            *bytesLeft_ -= to.unsent.size();
    }
    if (!to.unsent.empty()) {
        const ssize_t sent = send(to.socket, to.unsent.data(), to.unsent.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        // A failed send gives -1 and removes nothing; a partial one leaves the rest for the next
        // call.
        to.unsent.erase(to.unsent.begin(), to.unsent.begin() + std::max<ssize_t>(sent, 0));
    }
    return true;
}

} // namespace kav
