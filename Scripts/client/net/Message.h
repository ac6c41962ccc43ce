#pragma once

#include "client/net/Cmd.h"
#include "client/platform/Streams.h"

#include <optional>
#include <utility>

namespace kav {

/// A command and its payload: written through `writer()` for sending, or read through `reader()` once received.
class Message {
public:
    Message() = default;
    explicit Message(int command) : command(static_cast<int8_t>(command)) {}
    Message(int command, Bytes data) : command(static_cast<int8_t>(command)), dis(std::move(data)) {}

    int8_t command = 0;

    myWriter& writer() { return dos; }
    myReader& reader() { return dis; }
    /// What has been written so far.
    ByteView payload() const { return dos.bytes(); }
    std::optional<Bytes> getData() const { return dos.getData(); }

    /// Takes 4 bytes, despite its name.
    int32_t readInt3Byte() { return dis.readInt(); }
    /// Takes 4 bytes too; an 8-byte field is `reader().readLong()`.
    int64_t readLong() { return dis.readInt(); }

private:
    myReader dis;
    myWriter dos;
};

} // namespace kav
