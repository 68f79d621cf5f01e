#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "format/number_format.h"
#include "random_values.h"

namespace nagiro {
namespace {

std::string written(double x, int precision, int exponentDigits) {
    char buffer[kGeneralMaxChars];
    return std::string(buffer, writeGeneral(buffer, x, precision, exponentDigits));
}

// The string-free writer of the exports gives FormatGeneral's text.
TEST(WriteGeneral, SameTextAsFormatGeneral) {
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
                          FormatGeneral(x, precision, exponentDigits))
                    << x << " P" << precision << " D" << exponentDigits;
            }
        }
    }
    testing::ForRandomValues(300'000, 7, [](double x) {
        ASSERT_EQ(written(x, 7, 2), FormatGeneral(x, 7, 2)) << x;
        ASSERT_EQ(written(x, 12, 3), FormatGeneral(x, 12, 3)) << x;
    });
}

}  // namespace
}  // namespace nagiro
