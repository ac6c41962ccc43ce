/*
 * Opens resource files of the current client's engine as streams; `readFile` puts "res" in front,
 * so "/a" opens "res/a".
 */
#include "client/platform/MyStream.h"

#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "engine/Engine.h"

namespace kav {

std::optional<DataInputStream> MyStream::readFile(std::string_view path) {
    return getResourceAsStream(text::concat("res", path));
}

std::optional<DataInputStream> MyStream::getResourceAsStream(std::string_view filename) {
    // A missing file is an empty result, but calling without an entered client fails.
    auto content = Client::current().engine().resources().readFile(filename);
    if (!content)
        return std::nullopt;
    return DataInputStream(std::move(*content));
}

} // namespace kav
