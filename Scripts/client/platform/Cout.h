#pragma once

#include <string_view>

namespace kav {

/// The debug log, silent unless `mSystem::isTest` is set.
class Cout {
public:
    static void println(std::string_view s);
    static void Log(std::string_view str);
    static void LogError(std::string_view str);
    static void LogError3(std::string_view str) { LogError(str); }
    static void LogWarning(std::string_view str);
};

} // namespace kav
