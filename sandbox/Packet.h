#pragma once

#include "sandbox/Basics.h"

#include <iterator>
#include <string_view>

namespace sandbox {

/// A message to a client, or a piece of one, written as it reads: `Packet(Cmd::CHAT_MAP).i32(id).utf(line)`.
class Packet {
public:
    Packet() = default;
    explicit Packet(int8_t command) : command_(command) {}
    Packet(int8_t group, int8_t subCommand) : command_(group) { i8(subCommand); }

    int8_t command() const { return command_; }
    ByteView bytes() const { return writer_.bytes(); }

    Packet& i8(int64_t value) { return writer_.writeByte(value), *this; }
    Packet& i16(int64_t value) { return writer_.writeShort(value), *this; }
    Packet& i32(int64_t value) { return writer_.writeInt(value), *this; }
    Packet& i64(int64_t value) { return writer_.writeLong(value), *this; }
    Packet& flag(bool value) { return writer_.writeBoolean(value), *this; }
    Packet& utf(std::string_view value) { return writer_.writeUTF(value), *this; }
    Packet& point(Point at) { return i16(at.x).i16(at.y); }
    Packet& raw(ByteView data) { return writer_.write(data), *this; }
    Packet& raw(const Packet& piece) { return raw(piece.bytes()); }
    /// A 32-bit length and the bytes.
    Packet& array(ByteView data) { return i32(std::ssize(data)).raw(data); }

    /// A count of one byte, then `write(packet, entry)` for each entry; `write` may be a member such as `&Packet::utf`.
    template <class Entries, class Write>
    Packet& list8(const Entries& entries, Write write) {
        return i8(std::ssize(entries)).each(entries, write);
    }
    template <class Entries, class Write>
    Packet& list16(const Entries& entries, Write write) {
        return i16(std::ssize(entries)).each(entries, write);
    }
    template <class Entries, class Write>
    Packet& each(const Entries& entries, Write write) {
        for (const auto& entry : entries)
            std::invoke(write, *this, entry);
        return *this;
    }

private:
    int8_t command_ = 0;
    kav::myWriter writer_;
};

/// For lists of ready-made pieces: `packet.list8(monsters, writePiece)`.
inline void writePiece(Packet& packet, const Packet& piece) {
    packet.raw(piece);
}

} // namespace sandbox
