/*
 * Hands each line to the sink, or to stderr without one, under a lock that keeps concurrent writes
 * apart.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

void Log::write(LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    if (sink_) {
        sink_(level, line);
        return;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The explicit length is needed because a string view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

} // namespace engine
