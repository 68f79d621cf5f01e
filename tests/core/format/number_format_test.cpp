#include "format/number_format.h"

#include <gtest/gtest.h>

#include "common/calc_error.h"

namespace nagiro {
namespace {

struct TextCase {
    double x;
    const char* text;
};

TEST(FormatGeneralFiles, ExamplesForSevenDigitsAndTwoExponentDigits) {
    const TextCase cases[] = {{1.5, "1.5"},
                              {100, "100"},
                              {0.0001, "0.0001"},
                              {1.234e-5, "1.234E-05"},
                              {12345678, "1.234568E07"},
                              {9999999.4, "9999999"},
                              {-0.25, "-0.25"},
                              {0, "0"},
                              {9999999.6, "1E07"},
                              {0.001, "0.001"},
                              {123.456789, "123.4568"},
                              {1e-300, "1E-300"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.x, 7, 2), c.text) << c.x;
}

TEST(FormatGeneralFiles, OtherPrecisions) {
    EXPECT_EQ(FormatGeneral(0.123456, 5, 2), "0.12346");
    EXPECT_EQ(FormatGeneral(123456, 5, 2), "1.2346E05");
    EXPECT_EQ(FormatGeneral(12345, 5, 2), "12345");
}

TEST(FormatGeneralShortest, FifteenDigitsByDefault) {
    const TextCase cases[] = {{40, "40"},           {9.80665, "9.80665"},
                              {1.1365, "1.1365"},   {0.1 + 0.2, "0.3"},
                              {1e15, "1E15"},       {123456789012345, "123456789012345"},
                              {0.00001, "0.00001"}, {1.5e-6, "1.5E-6"},
                              {-2.5, "-2.5"},       {0, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatShortest(c.x), c.text) << c.x;
}

TEST(FormatFixed, PrecisionThenDecimals) {
    struct {
        double x;
        int p, d;
        const char* text;
    } cases[] = {{70.88300123, 15, 3, "70.883"}, {7.0, 15, 3, "7.000"},
                 {0.0005, 15, 3, "0.001"},       {-0.0004, 15, 3, "0.000"},
                 {1234.5678, 5, 3, "1234.600"},  {2.675, 7, 2, "2.68"},
                 {0.125, 7, 2, "0.13"},          {-1.5, 7, 0, "-2"},
                 {999.9996, 7, 3, "1000.000"},   {0.0, 7, 3, "0.000"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.x, c.p, c.d), c.text) << c.x;
}

TEST(FormatPattern, ReplacesTheDigitGroupOnly) {
    struct {
        double x;
        const char* pattern;
        const char* text;
    } cases[] = {{15.07, "0.0", "15.1"},
                 {6.5621, "砕波限界波高 = 0.000 m", "砕波限界波高 = 6.562 m"},
                 {3.4657, "有義波高 Hs = 0.00 m", "有義波高 Hs = 3.47 m"},
                 {1.0699, "0.000", "1.070"},
                 {5.0, "00.0", "05.0"},
                 {2.5, "0", "3"},
                 {-2.5, "0", "-3"},
                 {1.2, "0.0#", "1.2"},
                 {1.234, "0.0#", "1.23"},
                 {-0.001, "0.00", "0.00"},
                 {42, "no digits", "no digits"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatPattern(c.x, c.pattern), c.text) << c.pattern;
}

TEST(RoundHalfAway, HalvesAwayFromZeroAndRangeChecked) {
    const std::pair<double, int> cases[] = {{0.5, 1},
                                            {-0.5, -1},
                                            {1.4999, 1},
                                            {2.5, 3},
                                            {-2.5, -3},
                                            {0, 0},
                                            {2147483647.4, 2147483647}};
    for (auto [x, n] : cases)
        EXPECT_EQ(RoundHalfAway(x), n) << x;
    EXPECT_THROW(RoundHalfAway(2147483647.5), CalcError);
    EXPECT_THROW(RoundHalfAway(-3e9), CalcError);
}

}  // namespace
}  // namespace nagiro
