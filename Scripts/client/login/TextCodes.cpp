/*
 * Turns text into two plain notations and back: hexadecimal pairs XORed with a repeating key, and
 * percent escapes. Both work byte by byte, so a character of several bytes becomes several pairs
 * or escapes. On malformed input the decoders differ: the first gives up on the whole text, the
 * second keeps the '%' and goes on.
 */
#include "client/login/TextCodes.h"

#include "client/platform/Text.h"

#include <charconv>

namespace kav {

namespace {

constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

void appendHex(std::string& out, uint8_t byte) {
    out += HEX_DIGITS[byte >> 4];
    out += HEX_DIGITS[byte & 0x0F];
}

// from_chars stops at the first character that is not a digit, so comparing its end pointer
// refuses "4G"; the size check refuses half a pair.
std::optional<uint8_t> parseHexPair(std::string_view pair) {
    uint8_t byte = 0;
    const char* end = pair.data() + pair.size();
    if (pair.size() != 2 || std::from_chars(pair.data(), end, byte, 16).ptr != end)
        return std::nullopt;
    return byte;
}

uint8_t keyByte(std::string_view key, std::size_t index) {
    return key.empty() ? 0 : static_cast<uint8_t>(key[index % key.size()]);
}

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

} // namespace

std::string EncodeStringToByteArrayString(std::string_view text, std::string_view key) {
    std::string scrambled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0)
            scrambled += '-';
        // 'A' (0x41) with the key byte 'k' (0x6B) becomes "2A".
        appendHex(scrambled, static_cast<uint8_t>(text[i]) ^ keyByte(key, i));
    }
    return scrambled;
}

std::string DecodeByteArrayString(std::string_view scrambled, std::string_view key) {
    // With the dashes gone, pair i starts at digit 2 * i. A single digit left at the end is
    // ignored.
    const std::string digits = text::replace(scrambled, "-", "");
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size() / 2; ++i) {
        const auto byte = parseHexPair(std::string_view(digits).substr(2 * i, 2));
        if (!byte)
            return {};
        bytes.push_back(*byte ^ keyByte(key, i));
    }
    return text::fromBytes(bytes);
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            encoded += '%';
            appendHex(encoded, static_cast<uint8_t>(c));
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view encoded) {
    Bytes bytes;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        // Near the end of the text substr returns fewer than two characters, which parseHexPair
        // refuses, so a trailing "%4" is kept literally.
        const auto escaped = encoded[i] == '%' ? parseHexPair(encoded.substr(i + 1, 2)) : std::nullopt;
        bytes.push_back(escaped.value_or(static_cast<uint8_t>(encoded[i])));
        if (escaped)
            i += 2;
    }
    return text::fromBytes(bytes);
}

} // namespace kav
