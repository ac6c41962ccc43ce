#pragma once

#include "client/net/Cmd.h"
#include "support/FakeNetwork.h"
#include "support/Hex.h"

#include <gmock/gmock.h>

namespace kav {

/// `EXPECT_THAT(server.received(Cmd::CHAT_MAP), HasPayload("00 02 68 69"))`: the newest of the requests has it.
MATCHER_P(HasPayload, hexPayload, std::string("ends with a request whose payload is [") + hexPayload + "]") {
    return !arg.empty() && arg.back().payload == hex(hexPayload);
}

/// For whole lists: `EXPECT_THAT(server.requests(), ElementsAre(request(Cmd::NOT_MAP, "0D")))`.
inline Request request(int command, std::string_view hexPayload = {}) {
    return {static_cast<int8_t>(command), hex(hexPayload)};
}

} // namespace kav
