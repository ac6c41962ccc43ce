#pragma once

#include "client/net/Message.h"

#include <string_view>

namespace kav {

class Session;

/// Writes a request the way its layout reads: `RequestBuilder(Cmd::ITEM_BUY).i8(type).i16(id).send()`.
class RequestBuilder {
public:
    explicit RequestBuilder(int8_t command) : message_(command) {}
    RequestBuilder(int8_t group, int8_t subCommand) : message_(group) { i8(subCommand); }

    RequestBuilder& i8(int64_t value);
    RequestBuilder& i16(int64_t value);
    RequestBuilder& i32(int64_t value);
    RequestBuilder& utf(std::string_view text);
    /// Behind a 16-bit length.
    RequestBuilder& bytes(ByteView data);

    /// Over the main session.
    void send();
    void sendOver(Session& session);
    /// Over the secondary session when that is connected. Tells whether it was.
    bool sendAsDownload();

private:
    Message message_;
};

} // namespace kav
