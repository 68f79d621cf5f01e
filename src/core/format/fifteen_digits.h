#pragma once
// The 15 significant digits of a double, correctly rounded, by exact integer arithmetic: the
// fast path of the number formatting, which used to ask printf for every value.

#include <cstdint>

namespace nagiro {

// For 1e-8 ≤ a < 1e15: q, the 15 significant digits of a rounded to nearest (10^14 ≤ q <
// 10^15), and the decimal exponent of the first digit, a ≈ q·10^(exponent − 14). False
// outside that range (and for zero, subnormals, infinities, NaN) and where a lies exactly
// half-way between two 15-digit numbers: the caller's exact formatting decides those.
bool FifteenDigits(double a, std::uint64_t& q, int& exponent);

// q < 10^15 as exactly 15 digits, v < 10^8 as exactly 8, leading zeros included; no
// terminating zero.
void WriteFifteenDigits(char* out, std::uint64_t q);
void WriteEightDigits(char* out, std::uint32_t v);

}  // namespace nagiro
