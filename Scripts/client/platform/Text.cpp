/*
 * Handles UTF-8 text by character. One helper, next, decodes a character and moves a byte offset
 * past it; append encodes one, and mapped passes a text through both. Callers count characters
 * while strings hold bytes, so offsetOf and indexAt translate between the two by walking from the
 * start, at a cost that grows with the text. Nothing is kept between calls, and whatever is
 * rebuilt through append is valid UTF-8 even if the input was not.
 */
#include "client/platform/Text.h"

#include <algorithm>
#include <charconv>

namespace kav::text {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Reads the character at `at` and steps past it. A malformed sequence ends before the byte that spoils it.
char32_t next(std::string_view text, std::size_t& at) {
    // The offset must lie inside the text: this first byte is read without a check.
    const auto lead = static_cast<uint8_t>(text[at++]);
    if (lead < 0x80)
        return lead;
    // 0x80 to 0xBF can only continue a character, 0xC0 and 0xC1 could only start over-long forms,
    // and leads above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return REPLACEMENT;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Narrowing the second byte rules out over-long forms, surrogates and values past U+10FFFF.
    uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // Keeps the payload bits of the lead byte. For E1 BA A0 the mask is 0x0F, which leaves 1; the
    // next two bytes make it 0x7A and then 0x1EA0.
    char32_t character = lead & (0x3F >> following);
    // The narrowed limits hold for the second byte alone, so each later byte gets the full
    // continuation range.
    for (int i = 0; i < following; ++i, low = 0x80, high = 0xBF) {
        // The offending byte is not consumed, so it is read next as a lead of its own: C3 41 gives
        // U+FFFD and then 'A'.
        if (at == text.size() || static_cast<uint8_t>(text[at]) < low || static_cast<uint8_t>(text[at]) > high)
            return REPLACEMENT;
        character = character << 6 | (text[at++] & 0x3F);
    }
    return character;
}

void append(std::string& text, char32_t character) {
    // Surrogates and values past U+10FFFF have no UTF-8 form, and writing them would break the
    // promise of valid output.
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        character = REPLACEMENT;
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    constexpr FixedTable LEAD_MARKS{0x00u, 0xC0u, 0xE0u, 0xF0u};
    // The shift binds tighter than the or. U+00E9 has one following byte: 0xC0 | 3 gives C3, and
    // the loop below adds A9.
    text += static_cast<char>(LEAD_MARKS[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

/// The byte at which character `index` starts, held to the text.
std::size_t offsetOf(std::string_view text, int index) {
    std::size_t at = 0;
    // A negative index skips the loop and gives 0; one past the end stops at the text's size.
    for (; index > 0 && at < text.size(); --index)
        next(text, at);
    return at;
}

// Counts the characters before a byte offset, which must lie on a character boundary for the count
// to be right.
int indexAt(std::string_view text, std::size_t offset) {
    return offset == std::string_view::npos ? -1 : length(text.substr(0, offset));
}

/// Capitals `first`, `first + stride`, ... `last`, each with its small letter `distance` further on.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t stride;
    char32_t distance;

    // Testing c >= first before the subtraction keeps it from wrapping. With stride 2 from U+0100,
    // U+0102 is a capital and U+0103 is not, being the small letter of U+0102.
    bool hasCapital(char32_t c) const { return c >= first && c <= last && (c - first) % stride == 0; }
};

// The Latin alphabets, with all of Vietnamese.
constexpr CaseRange CASE_RANGES[] = {
    {U'A', U'Z', 1, 32}, {U'À', U'Ö', 1, 32}, {U'Ø', U'Þ', 1, 32}, {U'Ā', U'Į', 2, 1}, {U'Ĺ', U'Ň', 2, 1},
    {U'Ŋ', U'Ŷ', 2, 1},  {U'Ơ', U'Ơ', 1, 1},  {U'Ư', U'Ư', 1, 1},  {U'Ạ', U'Ỹ', 2, 1},
};

std::string mapped(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    for (std::size_t at = 0; at < text.size();)
        append(result, map(next(text, at)));
    return result;
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    const std::string trimmed = trim(text);
    // from_chars takes a minus but no plus, so a plus is stepped over here. "+-5" keeps its plus
    // and is therefore refused instead of read as -5.
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* const end = trimmed.data() + trimmed.size();
    Number value = 0;
    const auto [stop, error] = std::from_chars(trimmed.data() + (plus ? 1 : 0), end, value);
    // Requiring the parse to reach the end refuses "12a"; an empty text or a value too large for
    // the type sets the error.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();)
        characters += next(text, at);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        append(text, character);
    return text;
}

std::string encode(char32_t character) {
    return encode(std::u32string_view(&character, 1));
}

std::string fromBytes(ByteView bytes) {
    // The identity map changes no character, but decoding and encoding again turns malformed bytes
    // into U+FFFD.
    return mapped({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, [](char32_t c) { return c; });
}

Bytes toBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

int length(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count)
        next(text, at);
    return count;
}

char32_t charAt(std::string_view text, int index) {
    std::size_t at = offsetOf(text, index);
    // offsetOf turns a negative index into 0, so that case needs its own test; an index at or past
    // the end shows as the text's size.
    if (index < 0 || at == text.size())
        failIndex(index, length(text));
    return next(text, at);
}

std::string substring(std::string_view text, int start, int count) {
    // The part before the text uses up count: start -2 with count 5 leaves the first 3 characters.
    // A count that falls below zero gives an empty text.
    if (start < 0 && count > 0)
        count += start;
    text.remove_prefix(offsetOf(text, start));
    return std::string(text.substr(0, offsetOf(text, count)));
}

int indexOf(std::string_view text, std::string_view part, int from) {
    // The start goes from characters to bytes, the search runs on bytes, and the hit is turned
    // back: "t" in "Việt" is found at byte 5 and reported as 3.
    return indexAt(text, text.find(part, offsetOf(text, from)));
}

int lastIndexOf(std::string_view text, std::string_view part) {
    return indexAt(text, text.rfind(part));
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

char32_t toLower(char32_t character) {
    for (const CaseRange& range : CASE_RANGES) {
        if (range.hasCapital(character))
            return character + range.distance;
    }
    return character;
}

char32_t toUpper(char32_t character) {
    for (const CaseRange& range : CASE_RANGES) {
        // For characters smaller than the distance the unsigned subtraction wraps to a huge value,
        // which lies beyond every range and so matches none.
        if (range.hasCapital(character - range.distance))
            return character - range.distance;
    }
    return character;
}

std::string toLower(std::string_view text) {
    return mapped(text, toLower);
}

std::string toUpper(std::string_view text) {
    return mapped(text, toUpper);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Both sides pass through decoding, so two different malformed bytes compare as equal.
    return toLower(a) == toLower(b);
}

bool isSpace(char32_t c) {
    constexpr std::u32string_view WIDE_SPACES = U"\x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return c == ' ' || (c >= '\t' && c <= '\r') || (c >= 0x2000 && c <= 0x200A) ||
           WIDE_SPACES.find(c) != std::u32string_view::npos;
}

std::string trim(std::string_view text) {
    // Both ends start at the text's size, so a text of blanks alone yields an empty result. For "
    // ab " first becomes 2 and end 4.
    std::size_t first = text.size();
    std::size_t end = first;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (!isSpace(next(text, at))) {
            first = std::min(first, start);
            end = at;
        }
    }
    return std::string(text.substr(first, end - first));
}

// An empty text passes, since no character in it is refused.
bool isOneWord(std::string_view text) {
    for (const char32_t character : decode(text)) {
        if (character < ' ' || (character >= 0x7F && character <= 0x9F) || isSpace(character))
            return false;
    }
    return true;
}

bool isBlank(std::string_view text) {
    return trim(text).empty();
}

Table<std::string> split(std::string_view text, std::string_view separator) {
    Table<std::string> pieces;
    // An empty separator would be found at 0 forever without shortening the text, so it is ruled
    // out and the whole text comes back as one piece.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(std::string(text.substr(0, at)));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(std::string(text));
    return pieces;
}

std::string join(const Table<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (int i = 0; i < pieces.size(); ++i)
        text.append(i > 0 ? separator : "").append(pieces[i]);
    return text;
}

std::string replace(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, and an empty `from` leaves the text unchanged.
    return join(split(text, from), to);
}

std::optional<int32_t> parseInt(std::string_view text) {
    return parse<int32_t>(text);
}

std::optional<int64_t> parseLong(std::string_view text) {
    return parse<int64_t>(text);
}

std::string detail::join(std::initializer_list<std::string> pieces) {
    std::string text;
    for (const std::string& piece : pieces)
        text += piece;
    return text;
}

std::string detail::format(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // Just one character may stand between the braces, so "{10}" is copied as it is.
        const bool braced = pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}';
        // A character below '0' wraps to a huge slot. Together with slots beyond the given values
        // and plain characters, it falls to the branch that copies the pattern.
        if (const auto slot = braced ? static_cast<std::size_t>(pattern[at + 1] - '0') : values.size();
            slot < values.size()) {
            text += values.begin()[slot];
            // The loop's own step passes the third character of the placeholder.
            at += 2;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

} // namespace kav::text
