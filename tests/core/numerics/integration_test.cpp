#include "numerics/integration.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nagiro {
namespace {

TEST(IntegrateGL, PolynomialsAndSigns) {
    EXPECT_NEAR(IntegrateGL(0, 2, [](double x) { return x * x; }), 8.0 / 3.0, 1e-15);
    EXPECT_NEAR(IntegrateGL(2, 0, [](double x) { return x * x; }), -8.0 / 3.0, 1e-15);
    // Degree 17 is exact for the 9-point rule.
    EXPECT_NEAR(IntegrateGL(0, 0.5, [](double x) { return std::pow(x, 17); }),
                std::pow(0.5, 18) / 18, 1e-20);
    EXPECT_NEAR(IntegrateGL(-3, 7, [](double x) { return std::exp(-x * x); }),
                std::sqrt(M_PI) / 2 * (std::erf(7) + std::erf(3)), 1e-13);
}

TEST(IntegrateGL, ZeroIntegrandBisectsUntilPiecesAreShorterThanOne) {
    // Zero everywhere is accepted at the first level when the interval is short.
    int calls = 0;
    EXPECT_EQ(IntegrateGL(0, 0.5,
                          [&](double) {
                              ++calls;
                              return 0.0;
                          }),
              0.0);
    EXPECT_EQ(calls, 18);  // one bisection: two 9-point rules
    calls = 0;
    // A length of exactly 1 is still split (the test is strict).
    IntegrateGL(0, 1, [&](double) {
        ++calls;
        return 0.0;
    });
    EXPECT_EQ(calls, 18 + 36);
}

TEST(IntegrateGL, SingularIntegrandTerminates) {
    const double v = IntegrateGL(0, 1, [](double x) { return 1.0 / std::sqrt(x); });
    EXPECT_NEAR(v, 2.0, 1e-6);
}

}  // namespace
}  // namespace nagiro
