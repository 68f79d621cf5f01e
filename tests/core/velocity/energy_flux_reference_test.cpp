// The Battjes-Janssen and Thornton-Guza marches against an independent step-by-step
// implementation in 30-digit arithmetic (tests/reference/energy_flux_reference.py): Hrms and
// the set-up at every estimation point of a march from deep water on plane 1:20 and 1:50
// slopes, with and without bottom friction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "settings/coefficient_editor.h"
#include "shoaling/beach_profile.h"
#include "shoaling/energy_flux_model.h"
#include "velocity/friction_dissipation.h"

namespace nagiro {
namespace {

struct EnergyFluxReferenceRow {
    int model;             // 0 Battjes-Janssen, 1 Thornton-Guza
    double slope, H0, Tp;  // plane slope (–), r.m.s. height at the start (m), peak period (s)
    int friction;          // -1 off, 0 spectral Um and Ar, 1 one wave of Hrms and Tp
    double depth, reached, Hrms, eta;  // (m)
};

constexpr EnergyFluxReferenceRow kRows[] = {
#include "core/shoaling/energy_flux_reference.inc"
};

// The same algorithm in both: they differ by rounding only (below 1e-14 m); 1e-10 m is far
// below the printed millimetre and far above rounding.
constexpr double kTolerance = 1e-10;

TEST(EnergyFluxReference, EveryPointOfEveryMarchMatchesTheReference) {
    const CoefficientSet c = CoefficientEditor().coefficients();
    size_t first = 0;
    while (first < std::size(kRows)) {
        const EnergyFluxReferenceRow& head = kRows[first];
        size_t end = first;
        MarchInputs in;
        in.H0 = head.H0;
        in.T0 = head.Tp;
        const double L0 = c.Gravity * head.Tp * head.Tp / (2 * M_PI);
        in.Xobs = L0 / head.slope;
        while (end < std::size(kRows) && kRows[end].model == head.model &&
               kRows[end].slope == head.slope && kRows[end].H0 == head.H0 &&
               kRows[end].Tp == head.Tp && kRows[end].friction == head.friction) {
            in.Xcal.push_back(kRows[end].depth / head.slope);
            ++end;
        }
        FrictionFunction friction;
        if (head.friction >= 0) {
            FrictionSettings f;
            f.method = static_cast<FrictionVelocityMethod>(head.friction);
            friction = FrictionDissipationFunction(f, c);
        }
        const EnergyFluxModel model(
            head.model == 0 ? TransformationKind::battjesJanssen : TransformationKind::thorntonGuza,
            c, friction);
        const MarchResult r = model.march(BeachProfile::planeSlope(head.slope, L0), in, {}, {});
        for (size_t i = first; i < end; ++i) {
            const EnergyFluxReferenceRow& want = kRows[i];
            SCOPED_TRACE(::testing::Message()
                         << "model " << want.model << " slope " << want.slope << " H0 " << want.H0
                         << " Tp " << want.Tp << " friction " << want.friction << " depth "
                         << want.depth);
            const auto point =
                std::find_if(r.points.begin(), r.points.end(),
                             [&](const MarchPoint& p) { return p.index == i - first; });
            if (want.reached < 0) {
                EXPECT_EQ(point, r.points.end());
                continue;
            }
            ASSERT_NE(point, r.points.end());
            EXPECT_NEAR(point->step.h, want.reached, 1e-9);
            EXPECT_NEAR(point->step.Hrms, want.Hrms, kTolerance);
            EXPECT_NEAR(point->step.eta, want.eta, kTolerance);
        }
        first = end;
    }
}

}  // namespace
}  // namespace nagiro
