#pragma once

#include <optional>
#include <string>

namespace engine {

// Both come from the system, never from the environment.
std::optional<std::string> machineName();
std::optional<std::string> userName();

} // namespace engine
