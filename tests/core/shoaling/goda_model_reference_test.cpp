// Goda's model against an independent step-by-step implementation in 30-digit arithmetic
// (tests/reference/goda_model_reference.py): every statistic at every estimation point of a
// march from deep water, for three slopes and four deep-water steepnesses.
#include <gtest/gtest.h>

#include <iterator>
#include <numbers>

#include "settings/coefficient_set.h"
#include "shoaling/beach_profile.h"
#include "shoaling/goda_model.h"

namespace nagiro {
namespace {

struct GodaReferenceRow {
    double slope, H0, T0, depth;  // plane slope (–), H0' (m), T1/3 (s), estimation depth (m)
    double Hrms, Hmean, H3, H10, H100, H250;  // (m)
    double eta;                               // set-up (m)
    double x1;                                // breaker limit of the highest section (H/H0)
};

constexpr GodaReferenceRow kRows[] = {
#include "core/shoaling/goda_model_reference.inc"
};

// The march is the same algorithm in both, so they differ by rounding only (below 1e-11 m);
// 1e-10 m is far below the printed millimetre.
constexpr double kTolerance = 1e-10;

TEST(GodaModelReference, EveryPointOfEveryMarchMatchesTheReference) {
    const CoefficientSet c;
    size_t first = 0;
    while (first < std::size(kRows)) {
        // One march per (slope, H0, T0): the rows of a case follow each other, deepest first.
        const GodaReferenceRow& head = kRows[first];
        size_t end = first;
        GodaMarchInputs in;
        in.H0 = head.H0;
        in.T0 = head.T0;
        in.Xon = 0;
        const double L0 = c.Gravity * head.T0 * head.T0 / (2 * std::numbers::pi);
        const BeachProfile profile = BeachProfile::planeSlope(head.slope, L0);
        while (end < std::size(kRows) && kRows[end].slope == head.slope &&
               kRows[end].H0 == head.H0 && kRows[end].T0 == head.T0)
            in.Xcal.push_back(profile.htox(kRows[end++].depth));

        const GodaMarchResult result = GodaModel(profile, in, c);
        ASSERT_EQ(result.points.size(), end - first);
        for (size_t i = first; i < end; ++i) {
            const GodaReferenceRow& r = kRows[i];
            const GodaStep& s = result.points[i - first].step;
            SCOPED_TRACE(testing::Message()
                         << "slope " << r.slope << ", H0 " << r.H0 << ", depth " << r.depth);
            ASSERT_EQ(s.Hhighest.size(), 4u);
            EXPECT_NEAR(s.hm, r.depth, 1e-12 * r.depth);
            EXPECT_NEAR(s.Hrms, r.Hrms, kTolerance);
            EXPECT_NEAR(s.Hmean, r.Hmean, kTolerance);
            EXPECT_NEAR(s.Hhighest[0], r.H3, kTolerance);
            EXPECT_NEAR(s.Hhighest[1], r.H10, kTolerance);
            EXPECT_NEAR(s.Hhighest[2], r.H100, kTolerance);
            EXPECT_NEAR(s.Hhighest[3], r.H250, kTolerance);
            EXPECT_NEAR(s.eta, r.eta, kTolerance);
            EXPECT_NEAR(s.x1, r.x1, kTolerance);
        }
        first = end;
    }
}

}  // namespace
}  // namespace nagiro
