#include "format/decimal_digits.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "format/fifteen_digits.h"

namespace nagiro::detail {
namespace {

void stripTrailingZeros(DecimalDigits& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

// Keeps the first `keep` digits, rounding half away from zero on the digit after them.
void keepDigits(DecimalDigits& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    bool roundUp = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    stripTrailingZeros(d);
}

}  // namespace

DecimalDigits decimalDigits(double x) {
    DecimalDigits d;
    d.negative = std::signbit(x);
    if (x == 0.0 || !std::isfinite(x))
        return d;
    std::uint64_t q = 0;
    int exponent = 0;
    if (FifteenDigits(std::fabs(x), q, exponent)) {
        char fifteen[15];
        WriteFifteenDigits(fifteen, q);
        d.digits.assign(fifteen, 15);
        d.exponent = exponent + 1;
        stripTrailingZeros(d);
        return d;
    }
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));  // d.dddddddddddddde±xx
    d.digits.push_back(buffer[0]);
    d.digits.append(buffer + 2, 14);
    d.exponent = std::atoi(buffer + 17) + 1;
    stripTrailingZeros(d);
    return d;
}

void roundSignificant(DecimalDigits& d, int n) {
    keepDigits(d, n);
}

void roundDecimals(DecimalDigits& d, int decimals) {
    if (d.isZero())
        return;
    int keep = d.exponent + decimals;
    if (keep == 0) {
        // Only the rounding digit is left: 0.5 and above rounds up to one unit.
        bool up = d.digits[0] >= '5';
        d.digits = up ? "1" : "";
        d.exponent = up ? 1 - decimals : 0;
        return;
    }
    keepDigits(d, keep);
}

}  // namespace nagiro::detail
