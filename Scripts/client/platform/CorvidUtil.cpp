/*
 * Formats numbers, durations and dates as short texts, and forwards random numbers, replacing and
 * byte arrays to their own classes. `getTime` and `getTimeAgo` share `longDuration` from 3660
 * seconds upwards and differ only below that. Both dates go through `utcOf`, which fails on a time
 * that the calendar cannot hold.
 */
#include "client/platform/CorvidUtil.h"

#include "client/net/Message.h"
#include "client/platform/Cout.h"
#include "client/platform/MyRandom.h"
#include "client/platform/Text.h"

#include <ctime>

namespace kav {
namespace {

constexpr int64_t MINUTE = 60;
constexpr int64_t HOUR = 60 * MINUTE;
constexpr int64_t DAY = 24 * HOUR;

// Each unit lasts one step beyond its natural end, so "00:60", "60:59" and "24h59'" all occur.
constexpr int64_t FIRST_WITH_MINUTES = MINUTE + 1;
constexpr int64_t FIRST_WITH_HOURS = HOUR + MINUTE;
// 89,999 seconds still read "24h59'", and 90,000 read "1d1h".
constexpr int64_t FIRST_WITH_DAYS = DAY + HOUR;

std::string longDuration(int64_t seconds) {
    if (seconds >= FIRST_WITH_DAYS)
        return text::concat(seconds / DAY, "d", seconds % DAY / HOUR, "h");
    return text::concat(seconds / HOUR, "h", seconds % HOUR / MINUTE, "'");
}

std::tm utcOf(int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm fields{};
    // `gmtime_r` fills a struct of the caller, unlike `gmtime`, whose shared buffer another thread
    // could overwrite.
    if (!gmtime_r(&time, &fields))
        fail("a date beyond the calendar");
    return fields;
}

} // namespace

// Grouping works on the digits as text and never negates, so the smallest int64_t needs no special
// case.
std::string CorvidUtil::getMoneys(int64_t m) {
    return NumberTostring(std::to_string(m));
}

std::string CorvidUtil::NumberTostring(std::string_view number) {
    std::u32string grouped = text::decode(number);
    const int firstDigit = number.starts_with('-') ? 1 : 0;
    // Goes from right to left, so an insertion does not shift the places still to come: "1234567"
    // gets a dot at 4, then at 1, giving "1.234.567". Stopping at `firstDigit` keeps "-123" from
    // becoming "-.123".
    for (int at = static_cast<int>(grouped.size()) - 3; at > firstDigit; at -= 3)
        grouped.insert(static_cast<std::size_t>(at), 1, U'.');
    return text::encode(grouped);
}

std::string CorvidUtil::getTime(int64_t timeRemainS) {
    if (timeRemainS >= FIRST_WITH_HOURS)
        return longDuration(timeRemainS);
    // A time already past shows as "00:00".
    const int64_t seconds = std::max<int64_t>(timeRemainS, 0);
    // 60 seconds stay "00:60" and 61 become "01:01"; 3659 give 60 minutes and "60:59".
    const int64_t minutes = seconds >= FIRST_WITH_MINUTES ? seconds / MINUTE : 0;
    return twoDigits(minutes) + ":" + twoDigits(seconds - minutes * MINUTE);
}

std::string CorvidUtil::getTimeAgo(int64_t timeRemainS) {
    if (timeRemainS >= FIRST_WITH_HOURS)
        return longDuration(timeRemainS);
    // Less than a minute, or a negative time, counts as "1p".
    return text::concat(std::max<int64_t>(timeRemainS / MINUTE, 1), "p");
}

std::string CorvidUtil::getDate(int64_t second) {
    const std::tm date = utcOf(second);
    // `tm_mon` counts from 0 and `tm_year` from 1900.
    return text::concat(date.tm_mday, "/", date.tm_mon + 1, "/", date.tm_year + 1900, " ", date.tm_hour, "h");
}

std::string CorvidUtil::getDate2(int64_t millis) {
    // Adding seven hours before the UTC split gives the UTC+7 clock without a time zone database,
    // so 0 becomes "7h0m".
    const std::tm date = utcOf(millis / 1000 + 7 * HOUR);
    return text::concat(date.tm_hour, "h", date.tm_min, "m");
}

std::string CorvidUtil::twoDigits(int64_t number) {
    return text::concat(number < 10 ? "0" : "", number);
}

std::string CorvidUtil::Replace(std::string_view text, std::string_view search, std::string_view replacement) {
    return text::replace(text, search, replacement);
}

int CorvidUtil::randomNumber(int max) {
    return RandomSources::gI().sharedRandom.nextInt(max);
}

std::optional<Bytes> CorvidUtil::readByteArray(Message& message) {
    return message.reader().readByteArray();
}

std::optional<Bytes> CorvidUtil::readByteArray(myReader& reader) {
    auto array = reader.readByteArray();
    // An overrun is only logged; the caller gets the result of the read either way.
    if (reader.available() < 0)
        Cout::LogError("LOI DOC readByteArray dos  CORVIDUTIL");
    return array;
}

} // namespace kav
