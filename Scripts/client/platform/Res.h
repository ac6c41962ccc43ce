#pragma once

#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <string>
#include <string_view>

namespace kav {

/// Whole-degree trigonometry scaled by 1024, distances, random numbers and the texts of large amounts.
class Res {
public:
    /// For -360..719 degrees.
    static int sin(int a);
    static int cos(int a);
    /// The first whole degree whose tangent reaches a / 1024.
    static int atan(int a);
    /// 0..360; 0 is along +x and 90 along +y.
    static int angle(int dx, int dy);
    /// Adds or takes one turn at most.
    static constexpr int fixangle(int angle) { return angle >= 360 ? angle - 360 : angle < 0 ? angle + 360 : angle; }

    /// Can be off by one (16 gives 3); ranges and flight paths are tuned to that.
    static int sqrt(int a);
    static int getDistance(int x, int y) { return sqrt(x * x + y * y); }
    static int distance(int x1, int y1, int x2, int y2) { return getDistance(x1 - x2, y1 - y2); }
    static constexpr int abs(int i) { return i < 0 ? -i : i; }
    /// -1, 0 or 1.
    static constexpr int sign(int i) { return (i > 0) - (i < 0); }
    /// All four edges count as inside.
    static constexpr bool inRect(int x1, int y1, int width, int height, int x2, int y2) {
        return x2 >= x1 && x2 <= x1 + width && y2 >= y1 && y2 <= y1 + height;
    }

    /// a..b-1, or b when the two are equal.
    static int random(int a, int b);
    /// 0..a-1, or 0 when a is 0.
    static int random(int a);
    /// `random(a, b)` with a random sign.
    static int random_Am(int a, int b);
    /// 1..|a|-1, or 0 when there is no such number.
    static int random_Am_0(int a);
    /// `random` for paint code. It has a source of its own, so that a shown and a hidden tab play alike.
    static int paintRandom(int a, int b);
    static int paintRandom(int a);

    /// Keeps empty pieces; an empty separator gives the whole text.
    static Table<std::string> split(std::string_view text, std::string_view separator);
    static std::string replace(std::string_view text, std::string_view search, std::string_view replacement);
    static std::string changeString(std::string_view text) { return std::string(text); }
    /// Millions and billions with one decimal.
    static std::string formatNumber(int64_t number);
    /// From ten thousand up, with two decimals at most.
    static std::string formatNumber2(int64_t number);

    // Silent unless `mSystem::isTest` is set.
    static void outz(std::string_view s);
    static void err(std::string_view s);
};

class Math {
public:
    static constexpr int abs(int i) { return Res::abs(i); }
    static constexpr int min(int x, int y) { return x < y ? x : y; }
    static constexpr int max(int x, int y) { return x > y ? x : y; }
    /// Wraps, and is 1 for an exponent below 1.
    static constexpr int pow(int data, int x) {
        int power = 1;
        for (int i = 0; i < x; ++i)
            power *= data;
        return power;
    }
};

} // namespace kav
