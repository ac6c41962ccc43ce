#pragma once

#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

/// Texts are UTF-8 in std::string. Every length and position here counts characters, never bytes.
namespace kav::text {

/// Each malformed sequence becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
std::string encode(char32_t character);
/// Bytes from outside as a valid text.
std::string fromBytes(ByteView bytes);
Bytes toBytes(std::string_view text);

int length(std::string_view text);
/// Fails outside the text.
char32_t charAt(std::string_view text, int index);
/// Up to `count` characters from `start`; whatever lies outside the text is left out.
std::string substring(std::string_view text, int start, int count = INT32_MAX);
/// -1 when absent.
int indexOf(std::string_view text, std::string_view part, int from = 0);
int lastIndexOf(std::string_view text, std::string_view part);
bool contains(std::string_view text, std::string_view part);

char32_t toLower(char32_t character);
char32_t toUpper(char32_t character);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

bool isSpace(char32_t character);
std::string trim(std::string_view text);
/// Empty, or white space only.
bool isBlank(std::string_view text);
/// Without white space and control characters.
bool isOneWord(std::string_view text);

/// Keeps empty pieces, so the result is never empty.
Table<std::string> split(std::string_view text, std::string_view separator);
std::string join(const Table<std::string>& pieces, std::string_view separator);
std::string replace(std::string_view text, std::string_view from, std::string_view to);

/// A decimal with an optional sign and outer blanks; none when it is anything else or does not fit.
std::optional<int32_t> parseInt(std::string_view text);
std::optional<int64_t> parseLong(std::string_view text);

namespace detail {
inline std::string piece(std::string_view text) {
    return std::string(text);
}
inline std::string piece(char character) {
    return std::string(1, character);
}
template <std::integral Number>
std::string piece(Number number) {
    return std::to_string(number);
}
std::string join(std::initializer_list<std::string> pieces);
std::string format(std::string_view pattern, std::initializer_list<std::string> values);
} // namespace detail

/// Texts and integers in a row: `concat("Khu ", zone)`.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    return detail::join({detail::piece(pieces)...});
}

/// Fills "{0}" to "{9}": `format("Tab {0}", number)`.
template <class... Values>
std::string format(std::string_view pattern, const Values&... values) {
    return detail::format(pattern, {detail::piece(values)...});
}

} // namespace kav::text
