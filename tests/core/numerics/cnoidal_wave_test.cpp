#include "numerics/cnoidal_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace nagiro {
namespace {

constexpr double kG = 9.80665;

SteadyWaveOutputs cnoidal(int definition, double d, double T, double H, double z) {
    return CalCnoidalWave(cnoidalParameter(definition, d, T, H, kG), d, T, H, z, kG).outputs;
}

TEST(EllipticApproximation, CloseToTheExactFunctionsNearOne) {
    // K(0.99) = 3.695637362989875, E(0.99) = 1.015993545025224.
    const EllipticParameter p(0.99);
    EXPECT_NEAR(p.K, 3.695637362989875, 1e-6);
    EXPECT_NEAR(p.e, 1.015993545025224 / 3.695637362989875, 1e-6);
    EXPECT_NEAR(p.cn(0), 1.0, 1e-9);
    EXPECT_NEAR(p.cn(p.K), 0.0, 1e-7);
    for (double u : {0.3, 1.0, 2.5}) {
        EXPECT_NEAR(p.sn(u) * p.sn(u) + p.cn(u) * p.cn(u), 1.0, 1e-8) << u;
        EXPECT_NEAR(p.dn(u) * p.dn(u) + p.m * p.sn(u) * p.sn(u), 1.0, 1e-8) << u;
    }
}

TEST(CnoidalSeries, CrestAndTroughOfTheSurface) {
    for (double eps : {0.1, 0.3, 0.6}) {
        EXPECT_NEAR(cnoidalSurface(eps, 1.0), 1.0 + eps, 1e-12) << eps;
        EXPECT_NEAR(cnoidalSurface(eps, 0.0), 1.0, 1e-15) << eps;
    }
}

TEST(CnoidalSeries, AgreesWithTheFieldAtEveryPhaseAndHeight) {
    // The graphs' fast form against the field's own sums, from a mild to a steep wave.
    for (const auto& [d, T, H] :
         {std::tuple{10.0, 12.0, 2.0}, std::tuple{5.0, 15.0, 2.5}, std::tuple{2.0, 12.0, 0.5}}) {
        const CnoidalField field(cnoidalParameter(0, d, T, H, kG), d, T, H, kG);
        for (double y : {0.0, 0.4 * d, d}) {
            const CnoidalSeries series(field, y);
            for (int i = -10; i <= 10; ++i) {
                const double xi = field.alpha * (i * 0.05 * field.L) / field.h;
                const CnoidalSeries::Point p = series.at(xi);
                const double scale = std::fabs(field.u(0.0, y)) + 1.0;
                EXPECT_NEAR(p.eta, field.eta(xi), 1e-12 * (H + d)) << d << " " << y << " " << i;
                EXPECT_NEAR(p.u, field.u(xi, y), 1e-12 * scale) << d << " " << y << " " << i;
                EXPECT_NEAR(p.v, field.v(xi, y), 1e-12 * scale) << d << " " << y << " " << i;
            }
        }
    }
}

TEST(CnoidalWave, ShallowWorkedCase) {
    EXPECT_NEAR(cnoidalParameter(0, 2, 12, 0.5, kG), 0.99979, 5e-6);
    const SteadyWaveOutputs out = cnoidal(0, 2, 12, 0.5, 0);
    EXPECT_NEAR(out.L, 56.17, 0.005);
    EXPECT_NEAR(out.eta_min + 2, 1.917, 5e-4);  // h, the depth under the trough
    EXPECT_NEAR(out.eta_max - out.eta_min, 0.5, 1e-12);
    EXPECT_NEAR(out.C, out.L / 12, 1e-12);
}

TEST(CnoidalWave, SmallParameterOfASteepWave) {
    EXPECT_NEAR(cnoidalParameter(0, 10, 8, 3, kG), 0.462, 5e-4);
    EXPECT_GT(cnoidal(0, 10, 8, 3, 0).L, 0);
}

TEST(CnoidalWave, NoSignChangeEndsAtTheUpperEnd) {
    const double m = cnoidalParameter(0, 10, 4, 0.5, kG);
    EXPECT_GT(m, 0.9999999);
}

TEST(CnoidalWave, SecondDefinitionDiffersThroughTheCelerity) {
    const SteadyWaveOutputs out = cnoidal(0, 2, 12, 0.5, 0);
    const SteadyWaveOutputs second = cnoidal(1, 2, 12, 0.5, 0);
    EXPECT_NE(second.L, out.L);
    EXPECT_NEAR(second.L / out.L, 1.0, 0.02);
}

TEST(CnoidalWave, VelocitiesAgreeWithContinuity) {
    // Mass conservation in the wave frame: the flux Σ(u − C)·dy under the crest equals the one
    // under the trough, to the order of the theory.
    const CnoidalField f(cnoidalParameter(0, 2, 12, 0.5, kG), 2, 12, 0.5, kG);
    auto flux = [&](double xi, double top) {
        const int n = 2000;
        double q = 0;
        for (int i = 0; i < n; ++i) {
            const double y = (i + 0.5) * top / n;
            q += (f.u(xi, y) - f.C) * top / n;
        }
        return q;
    };
    const double crest = flux(0, f.h + f.H);
    const double trough = flux(f.alpha * f.L / (2 * f.h), f.h);
    EXPECT_NEAR(crest / trough, 1.0, 2e-3);
}

}  // namespace
}  // namespace nagiro
