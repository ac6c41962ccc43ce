#pragma once

#include "client/platform/Types.h"

#include <string>
#include <string_view>

namespace kav {

class Char;
class mGraphics;

/// One of the five base values that potential points raise.
class Stat {
public:
    /// Also the rows of the skill tab, and the numbers that the request uses.
    enum Kind { HP, KI, POWER, ARMOR, CRITICAL, COUNT };
    static constexpr int ROW_HEIGHT = 30;

    Stat(const Char& owner, int kind);

    std::string_view name() const;
    std::string_view question() const;
    int64_t base() const { return base_; }
    int gain() const { return gain_; }
    /// Of so many steps in a row, each dearer than the last.
    int64_t cost(int steps) const;

    void paintRow(mGraphics& g, Rect row, bool isSelected) const;

private:
    int kind_;
    int64_t base_ = 0;
    int gain_ = 0;
    int costPerPower_;
};

/// The pieces that stat rows and skill rows share.
namespace skillRow {

void paintFrame(mGraphics& g, Rect row, bool isSelected);
/// In the warmer colours of an intrinsic or a pet's skill.
void paintWarmBackground(mGraphics& g, Rect row, bool isSelected);
void paintIcon(mGraphics& g, Rect row, int iconId);
constexpr Point firstLine(Rect row) {
    return {row.x + 35, row.y + 3};
}
constexpr Point secondLine(Rect row) {
    return {row.x + 35, row.y + 15};
}

} // namespace skillRow
} // namespace kav
