/*
 * Passes debug lines to the current client's engine log, each level through `writeWhenTesting`,
 * which drops them unless `isTest` is set.
 */
#include "client/platform/Cout.h"

#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "engine/Engine.h"

#include <atomic>

namespace kav {
namespace {

struct PrintedLines {
    std::atomic<int> count = 0;
};

void writeWhenTesting(engine::LogLevel level, std::string_view line) {
    // When testing, a client must be entered on this thread, or `Client::current()` fails.
    if (mSystem::gI().isTest)
        Client::current().engine().log().write(level, line);
}

} // namespace

void Cout::println(std::string_view s) {
    // Tested here as well, so that a silent call neither builds the text nor moves the counter
    // that alternates the two prefixes.
    if (mSystem::gI().isTest)
        Log(text::concat(perClient<PrintedLines>().count++ % 2 == 0 ? ">>>--- " : "***--- ", s));
}

void Cout::Log(std::string_view str) {
    writeWhenTesting(engine::LogLevel::Info, str);
}

void Cout::LogError(std::string_view str) {
    writeWhenTesting(engine::LogLevel::Error, str);
}

void Cout::LogWarning(std::string_view str) {
    writeWhenTesting(engine::LogLevel::Warning, str);
}

} // namespace kav
