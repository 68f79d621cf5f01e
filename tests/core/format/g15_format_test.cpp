#include "format/g15_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace nagiro {
namespace {

std::string fast(double v) {
    char buffer[kG15MaxChars];
    return std::string(buffer, writeG15(buffer, v));
}

std::string reference(double v) {
    char buffer[64];
    return std::string(
        buffer,
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15).ptr);
}

TEST(G15Format, SameBytesAsTheExactFormattingAtTheEdges) {
    const double cases[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            0.1,
                            0.5,
                            8e-06,
                            -1.49999999997039,
                            2.66666666666667,
                            1e15,
                            1e15 - 1,
                            999999999999999.0,
                            999999999999999.4,
                            999999999999999.5,
                            9.999999999999995,
                            9.9999999999999995,
                            0.0001,
                            0.00009999999999999999,
                            0.000099999999999999995,
                            1e-5,
                            123456789012345678.0,
                            1.2345678901234549,
                            1.2345678901234551,
                            0.1234567890123455,
                            5e-324,
                            2.2250738585072014e-308,
                            1.7976931348623157e308,
                            1e100,
                            1e-100,
                            3.141592653589793,
                            100.0,
                            1234567.0,
                            0.3,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (double v : cases)
        EXPECT_EQ(fast(v), reference(v)) << reference(v);
}

TEST(G15Format, SameBytesForMillionsOfValues) {
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> wave(-20.0, 20.0);
    std::uniform_int_distribution<int> decade(-12, 18);
    for (int i = 0; i < 1'000'000; ++i) {
        // Any bit pattern, values of the size of the graphs, and decimals of 16 digits (ties).
        const uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        const double typical = wave(random);
        const double scaled = typical * std::pow(10.0, decade(random));
        // 15 digits, then a 5 as the 16th: a value half-way between two 15-digit numbers.
        char text[48];
        std::snprintf(text, sizeof text, "%.14e", scaled);
        std::string half(text);
        half.insert(half.find('e'), "5");
        const double tie = std::strtod(half.c_str(), nullptr);
        for (double v : {any, typical, scaled, tie})
            ASSERT_EQ(fast(v), reference(v)) << reference(v);
    }
}

}  // namespace
}  // namespace nagiro
