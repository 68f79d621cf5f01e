#pragma once
// The decimal digits of a double, as the formatters round them.

#include <string>

namespace nagiro::detail {

// |x| ≈ 0.d1 d2 … dn × 10^exponent, without trailing zero digits; digits is empty for 0.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
    bool negative = false;
    bool isZero() const { return digits.empty(); }
};

// The value rounded to 15 significant digits (trailing zeros removed).
DecimalDigits decimalDigits(double x);
// Rounds to at most n significant digits, halves away from zero.
void roundSignificant(DecimalDigits& d, int n);
// Rounds to at most `decimals` digits after the decimal point, halves away from zero.
void roundDecimals(DecimalDigits& d, int decimals);

}  // namespace nagiro::detail
