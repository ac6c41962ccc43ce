/*
 * Passes messages between the main thread and the transport. Requests wait in the Outbox until
 * this connection has a key; incoming bytes are cut into frames, and whole messages gather in
 * news_ until takeNews collects them. The key reply is the exception: it is used here and never
 * becomes news. The queue and the news each have a mutex of their own.
 */
#include "client/net/Connection.h"

#include <utility>

namespace kav {
namespace {

constexpr std::chrono::milliseconds SHORTEST_LOSS{501};

// Each part is read only if enough bytes remain, so a reply that ends after the key simply names
// no second server. The five bytes are a four-byte port and the flag.
std::optional<Connection::SecondServer> readSecondServer(myReader& reply) {
    constexpr int LENGTH_BYTES = 2;
    constexpr int PORT_AND_FLAG_BYTES = 5;
    if (reply.available() < LENGTH_BYTES)
        return std::nullopt;
    Connection::SecondServer server;
    server.address = reply.readUTF();
    if (reply.available() < PORT_AND_FLAG_BYTES)
        return std::nullopt;
    server.port = reply.readInt();
    server.isWanted = reply.readByte() != 0;
    return server;
}

} // namespace

void Outbox::add(Message message) {
    const std::lock_guard lock(mutex_);
    sendingMessage.push_back(std::move(message));
    // Called with the mutex held, so a wake must not call back into this Outbox on the same
    // thread.
    if (wake_)
        wake_();
}

std::optional<Message> Outbox::take() {
    const std::lock_guard lock(mutex_);
    if (sendingMessage.empty())
        return std::nullopt;
    Message oldest = std::move(sendingMessage.front());
    sendingMessage.pop_front();
    return oldest;
}

void Outbox::clear() {
    const std::lock_guard lock(mutex_);
    sendingMessage.clear();
}

void Outbox::wakeOnAdd(engine::net::Wake wake) {
    const std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

Connection::News Connection::takeNews() {
    const std::lock_guard lock(newsMutex_);
    return std::exchange(news_, {});
}

Bytes Connection::greeting() {
    // No key is set yet, so this frame goes out unchanged.
    return writer_.write(Message(Cmd::GET_SESSION_ID));
}

void Connection::opened(engine::net::Wake wake) {
    wakeOnKey_ = wake;
    outbox_.wakeOnAdd(std::move(wake));
    const std::lock_guard lock(newsMutex_);
    news_.opened = true;
    state_ = State::Open;
}

std::optional<Bytes> Connection::nextOutgoing() {
    // Checked before taking, because a message taken from the queue could not be sent without the
    // key and would be lost.
    if (!writer_.keyStream.hasKey())
        return std::nullopt;
    const auto message = outbox_.take();
    return message ? std::optional(writer_.write(*message)) : std::nullopt;
}

Connection::Cut Connection::cutFrame() {
    auto message = reader_.next();
    if (!message)
        return reader_.isBroken() ? Cut::Broken : Cut::Incomplete;

    if (message->command == Cmd::GET_SESSION_ID) {
        getKey(message->reader());
    } else {
        const std::lock_guard lock(newsMutex_);
        news_.messages.push_back(std::move(*message));
    }
    return Cut::Frame;
}

void Connection::getKey(myReader& reply) {
    const int length = reply.available() > 0 ? reply.readByte() : 0;
    if (length < 1 || length > reply.available())
        return;
    // Each direction gets its own copy and advances separately. The key must be in place before
    // the wake, since nextOutgoing yields nothing without one.
    reader_.keyStream = writer_.keyStream = KeyStream(reply.readBytes(length));
    if (wakeOnKey_)
        wakeOnKey_();

    const std::lock_guard lock(newsMutex_);
    news_.secondServer = readSecondServer(reply);
}

void Connection::ended(std::chrono::milliseconds openFor, engine::net::EndCause cause, std::string error) {
    const std::lock_guard lock(newsMutex_);
    // Reads state_ before it changes to Ended. An open connection that lasted 500 ms counts as
    // failed, one of 501 ms as lost.
    news_.end = End{state_ == State::Open && openFor >= SHORTEST_LOSS, cause, std::move(error)};
    state_ = State::Ended;
}

} // namespace kav
