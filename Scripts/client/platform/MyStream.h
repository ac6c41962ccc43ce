#pragma once

#include "client/platform/Streams.h"

#include <optional>
#include <string_view>

namespace kav {

/// The application's raw resource files. A missing or unreadable one gives none.
class MyStream {
public:
    /// `path` begins with "/" and lies below "res".
    static std::optional<DataInputStream> readFile(std::string_view path);
    static std::optional<DataInputStream> getResourceAsStream(std::string_view filename);
};

} // namespace kav
