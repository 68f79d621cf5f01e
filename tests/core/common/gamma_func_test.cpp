#include "common/gamma_func.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace nagiro {
namespace {

TEST(GammaFunc, ExactAtIntegersAndHalfIntegersAndTheRecursionElsewhere) {
    const double sqrtPi = std::sqrt(std::numbers::pi);
    struct {
        double x, value;
    } cases[] = {{1, 1},
                 {2, 1},
                 {5, 24},
                 {0.5, sqrtPi},
                 {1.5, 0.5 * sqrtPi},
                 {2.5, 0.75 * sqrtPi},
                 {1.2, 1},
                 {0.7, sqrtPi},
                 {2.2, 1.2}};
    for (const auto& c : cases)
        EXPECT_NEAR(gammaFunc(c.x), c.value, 1e-14) << c.x;
}

}  // namespace
}  // namespace nagiro
