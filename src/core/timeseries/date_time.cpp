#include "timeseries/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "common/calc_error.h"
#include "common/messages.h"

namespace nagiro {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil algorithms).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// 1899-12-30 counted from 1970-01-01.
const int64_t kEpochOffset = daysFromCivil(1899, 12, 30);

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Digits at the front of s, at most maxDigits of them; advances s.
std::optional<int> takeNumber(std::string_view& s, size_t maxDigits) {
    size_t n = 0;
    int value = 0;
    while (n < s.size() && n < maxDigits && s[n] >= '0' && s[n] <= '9') {
        value = value * 10 + (s[n] - '0');
        ++n;
    }
    if (n == 0)
        return std::nullopt;
    s.remove_prefix(n);
    return value;
}

bool takeChar(std::string_view& s, char c) {
    if (s.empty() || s.front() != c)
        return false;
    s.remove_prefix(1);
    return true;
}

}  // namespace

double EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int ms) {
    const int64_t days =
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
        kEpochOffset;
    const double time = (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + ms) / 86400000.0;
    // Before 1899-12-30 the day count is negative and the time of day is its fraction taken
    // away from it (1899-12-29 06:00 is −1.25), as the files written by earlier versions of
    // the program hold these dates.
    return days < 0 ? static_cast<double>(days) - time : static_cast<double>(days) + time;
}

std::string FormatDateTimeMs(double days) {
    // 0001-01-01 is day −693593, 9999-12-31 day 2958465.
    if (!(days >= -693594.0 && days < 2958466.0))
        throw CalcError(std::string(msg::kRangeError));
    // The whole days count towards zero and the fraction, whatever its sign, is the time of
    // day (the reverse of EncodeDateTime): −1.25 is 1899-12-29 06:00.
    const auto totalMs = static_cast<int64_t>(std::llround(days * 86400000.0));
    const int64_t day = totalMs / 86400000;
    const int64_t msOfDay = (totalMs < 0 ? -totalMs : totalMs) % 86400000;
    int y = 0, m = 0, d = 0;
    civilFromDays(day + kEpochOffset, y, m, d);
    const auto ms = static_cast<int>(msOfDay);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d %03d", y, m, d, ms / 3600000,
                  ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
    return buf;
}

std::optional<double> ParseDateTimeLine(std::string_view s) {
    auto year = takeNumber(s, 4);
    if (!year || !takeChar(s, '/'))
        return std::nullopt;
    auto month = takeNumber(s, 2);
    if (!month || !takeChar(s, '/'))
        return std::nullopt;
    auto day = takeNumber(s, 2);
    if (!day || !takeChar(s, ' '))
        return std::nullopt;
    auto hour = takeNumber(s, 2);
    if (!hour || !takeChar(s, ':'))
        return std::nullopt;
    auto minute = takeNumber(s, 2);
    if (!minute)
        return std::nullopt;
    int second = 0;
    if (takeChar(s, ':')) {
        auto sec = takeNumber(s, 2);
        if (!sec)
            return std::nullopt;
        second = *sec;
    }
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) ||
        *hour > 23 || *minute > 59 || second > 59) {
        return std::nullopt;
    }
    int ms = 0;
    if (!s.empty()) {
        // Only the writer's millisecond field may follow the time.
        if (!takeChar(s, ' '))
            return std::nullopt;
        auto millis = takeNumber(s, 3);
        if (millis) {
            ms = *millis;
            while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
                s.remove_suffix(1);
            if (!s.empty())
                return std::nullopt;
        } else {
            while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
                s.remove_prefix(1);
            if (!s.empty())
                return std::nullopt;
        }
    }
    return EncodeDateTime(*year, *month, *day, *hour, *minute, second, ms);
}

double NowDateTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) %
                    std::chrono::seconds(1);
    return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                          local.tm_min, local.tm_sec, static_cast<int>(ms.count()));
}

}  // namespace nagiro
