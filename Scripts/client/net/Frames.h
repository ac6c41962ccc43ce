#pragma once

#include "client/net/Message.h"

#include <cstddef>
#include <optional>
#include <span>

namespace kav {

/// One direction of a connection's key stream. Without a key it changes nothing.
class KeyStream {
public:
    KeyStream() = default;
    /// Takes the key as the server sends it.
    explicit KeyStream(Bytes rawKey);

    bool hasKey() const { return !key_.empty(); }
    /// What `apply` would make of a byte that lies `ahead` bytes further on.
    uint8_t peek(uint8_t byte, std::size_t ahead) const;
    void apply(std::span<uint8_t> bytes);

private:
    Bytes key_;
    std::size_t position_ = 0;
};

/// Turns requests into the client's frames.
class FrameWriter {
public:
    static constexpr std::size_t MAX_PAYLOAD = 0xFFFF;

    KeyStream keyStream;

    Bytes write(const Message& message);
};

/// Cuts the server's frames out of a stream that arrives in pieces of any size.
class FrameReader {
public:
    static constexpr std::size_t MAX_PAYLOAD = 5 * 1024 * 1024;

    /// The two sessions differ in which commands have a long frame.
    explicit FrameReader(bool isMainSession) : isMainSession_(isMainSession) {}

    KeyStream keyStream;

    void append(ByteView bytes);
    /// None until a whole frame is there.
    std::optional<Message> next();
    /// A frame has announced more than MAX_PAYLOAD bytes; nothing can follow it.
    bool isBroken() const { return isBroken_; }

private:
    bool hasLongFrame(int8_t command) const;

    bool isMainSession_;
    bool isBroken_ = false;
    Bytes pending_;
    std::size_t consumed_ = 0;
};

} // namespace kav
