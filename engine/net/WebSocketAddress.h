#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

struct WebSocketAddress {
    bool isSecure = false;
    /// A name or a number; an IPv6 number is without its brackets.
    std::string host;
    int port = 0;
    /// The path and the query.
    std::string resource;

    /// None for anything but a "ws://" or "wss://" address, in any case.
    static std::optional<WebSocketAddress> parse(std::string_view url);

    std::string hostHeader() const;
    std::string origin() const;
};

} // namespace engine::net
