/*
 * Turns written hexadecimal into bytes and back, so that what toHex writes can be read by hex
 * again.
 */
#include "support/Hex.h"

#include "client/platform/Text.h"

#include <stdexcept>

namespace kav {

Bytes hex(std::string_view digits) {
    const std::string packed = text::replace(digits, " ", "");
    // Checked before any conversion, since std::stoi would read "1G" as 1 and stop there. Empty
    // text passes and gives no bytes.
    if (packed.size() % 2 != 0 || packed.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::invalid_argument("not pairs of hexadecimal digits: " + packed);
    Bytes bytes;
    for (std::size_t at = 0; at < packed.size(); at += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(packed.substr(at, 2), nullptr, 16)));
    return bytes;
}

std::string toHex(ByteView bytes) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    Table<std::string> pairs;
    for (const uint8_t byte : bytes)
        pairs.push_back({DIGITS[byte >> 4], DIGITS[byte & 15]});
    return text::join(pairs, " ");
}

} // namespace kav
