/*
 * Pins the number, time, random and log helpers to exact results, including their truncation and
 * late unit changes, so a tidier formula would fail here. The plain tests call static functions
 * directly. Those on the client fixture also use its clock, restart or captured log.
 */
#include "client/platform/CorvidUtil.h"
#include "client/platform/Cout.h"
#include "client/platform/Res.h"
#include "client/platform/mSystem.h"
#include "support/RigTest.h"

#include <set>

namespace kav {
namespace {

using Utilities = ClientTest;
using testing::ElementsAre;

TEST(Trigonometry, FollowsTheWholeDegreeTables) {
    // Values are scaled by 1024 and rounded, and degrees wrap both ways: 719 is the same as -1,
    // whose sine of -17.87 becomes -18.
    const int waves[][3] = {{0, 0, 1024},    {30, 512, 887},   {90, 1024, 0},   {135, 724, -724}, {180, 0, -1024},
                            {270, -1024, 0}, {-30, -512, 887}, {-360, 0, 1024}, {719, -18, 1024}};
    for (const auto& [degrees, sine, cosine] : waves) {
        EXPECT_EQ(Res::sin(degrees), sine) << degrees;
        EXPECT_EQ(Res::cos(degrees), cosine) << degrees;
    }

    // Angles grow from +x toward +y. The direction (3, 4) lies at 53.13 degrees yet yields 54, and
    // the result can be 360 itself, so it does not always fit an index of 0 to 359.
    const int directions[][3] = {{1, 0, 0},    {0, 5, 90},    {0, 0, 270},  {-1, 0, 180},    {3, 4, 54},     {10, 1, 6},
                                 {-1, 1, 135}, {-1, -1, 225}, {1, -1, 315}, {1000, -1, 359}, {2000, -1, 360}};
    for (const auto& [dx, dy, degrees] : directions)
        EXPECT_EQ(Res::angle(dx, dy), degrees) << dx << ", " << dy;
}

TEST(SquareRoot, KeepsItsKnownInexactness) {
    // The roots may miss the whole root by one either way and do not even rise steadily: 9 gives
    // 3, 10 gives 2, 24 gives 5.
    const int roots[][2] = {{-4, 0}, {1, 0}, {2, 1}, {9, 3}, {10, 2}, {16, 3}, {17, 4}, {24, 5}, {10'000, 100}};
    for (const auto& [square, root] : roots)
        EXPECT_EQ(Res::sqrt(square), root) << square;
    EXPECT_NEAR(Res::sqrt(INT32_MAX), 46'340, 1);
}

TEST(AmountTexts, GroupAndAbbreviate) {
    const struct {
        int64_t amount;
        // Fractions are cut, not rounded: 999'999 reads 999,99k. The one-decimal form still writes
        // that amount in plain digits, while the two-decimal form already shortens 12'050.
        const char *grouped, *compact, *oneDecimal, *twoDecimals;
    } cases[] = {
        {999, "999", "999", "999", "999"},
        {1'005, "1.005", "1k", "1005", "1005"},
        {12'050, "12.050", "12,05k", "12050", "12,05k"},
        {12'300, "12.300", "12,3k", "12300", "12,3k"},
        {999'999, "999.999", "999,99k", "999999", "999,99k"},
        {1'050'000, "1.050.000", "1,05m", "1Tr", "1,05Tr"},
        {1'234'567, "1.234.567", "1,23m", "1,2Tr", "1,23Tr"},
        {3'000'000'000'000, "3.000.000.000.000", "3000b", "3000Tỉ", "3000Tỉ"},
        {-999, "-999", "-999", "-999", "-999"},
        {-1'500, "-1.500", "-1,5k", "-1500", "-1500"},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(CorvidUtil::getMoneys(expected.amount), expected.grouped);
        EXPECT_EQ(mSystem::numberTostring(expected.amount), expected.compact);
        EXPECT_EQ(Res::formatNumber(expected.amount), expected.oneDecimal);
        EXPECT_EQ(Res::formatNumber2(expected.amount), expected.twoDecimals);
    }
    // This amount has no positive counterpart in 64 bits, so negating it before formatting would
    // overflow.
    EXPECT_EQ(mSystem::numberTostring(INT64_MIN), "-9223372036,85b");
}

TEST(TimeTexts, ChangeUnitOneStepLate) {
    // A unit gives way only after its limit is passed: 60 seconds read 00:60, and 3659 still read
    // 60:59.
    const std::tuple<int, const char*, const char*> cases[] = {
        {-5, "00:00", "1p"},    {60, "00:60", "1p"},          {61, "01:01", "1p"},     {3659, "60:59", "60p"},
        {3660, "1h1'", "1h1'"}, {89'999, "24h59'", "24h59'"}, {90'000, "1d1h", "1d1h"}};
    for (const auto& [seconds, left, ago] : cases) {
        EXPECT_EQ(CorvidUtil::getTime(seconds), left);
        EXPECT_EQ(CorvidUtil::getTimeAgo(seconds), ago);
    }
    // Both calls take the same instant, 22:13 UTC, first in seconds and then in milliseconds; the
    // second text is seven hours ahead.
    EXPECT_EQ(CorvidUtil::getDate(1'700'000'000), "14/11/2023 22h");
    EXPECT_EQ(CorvidUtil::getDate2(1'700'000'000'000), "5h13m");
}

TEST_F(Utilities, CountdownsShowTheirLargestUnits) {
    // The clock must stand still during this test: one elapsed millisecond would already turn the
    // one-second case into an empty text.
    const int64_t now = mSystem::currentTimeMillis();
    const std::tuple<int, const char*, const char*> cases[] = {{1, "01", "1s"},          {300, "5m00", "5m"},
                                                               {7500, "2h05m", "2h"},    {14'400, "4h", "4h"},
                                                               {104'400, "1d05h", "1d"}, {2'592'000, "30d", "30d"}};
    for (const auto& [seconds, full, brief] : cases) {
        EXPECT_EQ(mSystem::getTimeCountDown(now, seconds, false, false), full);
        EXPECT_EQ(mSystem::getTimeCountDown(now, seconds, false, true), brief);
    }
    EXPECT_EQ(mSystem::getTimeCountDown(now - 1, 300, true, false), "299");
    EXPECT_EQ(mSystem::getTimeCountDown(now - 1, 1, false, false), "");
}

TEST_F(Utilities, RandomNumbersCoverTheirRangeAndNoMore) {
    // The set sorts and removes duplicates, so ElementsAre shows the whole range drawn. Only
    // lambdas without captures convert to this function pointer.
    const auto valuesOf = [](int (*draw)()) {
        std::set<int> values;
        for (int i = 0; i < 200; ++i)
            values.insert(draw());
        return values;
    };
    // The upper bound is excluded, unless both bounds are equal.
    EXPECT_THAT(valuesOf([] { return Res::random(-1, 2); }), ElementsAre(-1, 0, 1));
    EXPECT_THAT(valuesOf([] { return Res::random(5, 5); }), ElementsAre(5));
    EXPECT_THAT(valuesOf([] { return Res::random_Am(1, 3); }), ElementsAre(-2, -1, 1, 2));
    EXPECT_THAT(valuesOf([] { return Res::random_Am_0(-3); }), ElementsAre(1, 2));
    EXPECT_ANY_THROW(Res::random(-1));
}

TEST_F(Utilities, PaintingDoesNotMoveTheGamesRandomNumbers) {
    const int unpainted = Res::random(INT32_MAX);
    // Restarting brings the sequence back to its beginning; otherwise the next draw would differ
    // whether or not painting had used any numbers.
    restart();
    Res::paintRandom(10);
    EXPECT_EQ(Res::random(INT32_MAX), unpainted);
    enter(1);
    EXPECT_NE(Res::random(INT32_MAX), unpainted);
}

TEST_F(Utilities, TheDebugLogIsSilentUntilSwitchedOn) {
    Cout::println("unseen");
    Res::err("unseen");
    mSystem::gI().isTest = true;
    Cout::println("a");
    Cout::println("b");
    // Lines written before the switch are dropped rather than held back for later.
    EXPECT_THAT(logLines(), ElementsAre(">>>--- a", "***--- b"));
}

} // namespace
} // namespace kav
