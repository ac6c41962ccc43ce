/*
 * Splits colour and alignment prefixes off text lines and maps colour codes to fonts.
 */
#include "client/ui/LineMarkup.h"

#include "client/platform/Text.h"

namespace kav {

MarkedLine MarkedLine::parse(const std::string& line) {
    if (line.starts_with('|')) {
        const Table<std::string> parts = text::split(line, "|");
        // "|2|Hi" splits into an empty part, "2" and "Hi", hence three parts; with an alignment
        // there are four. A further "|" in the text gives more parts, and the line stays whole.
        const std::optional<int> color = text::parseInt(parts[1]);
        if (color && parts.size() == 3)
            return {parts[2], color};
        if (color && parts.size() == 4) {
            if (const std::optional<int> align = text::parseInt(parts[2]))
                return {parts[3], color, *align};
        }
    }
    return {line, std::nullopt};
}

mFont fontOfColorCode(int code) {
    constexpr FixedTable FONTS{mFont::tahoma_7b_dark, mFont::tahoma_7b_green, mFont::tahoma_7b_blue,
                               mFont::tahoma_7_red,   mFont::tahoma_7_green,  mFont::tahoma_7_blue,
                               mFont::tahoma_7,       mFont::tahoma_7b_red};
    // A code outside the table falls back to the plain face.
    return FONTS.has(code) ? FONTS[code] : mFont::tahoma_7;
}

} // namespace kav
