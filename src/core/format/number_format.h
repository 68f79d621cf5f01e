#pragma once
// The three forms in which numbers reach the user, and the shared rounding helper.
//
// All of them round the decimal form of the value to 15 significant digits first, as the
// program has always shown numbers, and then round halves away from zero: 0.125 with two
// decimals is "0.13", 2.675 is "2.68". A result that rounds to zero carries no minus sign.

#include <cstdint>
#include <string>
#include <string_view>

namespace nagiro {

// Pattern form: the first digit group of pattern ("0", "0.000", "00.0", "0.0#") is replaced
// by x with that many decimals ('#' decimals are dropped when zero); the rest is literal.
// formatPattern(1.23456, "有義波高 Hs = 0.00 m") == "有義波高 Hs = 1.23 m".
std::string formatPattern(double x, std::string_view pattern);

// fixed(p, d): fixed notation rounded to at most p significant digits, with exactly d
// decimals. When the integer part has more than p digits the scientific form of
// formatShortest is used instead.
std::string formatFixed(double x, int precision, int decimals);

// The general format: the shortest form with up to `precision` significant digits (15 by
// default); scientific ("1.5E-6", "1E20") when the value is below 0.00001 or has more
// integer digits than the precision.
std::string formatShortest(double x, int precision = 15);

// FormatGeneral(x, P, D) of files and dialogs: P significant digits, scientific when the
// decimal exponent e (x ≈ 0.d1d2…·10^e) is above P or below −3, with at least D exponent
// digits and no plus sign ("1.234E-05", "1.234568E07").
std::string FormatGeneral(double x, int precision, int exponentDigits);
// The same text written at out (no terminating zero) for the large exports; returns the end.
// kGeneralMaxChars is room enough for precisions up to 15 and up to 3 exponent digits.
inline constexpr int kGeneralMaxChars = 40;
char* writeGeneral(char* out, double x, int precision, int exponentDigits);

// The 32-bit integer nearest to x, halves away from zero. Throws "範囲チェックエラー" when
// the result does not fit a signed 32-bit integer (and for NaN).
int32_t RoundHalfAway(double x);

}  // namespace nagiro
