#include "timeseries/sample_scaling.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "timeseries/sdf_data_set.h"

namespace nagiro {
namespace {

// The vector path, streamed or not, gives the portable loop's bits for every length and start
// (tails shorter than a vector, starts off the 32-byte boundary), missing codes included.
TEST(ScaleSamples, VectorPathMatchesThePortableLoopBitForBit) {
    std::vector<int16_t> raw;
    for (int i = 0; i < 67; ++i)
        raw.push_back(static_cast<int16_t>(i * 977 - 32000));
    raw[3] = ErrorDataCode;
    raw[40] = ErrorDataCode;
    raw[41] = 32767;
    const double a = static_cast<double>(0.0123f), b = -1.7;
    for (std::size_t start = 0; start < 4; ++start) {
        for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{4},
                              std::size_t{9}, std::size_t{63}}) {
            std::vector<double> expected(n + 4), plain(n + 4), streamed(n + 4);
            ScaleSamplesPortable(raw.data() + start, n, a, b, expected.data() + start);
            ScaleSamples(raw.data() + start, n, a, b, plain.data() + start);
            ScaleSamples(raw.data() + start, n, a, b, streamed.data() + start, true);
            EXPECT_EQ(std::memcmp(expected.data(), plain.data(), expected.size() * 8), 0)
                << start << " " << n;
            EXPECT_EQ(std::memcmp(expected.data(), streamed.data(), expected.size() * 8), 0)
                << start << " " << n;
        }
    }
    double out[4];
    const int16_t four[4] = {ErrorDataCode, 0, -1, 2};
    ScaleSamples(four, 4, 0.5, 1.0, out);
    EXPECT_EQ(out[0], MissingPhysicalValue);
    EXPECT_EQ(out[1], 1.0);
    EXPECT_EQ(out[2], 0.5);
    EXPECT_EQ(out[3], 2.0);
}

}  // namespace
}  // namespace nagiro
