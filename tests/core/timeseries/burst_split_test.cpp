#include "timeseries/burst_split.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "timeseries/byte_io.h"

namespace nagiro {
namespace {

// The transposed path (multiples of 8 channels) and its tail of fewer than 8 samples give the
// same arrays as the value-by-value split, for every channel count and length.
TEST(SplitBurst, SameArraysAsTheValueByValueSplit) {
    for (std::size_t nch : {1u, 3u, 8u, 16u, 24u}) {
        for (std::size_t ns : {0u, 1u, 7u, 8u, 9u, 100u}) {
            std::string bytes(2 * nch * ns, '\0');
            for (std::size_t b = 0; b < bytes.size(); ++b)
                bytes[b] = static_cast<char>((b * 37 + nch) & 0xFF);
            std::vector<std::vector<int16_t>> expected(nch, std::vector<int16_t>(ns, 1)),
                got(nch, std::vector<int16_t>(ns, 2));
            std::vector<int16_t*> expectedPointers, gotPointers;
            for (std::size_t j = 0; j < nch; ++j) {
                expectedPointers.push_back(expected[j].data());
                gotPointers.push_back(got[j].data());
            }
            deinterleaveBurst(bytes.data(), nch, ns, expectedPointers.data());
            SplitBurst(bytes.data(), nch, ns, gotPointers.data());
            EXPECT_EQ(got, expected) << nch << " channels, " << ns << " samples";
        }
    }
}

}  // namespace
}  // namespace nagiro
