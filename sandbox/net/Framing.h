#pragma once

#include "sandbox/Basics.h"

#include <cstddef>
#include <optional>

namespace sandbox {

/// The server's side of one connection's frames and key, as docs/protocol.md describes them.
class Framing {
public:
    struct Request {
        int8_t command;
        Bytes payload;
    };

    explicit Framing(bool isMain) : isMain_(isMain) {}

    bool hasKey() const { return !key_.empty(); }
    /// The frame that hands out the key; everything after it is keyed. A `secondPort` of 0 asks for no second session.
    Bytes keyReply(int secondPort);
    /// Fails when the payload does not fit the command's frame.
    Bytes frame(int8_t command, ByteView payload);

    void append(ByteView bytes) { pending_.insert(pending_.end(), bytes.begin(), bytes.end()); }
    /// None until a whole request is there.
    std::optional<Request> next();

private:
    uint8_t keyAt(std::size_t position) const { return hasKey() ? key_[position % key_.size()] : 0; }

    bool isMain_;
    Bytes key_;
    Bytes pending_;
    std::size_t bytesRead_ = 0;
    std::size_t bytesWritten_ = 0;
};

} // namespace sandbox
