#include "numerics/stream_function_continuation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "numerics/breaking_limit.h"
#include "numerics/stream_function_scaled_system.h"

namespace nagiro {
namespace {

constexpr double kPi = std::numbers::pi;

// How the continuation ends, in units of the depth and gravity: T is T·√(g/d), H is H/d.
TEST(StreamFunctionContinuation, Outcomes) {
    struct Case {
        std::string name;
        double T, H;
        int N;
        ContinuationOutcome outcome;
    };
    const std::vector<Case> cases = {
        {"long wave, raised order", 40, 0.6, 20, ContinuationOutcome::Reached},
        {"deep water at 95 % of the limit", 2.5, 0.16, 20, ContinuationOutcome::Reached},
        {"higher than any wave of this period", 20, 0.8, 20, ContinuationOutcome::AboveLimit},
        {"just above the limit", 8, 0.70, 20, ContinuationOutcome::AboveLimit},
        {"order beyond double precision", 2.5, 0.13, 120, ContinuationOutcome::OrderTooHigh},
    };
    for (const Case& c : cases) {
        const ContinuationResult r = continueToHeight(c.T, c.H, c.N, 200);
        ASSERT_EQ(r.outcome, c.outcome) << c.name;
        const ScaledLayout col{r.N};
        ASSERT_EQ(static_cast<int>(r.x.size()), col.size()) << c.name;
        EXPECT_NEAR(r.x[col.eta(0)] - r.x[col.eta(r.N)], r.height, 1e-12) << c.name;
        EXPECT_LT(r.iterations, 1000) << c.name;
        const double L = 2 * kPi / r.x[col.k()];
        switch (c.outcome) {
            case ContinuationOutcome::Reached:
                EXPECT_EQ(r.height, c.H) << c.name;
                EXPECT_GE(r.N, c.N) << c.name;
                EXPECT_LT(r.height, WaveBreakingLimit(L)) << c.name;
                break;
            case ContinuationOutcome::AboveLimit:
                // The limit is met at its own wavelength, below the height asked for.
                EXPECT_NEAR(r.limitingHeight, WaveBreakingLimit(r.limitingWavelength), 1e-15);
                EXPECT_LT(r.limitingHeight, c.H) << c.name;
                EXPECT_GT(r.height, 0.97 * r.limitingHeight) << c.name;
                break;
            case ContinuationOutcome::OrderTooHigh:
                // Solved at the height asked for, at the largest order that converged.
                EXPECT_EQ(r.height, c.H) << c.name;
                EXPECT_EQ(r.N, r.largestOrder) << c.name;
                EXPECT_GE(r.largestOrder, 32) << c.name;
                EXPECT_LT(r.largestOrder, c.N) << c.name;
                break;
            case ContinuationOutcome::Stalled:
                break;
        }
    }
}

}  // namespace
}  // namespace nagiro
