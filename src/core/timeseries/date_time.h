#pragma once
// Date-times of the time-series files: 64-bit floats counting days since 1899-12-30 00:00,
// the fraction being the time of day, shown as "yyyy/mm/dd hh:nn:ss zzz". Before 1899-12-30
// the count is negative and its fraction is still the time of day: 1899-12-29 06:00 is −1.25.

#include <optional>
#include <string>
#include <string_view>

namespace nagiro {

// Days of the date and time given by its parts (month 1..12, day 1..31, hour 0..23 ...).
double EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int ms);

// "yyyy/mm/dd hh:nn:ss zzz" (zzz: milliseconds, three digits), rounded to the nearest
// millisecond. Throws the range message outside the years 1..9999 (and for NaN).
std::string FormatDateTimeMs(double days);

// The local date and time now, in days since 1899-12-30 (to the millisecond).
double NowDateTime();

// A line that begins with "yyyy/mm/dd hh:nn:ss" (numbers may have fewer digits; the seconds
// may be left out), optionally followed by a blank and a number of milliseconds. Anything
// else gives nullopt.
std::optional<double> ParseDateTimeLine(std::string_view line);

}  // namespace nagiro
