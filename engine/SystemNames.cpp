/*
 * Asks the operating system for the host name and the effective user's login name, giving nothing
 * when a call fails or finds none.
 */
#include "engine/SystemNames.h"

#include <array>
#include <pwd.h>
#include <unistd.h>

namespace engine {

std::optional<std::string> machineName() {
    std::array<char, 256> name{};
    // The last byte stays zero, so a truncated name still ends.
    if (::gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0')
        return std::nullopt;
    return name.data();
}

std::optional<std::string> userName() {
    std::array<char, 16384> texts;
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, texts.data(), texts.size(), &found) != 0 || !found)
        return std::nullopt;
    return found->pw_name;
}

} // namespace engine
