#pragma once

#include "client/platform/Table.h"
#include "client/platform/mFont.h"

#include <optional>
#include <string>

namespace kav {

/// A line of a bubble or a box, which may begin with "|colour|" or "|colour|alignment|".
struct MarkedLine {
    /// The colour code before any line has set one.
    static constexpr int NO_COLOR = -1;

    /// Players can type a "|" too, so a line whose prefix is malformed stays as it is.
    static MarkedLine parse(const std::string& line);

    std::string text;
    /// Stays in force for the following lines.
    std::optional<int> color;
    int align = mFont::CENTER;
};

/// The fonts of the colour codes on a white ground.
mFont fontOfColorCode(int code);

} // namespace kav
