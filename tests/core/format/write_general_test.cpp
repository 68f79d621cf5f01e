#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "format/decimal_digits.h"
#include "format/number_format.h"
#include "random_values.h"

namespace nagiro {
namespace {

std::string written(double x, int precision, int exponentDigits) {
    char buffer[kGeneralMaxChars];
    return std::string(buffer, writeGeneral(buffer, x, precision, exponentDigits));
}

// The general format spelt out with strings: printf's 15 digits (decimalDigits, tested
// against printf), rounded half away from zero, laid out as the files have it.
std::string reference(double x, int precision, int exponentDigits) {
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    detail::DecimalDigits d = detail::decimalDigits(x);
    detail::roundSignificant(d, precision);
    if (d.isZero())
        return "0";
    std::string out = d.negative ? "-" : "";
    if (d.exponent > precision || d.exponent < -3) {
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1)
            out += "." + d.digits.substr(1);
        const int e = d.exponent - 1;
        std::string shown = std::to_string(std::abs(e));
        shown.insert(0, static_cast<std::size_t>(std::max(0, exponentDigits - int(shown.size()))),
                     '0');
        return out + "E" + (e < 0 ? "-" : "") + shown;
    }
    if (d.exponent <= 0)
        return out + "0." + std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
    std::string digits = d.digits;
    if (static_cast<int>(digits.size()) < d.exponent)
        digits.resize(static_cast<std::size_t>(d.exponent), '0');
    out += digits.substr(0, static_cast<std::size_t>(d.exponent));
    if (static_cast<int>(digits.size()) > d.exponent)
        out += "." + digits.substr(static_cast<std::size_t>(d.exponent));
    return out;
}

// The string-free writer of the exports (and FormatGeneral, which uses it) gives that text.
TEST(WriteGeneral, SameTextAsTheStringForm) {
    const double edges[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            0.5,
                            9999999.5,
                            99999995.0,
                            0.00099999995,
                            0.001,
                            1e-4,
                            1.2345675,
                            -8e-06,
                            1e15,
                            1e-8,
                            123456789.0,
                            5e-324,
                            1e300,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (int precision : {1, 4, 7, 8, 9, 15}) {
        for (int exponentDigits : {0, 2, 3}) {
            for (double x : edges) {
                ASSERT_EQ(written(x, precision, exponentDigits),
                          reference(x, precision, exponentDigits))
                    << x << " P" << precision << " D" << exponentDigits;
            }
        }
    }
    testing::ForRandomValues(300'000, 7, [](double x) {
        ASSERT_EQ(written(x, 7, 2), reference(x, 7, 2)) << x;
        ASSERT_EQ(written(x, 12, 3), reference(x, 12, 3)) << x;
    });
}

}  // namespace
}  // namespace nagiro
