#pragma once

#include "client/platform/Types.h"

#include <optional>
#include <string>
#include <string_view>

namespace kav {

class Message;
class myReader;

/// Texts of money, durations and dates.
class CorvidUtil {
public:
    /// "1.234.567".
    static std::string getMoneys(int64_t m);
    static std::string NumberTostring(std::string_view number);
    /// "01:05", "2h0'", "1d1h".
    static std::string getTime(int64_t timeRemainS);
    /// "5p", "2h0'", "1d1h".
    static std::string getTimeAgo(int64_t timeRemainS);
    /// "14/11/2023 22h", in UTC, of seconds since 1970.
    static std::string getDate(int64_t second);
    /// "7h0m", in UTC+7, of milliseconds since 1970.
    static std::string getDate2(int64_t millis);
    /// "05", "45".
    static std::string twoDigits(int64_t number);
    static std::string Replace(std::string_view text, std::string_view search, std::string_view replacement);
    /// 0..max-1.
    static int randomNumber(int max);

    /// A 32-bit length and that many bytes; none when the length is bad.
    static std::optional<Bytes> readByteArray(Message& message);
    static std::optional<Bytes> readByteArray(myReader& reader);
};

} // namespace kav
