#pragma once

#include <netdb.h>

namespace kav {

/// Whether the name "localhost" resolves here. A bare system image may lack the /etc/hosts entry that every installed
/// system has, and then the tests that connect by name have nothing to test.
inline bool localhostResolves() {
    addrinfo* found = nullptr;
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    const bool resolves = getaddrinfo("localhost", nullptr, &wanted, &found) == 0;
    if (found)
        freeaddrinfo(found);
    return resolves;
}

inline constexpr const char* NO_LOCALHOST = "the name localhost does not resolve here (no entry in /etc/hosts)";

} // namespace kav
