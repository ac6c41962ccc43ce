#pragma once

#include "sandbox/Basics.h"

namespace sandbox {

/// One client's line, whatever carries it. Frames and keys are the transport's business.
class Connection {
public:
    virtual ~Connection() = default;

    virtual void send(int8_t command, ByteView payload) = 0;
    /// Hangs up. The transport reports the end with `Server::closed` later, never from inside this call.
    virtual void close() = 0;
};

} // namespace sandbox
