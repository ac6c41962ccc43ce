/*
 * Plays the server's end of the client's connections in memory, so tests can script what arrives
 * and inspect what was sent. The client's poll of its transport drives a turn, which opens or
 * refuses the connection, takes the client's frames, delivers the queued ones and last hangs up if
 * asked. Reading the recorded requests also takes whatever the client has ready, without waiting
 * for a turn. Both directions share a key once the key request is answered, but each keeps its own
 * place in it.
 */
#include "support/FakeNetwork.h"

#include "client/net/Cmd.h"
#include "support/Hex.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace kav {

using engine::net::Protocol;

std::ostream& operator<<(std::ostream& out, const Request& request) {
    return out << int{request.command} << " [" << toHex(request.payload) << "]";
}

// Destroying the transport is how the client drops the connection. After end() has already
// detached, the second detach() finds isOpen_ false and does not call onClose again.
class FakeServer::Line final : public engine::net::Transport {
public:
    explicit Line(FakeServer& server) : server_(server) {}
    ~Line() override { server_.detach(); }

    void poll(std::chrono::milliseconds now) override { server_.takeTurn(now); }

private:
    FakeServer& server_;
};

// The position runs on across frames: with a 3-byte key, a 5-byte frame makes the next one start
// at key[2]. Both ends must therefore process the same bytes in the same order.
void FakeServer::KeyStream::apply(Bytes& bytes) {
    if (key.empty())
        return;
    for (uint8_t& byte : bytes)
        byte ^= key[position++ % key.size()];
}

void FakeServer::send(int command, ByteView payload) {
    // Only framed here; the key is applied on delivery, so a frame queued before the key exchange
    // but delivered after it is still enciphered.
    queued_.push_back({frame(command, payload)});
}

void FakeServer::send(int command, std::string_view hexPayload) {
    send(command, hex(hexPayload));
}

void FakeServer::sendRaw(ByteView bytes) {
    queued_.push_back({Bytes(bytes.begin(), bytes.end()), true});
}

void FakeServer::hangUp() {
    // Set only while a client is attached and reset by detach(), so takeTurn() has a client to end
    // when it sees the flag.
    isHangingUp_ = client_ != nullptr;
}

const Requests& FakeServer::requests() {
    takeRequests();
    return requests_;
}

Requests FakeServer::received(int command) {
    Requests matching = requests();
    std::erase_if(matching, [&](const Request& request) { return request.command != command; });
    return matching;
}

Requests FakeServer::received(int command, int subCommand) {
    Requests matching = received(command);
    std::erase_if(matching, [&](const Request& request) {
        // The cast is signed so that negative subcommands match: byte 0xFF is -1.
        return request.payload.empty() || static_cast<int8_t>(request.payload[0]) != subCommand;
    });
    return matching;
}

std::vector<int> FakeServer::commands() {
    std::vector<int> commands;
    for (const Request& request : requests())
        commands.push_back(request.command);
    return commands;
}

const Bytes& FakeServer::wire() {
    takeRequests();
    return wire_;
}

void FakeServer::clear() {
    // Takes pending frames first, so they are dropped too instead of turning up in the next
    // reading.
    takeRequests();
    requests_.clear();
    wire_.clear();
}

std::unique_ptr<engine::net::Transport> FakeServer::attach(const engine::net::Target& target, Protocol& client) {
    attempts_.push_back(target);
    client_ = &client;
    return std::make_unique<Line>(*this);
}

void FakeServer::detach() {
    client_ = nullptr;
    isHangingUp_ = false;
    fromClient_ = toClient_ = {};
    // Frames queued before a connection opens survive a refused attempt; those left when an open
    // one closes are discarded, including any that onClose queues.
    if (std::exchange(isOpen_, false)) {
        if (onClose)
            onClose();
        queued_.clear();
    }
}

void FakeServer::takeTurn(std::chrono::milliseconds now) {
    now_ = now;
    if (client_ && !isOpen_ && answer == Answer::Accept)
        accept();
    else if (client_ && !isOpen_ && answer == Answer::Refuse)
        end("Connection refused");

    takeRequests();
    deliverQueued();
    if (isHangingUp_)
        end("");
}

void FakeServer::accept() {
    isOpen_ = true;
    openedAt_ = now_;
    if (onOpen)
        onOpen();
    Bytes greeting = client_->greeting();
    client_->opened([] {}); // This server takes the client's frames on its every turn.
    take(std::move(greeting));
}

