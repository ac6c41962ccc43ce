/*
 * Converts between UTF-8 bytes and code points and removes a text's last character, without
 * validating its input.
 */
#pragma once

#include <bit>
#include <string>
#include <string_view>

/// For text that a platform has made. Malformed bytes give meaningless characters, but no error.
namespace engine::utf8 {

inline bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

inline std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (const char byte : text) {
        const auto bits = static_cast<unsigned char>(byte);
        // The mask drops the length marker: 0xC3 has two leading ones, so 0x7F >> 2 keeps 3, and a
        // following 0xA9 makes it 3 << 6 | 0x29 = 0xE9.
        if (isContinuation(byte) && !characters.empty())
            characters.back() = characters.back() << 6 | (bits & 0x3F);
        else
            characters += static_cast<char32_t>(bits & 0x7F >> std::countl_one(bits));
    }
    return characters;
}

inline void append(std::string& text, char32_t character) {
    constexpr unsigned LEAD_BITS[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int continuations = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The shift binds before the or: 0xE9 gives 0xC0 | 3 = 0xC3, and the loop then adds 0xA9.
    text += static_cast<char>(LEAD_BITS[continuations] | character >> 6 * continuations);
    for (int i = continuations - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

inline void dropLast(std::string& text) {
    // Continuation bytes go first, then the lead byte they belong to.
    while (!text.empty() && isContinuation(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace engine::utf8
