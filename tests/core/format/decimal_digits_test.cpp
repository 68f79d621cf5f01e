#include "format/decimal_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "random_values.h"

namespace nagiro::detail {
namespace {

// printf's 15 significant digits, as the digits were always made.
DecimalDigits reference(double x) {
    DecimalDigits d;
    d.negative = std::signbit(x);
    if (x == 0.0 || !std::isfinite(x))
        return d;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));
    d.digits.push_back(buffer[0]);
    d.digits.append(buffer + 2, 14);
    d.exponent = std::atoi(buffer + 17) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

void expectSame(double x) {
    const DecimalDigits got = decimalDigits(x), want = reference(x);
    ASSERT_EQ(got.digits, want.digits) << want.digits << "e" << want.exponent;
    ASSERT_EQ(got.exponent, want.exponent) << want.digits;
    ASSERT_EQ(got.negative, want.negative) << want.digits;
}

TEST(DecimalDigits, SameAsPrintfAtTheEdgesOfTheIntegerPath) {
    for (double x : {1e-8, 1e-8 * (1 - 1e-16), 9.99999999999999e-9, 1e15, 1e15 * (1 - 1e-16),
                     999999999999999.5, 99999999999999.95, 0.1, 0.5, 1.0, -2.5, 8e-06,
                     123456789012345.6, 1.2345678901234549, 5e-324, 1e300, -0.0}) {
        expectSame(x);
    }
}

TEST(DecimalDigits, SameAsPrintfForMillionsOfValues) {
    testing::ForRandomValues(1'000'000, 15, [](double v) { expectSame(v); });
}

}  // namespace
}  // namespace nagiro::detail