void FakeServer::takeRequests() {
    // An onRequest handler may itself call requests(); the nested call returns at once and the
    // outer loop goes on. Release resets the flag even when take() throws.
    if (std::exchange(isTakingRequests_, true))
        return;
    const struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{isTakingRequests_};

    while (isOpen_) {
        auto frame = client_->nextOutgoing();
        if (!frame)
            break;
        take(std::move(*frame));
    }
}

void FakeServer::take(Bytes frame) {
    // Recorded before deciphering, so wire_ holds the bytes as sent, key request included, though
    // that never reaches requests_.
    wire_.insert(wire_.end(), frame.begin(), frame.end());
    fromClient_.apply(frame);
    if (frame.size() < 3 || frame.size() - 3 != (std::size_t{frame[1]} << 8 | frame[2]))
        throw std::logic_error("the client sent a malformed frame");

    const Request request{static_cast<int8_t>(frame[0]), Bytes(frame.begin() + 3, frame.end())};
    if (request.command == Cmd::GET_SESSION_ID)
        return answerKeyRequest();
    requests_.push_back(request);
    if (onRequest)
        onRequest(request);
}

void FakeServer::answerKeyRequest() {
    if (keyReply.empty())
        return;
    // Must go out before the new key is installed, since the client needs this reply to learn it.
    deliver({frame(Cmd::GET_SESSION_ID, keyReply)});
    const int length = static_cast<int8_t>(keyReply[0]);
    if (length < 1 || length >= static_cast<int>(keyReply.size()))
        return;
    Bytes key(keyReply.begin() + 1, keyReply.begin() + 1 + length);
    // Each byte is chained to the one already decoded before it: a reply of {3, 5, 1, 2} gives the
    // key {5, 4, 6}.
    for (int i = 1; i < length; ++i)
        key[i] ^= key[i - 1];
    fromClient_ = toClient_ = {key};
}

void FakeServer::deliverQueued() {
    while (isOpen_ && !queued_.empty()) {
        Outgoing next = std::move(queued_.front());
        queued_.pop_front();
        deliver(std::move(next));
    }
}

void FakeServer::deliver(Outgoing outgoing) {
    // Raw bytes go out untouched and leave the stream's position where it was.
    if (!outgoing.isRaw)
        toClient_.apply(outgoing.bytes);
    client_->received(outgoing.bytes);
    Protocol::Cut cut = Protocol::Cut::Frame;
    while (cut == Protocol::Cut::Frame)
        cut = client_->cutFrame();
    if (cut == Protocol::Cut::Broken)
        end("read: oversized frame");
}

void FakeServer::end(std::string error) {
    // Comes before detach(), which clears the client and the open flag read here. A connection
    // that never opened reports a duration of zero.
    client_->ended(isOpen_ ? now_ - openedAt_ : std::chrono::milliseconds(), engine::net::EndCause::Other,
                   std::move(error));
    detach();
}

Bytes FakeServer::frame(int command, ByteView payload) const {
    constexpr int LONG_FRAMES[] = {-87, -74, -67, -66, -32, 11};
    const std::size_t length = payload.size();
    const auto byte = [](std::size_t value) { return static_cast<uint8_t>(value); };

    Bytes bytes;
    // Long frames carry three length bytes, lowest first, each XORed with 0x80: 300 becomes AC 81
    // 80. The others carry two, highest first: 01 2C.
    if (std::ranges::count(LONG_FRAMES, command) > 0 || (command == 66 && !isSecondary_))
        bytes = {byte(command), byte(length ^ 0x80), byte(length >> 8 ^ 0x80), byte(length >> 16 ^ 0x80)};
    else if (length <= UINT16_MAX)
        bytes = {byte(command), byte(length >> 8), byte(length)};
    else
        throw std::length_error("the payload does not fit this command's frame");
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

FakeNetwork::FakeNetwork() {
    // Odd channels are secondary, where command 66 uses the short frame.
    for (std::size_t i = 1; i < servers_.size(); i += 2)
        servers_[i].isSecondary_ = true;
}

std::unique_ptr<engine::net::Transport> FakeNetwork::connect(const engine::net::Target& target, Protocol& protocol) {
    return servers_.at(target.channel).attach(target, protocol);
}

} // namespace kav
