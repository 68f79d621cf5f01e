#include "shoaling/energy_flux_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/calc_error.h"
#include "core/answer_prompts.h"
#include "numerics/wave_number.h"
#include "shoaling/energy_dissipation.h"
#include "shoaling/shoaling_coefficients.h"
#include "shoaling/shoaling_model.h"

namespace nagiro {
namespace {

// A plane slope with the r.m.s. height H (m) and the peak period Tp (s) given in deep water.
struct PlaneRun {
    CoefficientSet c;
    EnergyFluxModel model;
    ShoalingModel shoaling;
    AnswerPrompts prompts;

    PlaneRun(TransformationKind kind, double slope, double H, double Tp, const std::string& points,
             double offshoreEnd = 10)
        : model(kind, c), shoaling(c) {
        shoaling.setModel(model);
        shoaling.SetCalPoints(points);
        ShoalingSetup s;
        s.slope = slope;
        s.height = H;
        s.heightDefinition = 1;
        s.period = Tp;
        s.periodDefinition = 1;
        s.offshoreEnd = offshoreEnd;
        EXPECT_TRUE(shoaling.SetUp(s, prompts));
    }
};

TEST(BreakingFraction, SolvesBattjesJanssensEquationAndTakesItsLimits) {
    EXPECT_EQ(BreakingFraction(0), 0);
    EXPECT_EQ(BreakingFraction(1), 1);
    EXPECT_EQ(BreakingFraction(1.3), 1);
    // (1 − Qb)/ln Qb = −b² at the root; Qb grows from 0 to 1 with b.
    double previous = 0;
    for (double b : {0.2, 0.3, 0.5, 0.7, 0.9, 0.99, 0.999}) {
        SCOPED_TRACE(b);
        const double Qb = BreakingFraction(b);
        EXPECT_GT(Qb, previous);
        EXPECT_LT(Qb, 1);
        EXPECT_NEAR((1 - Qb) / std::log(Qb), -b * b, 1e-6);
        previous = Qb;
    }
    EXPECT_LT(BreakingFraction(0.3), 1e-4);
    EXPECT_GT(BreakingFraction(0.999), 0.99);
    EXPECT_THROW(BreakingFraction(std::nan("")), CalcError);
}

TEST(EnergyDissipation, FormulasAsPublished) {
    const CoefficientSet c;
    const double T = 10, h = 2, Hrms = 1.2, gamma = 0.73;
    const double k = WaveNumber(T, h, c.Gravity);
    const double Hm = 0.88 / k * std::tanh(gamma * k * h / 0.88);
    const BattjesJanssenDissipation bj = DissipationBJ(h, Hrms, T, gamma, c);
    EXPECT_NEAR(bj.Hm, Hm, 1e-14);
    EXPECT_NEAR(bj.D, 0.25 * c.Rho * c.Gravity * bj.Qb * Hm * Hm / T, 1e-9);
    // Thornton and Guza with B = 1.54, γ = 0.42.
    const double r = Hrms / (0.42 * h);
    const double tg = 3 * std::sqrt(M_PI) / 16 * c.Rho * c.Gravity * std::pow(1.54, 3) *
                      std::pow(Hrms, 5) / (T * 0.42 * 0.42 * h * h * h) *
                      (1 - std::pow(1 + r * r, -2.5));
    EXPECT_NEAR(DissipationTG(Hrms, h, T, c), tg, 1e-9 * tg);
}

TEST(EnergyFluxModel, BattjesJanssenHeightsNeverExceedTheBreakerHeight) {
    PlaneRun run(TransformationKind::battjesJanssen, 1.0 / 20, 1.5, 10, "6,4,2,1");
    const ShoalingRun r = run.shoaling.CalShoaling(0, true);
    ASSERT_FALSE(r.march.empty());
    for (const MarchStep& s : r.march) {
        ASSERT_TRUE(s.Hmax && s.breakingFraction);
        EXPECT_LE(s.Hrms, *s.Hmax) << "at h = " << s.h;
        EXPECT_GE(*s.breakingFraction, 0);
        EXPECT_LE(*s.breakingFraction, 1);
        EXPECT_DOUBLE_EQ(s.Hs, 1.4157 * s.Hrms);
    }
    EXPECT_EQ(r.unreached(), 0);
    for (const ShoalingPointResult& p : r.points)
        EXPECT_NEAR(p.step.h, p.position, 1e-9);  // the step ends on the point
}

TEST(EnergyFluxModel, SmallWavesFollowLinearShoaling) {
    // 2 cm r.m.s. on a 1:50 slope: no breaking to speak of, so Hrms²·Cg stays constant.
    PlaneRun run(TransformationKind::battjesJanssen, 1.0 / 50, 0.02, 8, "20,10,5,2", 25);
    const ShoalingRun r = run.shoaling.CalShoaling(0, false);
    ASSERT_EQ(r.unreached(), 0);
    const double T = run.shoaling.T0(), g = run.c.Gravity;
    auto flux = [&](const MarchStep& s) {
        const double h = s.h + s.eta;
        return s.Hrms * s.Hrms * GroupVelocityAt(WaveNumber(T, h, g), T, h);
    };
    const double H0 = run.shoaling.H0();
    const double deep = H0 * H0 * g * T / (4 * M_PI);
    for (const ShoalingPointResult& p : r.points) {
        SCOPED_TRACE(p.position);
        EXPECT_NEAR(flux(p.step) / deep, 1, 2e-3);
        EXPECT_LT(*p.step.breakingFraction, 1e-6);
    }
}

TEST(EnergyFluxModel, SurfZoneHeightsScaleWithDepth) {
    // Battjes and Janssen (1978) on a plane 1:20 beach: in the inner surf zone almost every
    // wave breaks and the r.m.s. height decays in proportion to the total depth, saturating
    // at the breaker index γ of the breaker height Hm = 0.88/k·tanh(γ·k·h/0.88) → γ·h.
    PlaneRun run(TransformationKind::battjesJanssen, 1.0 / 20, 1.5, 8, "3,1,0.75,0.5");
    const ShoalingRun r = run.shoaling.CalShoaling(0, false);
    ASSERT_EQ(r.unreached(), 0);
    const double H0 = run.shoaling.H0(), L0 = run.shoaling.L0();
    const double gamma = 0.5 + 0.4 * std::tanh(33 * H0 / L0);
    EXPECT_LT(r.points[0].step.Hrms / (3 + r.points[0].step.eta), 0.85 * gamma);  // outer zone
    for (size_t i = 1; i < r.points.size(); ++i) {
        const MarchStep& s = r.points[i].step;
        SCOPED_TRACE(s.h);
        const double depth = s.h + s.eta;
        EXPECT_GT(s.Hrms / depth, 0.9 * gamma);
        EXPECT_LE(s.Hrms / depth, gamma);
        EXPECT_GT(*s.breakingFraction, 0.85);
        EXPECT_NEAR(*s.Hmax / depth, gamma, 0.03 * gamma);
    }
    EXPECT_GT(r.points.back().step.eta, r.points[0].step.eta);  // set-up towards the shore
}

TEST(EnergyFluxModel, ThorntonGuzaHasNoSetUp) {
    PlaneRun run(TransformationKind::thorntonGuza, 1.0 / 20, 1.5, 10, "6,4,2,1");
    const ShoalingRun r = run.shoaling.CalShoaling(0, true);
    ASSERT_EQ(r.unreached(), 0);
    for (const MarchStep& s : r.march) {
        EXPECT_EQ(s.eta, 0);
        EXPECT_FALSE(s.breakingFraction);
    }
    // Breaking takes energy out: Hrms at 1 m is well below its linearly shoaled value.
    EXPECT_LT(r.points.back().step.Hrms, 0.6);
}

TEST(EnergyFluxModel, APointOnDryLandEndsAPointsOnlyRun) {
    // Tide −1.5 m: the points 1 m and 0.5 m below the datum are dry.
    PlaneRun run(TransformationKind::battjesJanssen, 1.0 / 20, 1, 8, "4,1,0.5");
    const ShoalingRun r = run.shoaling.CalShoalingAtPoints(-1.5);
    EXPECT_TRUE(r.points[0].reached);
    EXPECT_FALSE(r.points[1].reached);
    EXPECT_FALSE(r.points[2].reached);
}

TEST(EnergyFluxModel, RefusalsAndEndings) {
    const CoefficientSet c;
    const EnergyFluxModel model(TransformationKind::battjesJanssen, c);
    const BeachProfile plane = BeachProfile::planeSlope(0.05, 1);
    MarchInputs in;
    in.T0 = 8;
    in.Xobs = 200;
    for (double H0 : {0.0, -1.0, std::nan("")}) {
        in.H0 = H0;
        EXPECT_THROW(model.march(plane, in, {}, {}), CalcError) << H0;
    }
    in.H0 = 1;
    in.Xobs = -5;  // on dry land
    EXPECT_THROW(model.march(plane, in, {}, {}), CalcError);
    // Observation point on the onshore end: progress over a range of zero length.
    in.Xobs = in.Xon = 0;
    EXPECT_THROW(model.march(plane, in, {}, [](int) { return true; }), CalcError);
    in.Xobs = 200;
    in.Xon = 200;
    const MarchResult none = model.march(plane, in, {}, [](int) { return true; });
    EXPECT_TRUE(none.points.empty());
    EXPECT_FALSE(none.cancelled);
}

TEST(EnergyFluxModel, ATinyWaveStillReachesTheShoreInBoundedSteps) {
    const CoefficientSet c;
    const EnergyFluxModel model(TransformationKind::thorntonGuza, c);
    const BeachProfile plane = BeachProfile::planeSlope(0.01, 1);
    MarchInputs in;
    in.H0 = 1e-6;
    in.T0 = 12;
    in.Xobs = 100 / 0.01;  // 100 m deep
    in.Xcal = {200};
    long steps = 0;
    const MarchResult r = model.march(plane, in, [&](const MarchStep&) { ++steps; }, {});
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_LT(steps, 200'000);
}

TEST(EnergyFluxModel, CancelledBetweenSteps) {
    PlaneRun run(TransformationKind::battjesJanssen, 1.0 / 20, 1, 8, "2");
    int calls = 0;
    const ShoalingRun r = run.shoaling.CalShoaling(0, false, [&](int) { return ++calls < 3; });
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(r.points[0].reached);
}

}  // namespace
}  // namespace nagiro
