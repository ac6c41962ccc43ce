/*
 * Splits a WebSocket URL into its parts and builds from them the Host and Origin values for the
 * opening handshake. Parsing eats a view from the front: scheme, host, port, and what is left
 * becomes the resource. The helpers report trouble as an empty host or port 0, which parse()
 * checks together at the end.
 */
#include "engine/net/WebSocketAddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace engine::net {
namespace {

int defaultPort(bool isSecure) {
    return isSecure ? 443 : 80;
}

bool takeScheme(std::string_view& url, std::string_view scheme) {
    // Only the URL's side is lowered, so the scheme passed in must be lower case.
    const auto sameLetter = [](unsigned char a, char b) { return std::tolower(a) == b; };
    if (!std::ranges::equal(url.substr(0, scheme.size()), scheme, sameLetter))
        return false;
    url.remove_prefix(scheme.size());
    return true;
}

/// Takes the host off the front of "host:port"; empty when there is no sound one.
std::string_view takeHost(std::string_view& authority) {
    const bool bracketed = authority.starts_with('[');
    // Without a colon the host runs to the end; a bracket that is never closed gives npos and so
    // no host.
    const std::size_t end = bracketed ? authority.find(']') : std::min(authority.find(':'), authority.size());
    if (end == std::string_view::npos)
        return {};
    const std::string_view host = bracketed ? authority.substr(1, end - 1) : authority.substr(0, end);
    authority.remove_prefix(bracketed ? end + 1 : end);
    // A colon can occur only in a bracketed host, since any other was cut at its first one.
    const auto belongs = [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == ':';
    };
    return std::ranges::all_of(host, belongs) ? host : std::string_view();
}

/// Of ":8081"; 0 when it is anything else.
int parsePort(std::string_view text) {
    std::uint16_t port = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + 1, end, port);
    return text.front() == ':' && error == std::errc() && stop == end ? port : 0;
}

std::string inBracketsIfNeeded(const std::string& host) {
    return host.find(':') == std::string::npos ? host : "[" + host + "]";
}

} // namespace

std::optional<WebSocketAddress> WebSocketAddress::parse(std::string_view url) {
    // A blank or a line break would let the address write headers of its own.
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; }))
        return std::nullopt;

    WebSocketAddress address;
    address.isSecure = takeScheme(url, "wss://");
    if (!address.isSecure && !takeScheme(url, "ws://"))
        return std::nullopt;

    url = url.substr(0, url.find('#'));
    std::string_view authority = url.substr(0, url.find_first_of("/?"));
    url.remove_prefix(authority.size());
    address.resource = (url.starts_with('/') ? "" : "/") + std::string(url);
    address.host = takeHost(authority);
    address.port = authority.empty() ? defaultPort(address.isSecure) : parsePort(authority);
    if (address.host.empty() || address.port == 0)
        return std::nullopt;
    return address;
}

std::string WebSocketAddress::hostHeader() const {
    // The scheme's default port is left out: for wss, 443 gives the bare host and 8081 gives
    // "host:8081".
    return inBracketsIfNeeded(host) + (port == defaultPort(isSecure) ? "" : ":" + std::to_string(port));
}

std::string WebSocketAddress::origin() const {
    return (isSecure ? "https://" : "http://") + inBracketsIfNeeded(host);
}

} // namespace engine::net
