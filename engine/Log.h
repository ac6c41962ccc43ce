#pragma once

#include <functional>
#include <mutex>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The debug log. Any thread may write to it.
class Log {
public:
    /// Is handed one line at a time, never two at once.
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// Without a sink the lines go to the standard error stream.
    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    void info(std::string_view line) { write(LogLevel::Info, line); }
    void warning(std::string_view line) { write(LogLevel::Warning, line); }
    void error(std::string_view line) { write(LogLevel::Error, line); }
    void write(LogLevel level, std::string_view line);

private:
    Sink sink_;
    std::mutex mutex_;
};

} // namespace engine
