/*
 * Does whole-number maths, draws random numbers and writes large numbers as short texts. The angle
 * functions rest on two tables for 0..90 degrees: the tangents are built from the sines at compile
 * time, and the other quadrants are folded back onto that range.
 */
#include "client/platform/Res.h"

#include "client/platform/Cout.h"
#include "client/platform/MyRandom.h"
#include "client/platform/Text.h"
#include "client/ui/mResources.h"

namespace kav {
namespace {

constexpr FixedTable sinz{0,    18,   36,   54,   71,   89,   107,  125,  143,  160,  178, 195, 213, 230, 248,  265,
                          282,  299,  316,  333,  350,  367,  384,  400,  416,  433,  449, 465, 481, 496, 512,  527,
                          543,  558,  573,  587,  602,  616,  630,  644,  658,  672,  685, 698, 711, 724, 737,  749,
                          761,  773,  784,  796,  807,  818,  828,  839,  849,  859,  868, 878, 887, 896, 904,  912,
                          920,  928,  935,  943,  949,  956,  962,  968,  974,  979,  984, 989, 994, 998, 1002, 1005,
                          1008, 1011, 1014, 1016, 1018, 1020, 1022, 1023, 1023, 1024, 1024};

// Sine over cosine, times 1024: entry 45 is 724 * 1024 / 724 = 1024. The cosine at 90 is 0, so
// that entry is set by hand to the largest int, and `atan` finds an entry for any argument.
constexpr auto tanz = [] {
    FixedTable<int, 91> table;
    for (int degrees = 0; degrees < 90; ++degrees)
        table[degrees] = sinz[degrees] * 1024 / sinz[90 - degrees];
    table[90] = INT32_MAX;
    return table;
}();

constexpr int64_t THOUSAND = 1'000;
constexpr int64_t MILLION = 1'000'000;
constexpr int64_t BILLION = 1'000'000'000;

/// The number in whole units and a fraction cut to steps of 1/10 or 1/100, without trailing zeros.
std::string inUnits(int64_t number, int64_t unit, int steps, std::string_view unitName) {
    // The added `steps` keeps leading zeros: 1,050,000 in millions with 100 steps gives 105, then
    // "05", and the text starts with "1,05". A fraction of zeros is erased whole, and the comma
    // goes with it.
    std::string fraction = std::to_string(steps + number % unit / (unit / steps)).substr(1);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return text::concat(number / unit, fraction.empty() ? "" : ",", fraction, unitName);
}

} // namespace

int Res::sin(int a) {
    a = fixangle(a);
    if (a < 180)
        return sinz[a < 90 ? a : 180 - a];
    // 200 degrees reads entry 20 and gives -350.
    return -sinz[a < 270 ? a - 180 : 360 - a];
}

int Res::cos(int a) {
    // Turning first keeps the sum within 90..449, which `sin` accepts; 700 + 90 would be beyond
    // it.
    return sin(fixangle(a) + 90);
}

int Res::atan(int a) {
    return static_cast<int>(std::lower_bound(tanz.begin(), tanz.end(), a) - tanz.begin());
}

int Res::angle(int dx, int dy) {
    if (dx == 0)
        return dy > 0 ? 90 : 270;
    // Works on the size of the slope, and the signs pick the quadrant: (-10, 10) has slope 1024,
    // which is 45 degrees, and gives 180 - 45 = 135. `dy * 1024` has to fit an int.
    const int a = atan(abs(checkedDiv(dy * 1024, dx)));
    if (dy >= 0)
        return dx > 0 ? a : 180 - a;
    return dx < 0 ? 180 + a : 360 - a;
}

int Res::sqrt(int a) {
    if (a < 1)
        return 0;
    // Newton's method, in 64 bits so that the largest int can take the + 1. It stops once two
    // guesses differ by at most one: for 16 they run 8, 5, 3, 3.
    int64_t x = (int64_t{a} + 1) / 2;
    while (true) {
        const int64_t y = a / (2 * x) + x / 2;
        if (x - y <= 1 && y - x <= 1)
            return static_cast<int>(y);
        x = y;
    }
}

int Res::random(int a, int b) {
    return a + random(b - a);
}

int Res::random(int a) {
    return RandomSources::gI().game.nextInt(a);
}

int Res::random_Am(int a, int b) {
    const int magnitude = random(a, b);
    return random(2) == 0 ? -magnitude : magnitude;
}

int Res::random_Am_0(int a) {
    return abs(a) < 2 ? 0 : random(1, abs(a));
}

int Res::paintRandom(int a, int b) {
    return a + paintRandom(b - a);
}

int Res::paintRandom(int a) {
    return RandomSources::gI().paint.nextInt(a);
}

Table<std::string> Res::split(std::string_view text, std::string_view separator) {
    return separator.empty() ? Table<std::string>{std::string(text)} : text::split(text, separator);
}

std::string Res::replace(std::string_view text, std::string_view search, std::string_view replacement) {
    return text::replace(text, search, replacement);
}

std::string Res::formatNumber(int64_t number) {
    if (number >= BILLION)
        return inUnits(number, BILLION, 10, mResources::billion);
    if (number >= MILLION)
        return inUnits(number, MILLION, 10, mResources::million);
    return std::to_string(number);
}

std::string Res::formatNumber2(int64_t number) {
    if (number >= BILLION)
        return inUnits(number, BILLION, 100, mResources::billion);
    if (number >= MILLION)
        return inUnits(number, MILLION, 100, mResources::million);
    // 12,345 gives "12,34k": the digits are cut, not rounded.
    if (number >= 10 * THOUSAND)
        return inUnits(number, THOUSAND, 100, "k");
    return std::to_string(number);
}

void Res::outz(std::string_view s) {
    Cout::Log(s);
}

void Res::err(std::string_view s) {
    Cout::LogError(s);
}

} // namespace kav
