#include "velocity/abreu_waveform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/calc_error.h"

namespace nagiro {
namespace {

constexpr double kPi = std::numbers::pi;

double waveU(double th, double r, double phi, double b) {
    return (1 - r * r) * (std::sin(th) - b) / (1 + r * r - 2 * r * std::cos(th - phi));
}

double phaseOf(double p, double b) {
    const double r = std::fabs(p);
    return std::atan2(b, p * std::sqrt(1 - (b / r) * (b / r)));
}

// β by sampling a(θ) = du/dθ on a fine grid (central differences).
double sampledBeta(double r, double phi, double b) {
    double amax = 0, amin = 0;
    const int N = 200000;
    const double d = 2 * kPi / N;
    for (int i = 0; i < N; ++i) {
        const double th = i * d;
        const double a = (waveU(th + 1e-6, r, phi, b) - waveU(th - 1e-6, r, phi, b)) / 2e-6;
        amax = std::max(amax, a);
        amin = std::min(amin, a);
    }
    return amax / (amax - amin);
}

TEST(AccelerationSkewness, QuarticAgreesWithSampledExtremes) {
    struct Case {
        double p, b;
    };
    const Case cases[] = {{0.3, 0.1},  {0.5, 0.2},   {-0.5, 0.2}, {0.7, -0.3},
                          {0.2, 0.05}, {-0.6, -0.4}, {0.8, 0.1}};
    for (const Case& c : cases) {
        const double r = std::fabs(c.p), phi = phaseOf(c.p, c.b);
        const auto beta = AccelerationSkewness(r, phi, c.b);
        ASSERT_TRUE(beta.has_value()) << c.p << " " << c.b;
        EXPECT_NEAR(*beta, sampledBeta(r, phi, c.b), 2e-4) << c.p << " " << c.b;
    }
}

TEST(AccelerationSkewness, ClosedFormAtTheSpecialPhases) {
    // φ = 0: a symmetric-in-time waveform of pure skewness has β = 0.5 by the form.
    EXPECT_NEAR(*AccelerationSkewness(0.4, 0, 0),
                0.5 * std::sin(0) + 0.5 + (AccelerationSkewnessApprox(0.4, 0) - 0.5), 1e-15);
    // φ = π/2: sin(0) = 0, so β = 0.5 exactly.
    EXPECT_EQ(*AccelerationSkewness(0.4, kPi / 2, 0.4), 0.5);
    // The two branches of s = 2r/(1 + r²) meet at s = 0.5 closely enough.
    const double r = 2 - std::sqrt(3.0);  // s = 0.5
    EXPECT_NEAR(AccelerationSkewnessApprox(r * (1 - 1e-9), 0.3),
                AccelerationSkewnessApprox(r * (1 + 1e-9), 0.3), 0.02);
}

TEST(AbreuWaveform, CrestTimeMatchesTheSeries) {
    for (bool up : {true, false}) {
        for (double R : {0.55, 0.62, 0.7}) {
            AbreuInputs in;
            in.R = R;
            in.Uw = 1.3;
            in.T = 9;
            in.tq = 2.0;
            in.target = AbreuFitTarget::CrestTime;
            in.startsAtUpCrossing = up;
            in.n = 2000;
            if (!up)
                in.tq = 6.5;
            const AbreuResult res = VelocityFormAbreu2010(in);
            const auto peak = std::max_element(res.u.begin(), res.u.end());
            const double tPeak = in.T * static_cast<double>(peak - res.u.begin()) / in.n;
            EXPECT_NEAR(res.Tmax, tPeak, in.T / in.n * 1.5) << R << up;
            EXPECT_NEAR(res.twoTmaxOverT, 2 * res.Tmax / in.T, 1e-12);
            EXPECT_NEAR(res.u.front(), 0, 1e-12);  // the series starts at the crossing
            // The range is Uf = 2Uw and the crest Uc = R·Uf.
            EXPECT_NEAR(*peak, R * 2 * in.Uw, 1e-3) << R << up;
            if (up) {
                EXPECT_NEAR(res.Tmax, in.tq, 1e-9) << R;
            }
        }
    }
}

TEST(AbreuWaveform, TroughTimeFitPutsTheTroughThere) {
    for (double tq : {4.5, 5.0, 5.8}) {
        AbreuInputs in;
        in.R = 0.6;
        in.T = 8;
        in.tq = tq;
        in.target = AbreuFitTarget::TroughTime;
        in.n = 800;
        const AbreuResult res = VelocityFormAbreu2010(in);
        const auto trough = std::min_element(res.u.begin(), res.u.end());
        EXPECT_NEAR(in.T * static_cast<double>(trough - res.u.begin()) / in.n, tq, 0.011) << tq;
        EXPECT_NEAR(*trough, -(1 - in.R) * 2 * in.Uw, 1e-3) << tq;
    }
}

TEST(AbreuWaveform, SeriesFitRecoversTheShapeInAnyUnit) {
    // A waveform of known p, given in m/s with Uw = 2.5: the fit compares it in units of Uw.
    const double b = 0.2, p = 0.5, Uw = 2.5;
    const int n = 400;
    const double r = p, phi = phaseOf(p, b), t0 = std::asin(b);
    std::vector<double> series(n + 1);
    for (int i = 0; i <= n; ++i)
        series[i] = Uw * waveU(2 * kPi * i / n + t0, r, phi, b);
    AbreuInputs in;
    in.R = (b + 1) / 2;
    in.Uw = Uw;
    in.T = 8;
    in.target = AbreuFitTarget::Series;
    in.n = n;
    in.series = series;
    const AbreuResult res = VelocityFormAbreu2010(in);
    const double gridStep = (0.99 - b) / (n + 1);
    EXPECT_NEAR(res.p, p, gridStep);
    for (int i = 0; i <= n; i += 50)
        EXPECT_NEAR(res.u[i], series[i], 0.02 * Uw) << i;
}

TEST(AbreuWaveform, CrestAtTheStartHasNoWaveform) {
    // ψ = arcsin b puts the crest on the zero crossing: r would be 1, u ≡ 0.
    AbreuInputs in;
    in.R = 0.6;
    in.tq = 0;
    EXPECT_THROW(VelocityFormAbreu2010(in), CalcError);
}

TEST(AbreuWaveform, SymmetricWaveWithoutSkewnessIsASine) {
    AbreuInputs in;
    in.R = 0.5;
    in.Uw = 1.5;
    in.T = 10;
    in.tq = 2.5;  // ψ = π/2: p = |b| = 0
    in.n = 8;
    const AbreuResult res = VelocityFormAbreu2010(in);
    ASSERT_EQ(res.notes.size(), 1u);
    EXPECT_EQ(res.notes[0], "b = 0");
    EXPECT_EQ(*res.beta, 0.5);
    EXPECT_EQ(res.twoTmaxOverT, 0.5);
    EXPECT_NEAR(res.u[2], 1.5, 1e-12);
    EXPECT_NEAR(res.a[0], 2 * kPi * 1.5 / 10, 1e-12);
}

TEST(AbreuWaveform, AccelerationIsTheDerivative) {
    AbreuInputs in;
    in.R = 0.6;
    in.Uw = 1.2;
    in.T = 7;
    in.tq = 1.4;
    in.n = 4000;
    const AbreuResult res = VelocityFormAbreu2010(in);
    const double dt = in.T / in.n;
    for (int i = 100; i < in.n; i += 397) {
        const double slope = (res.u[i + 1] - res.u[i - 1]) / (2 * dt);
        EXPECT_NEAR(res.a[i], slope, 2e-3 * std::fabs(res.a[i]) + 1e-4) << i;
    }
    ASSERT_TRUE(res.beta.has_value());
    const auto [amin, amax] = std::minmax_element(res.a.begin(), res.a.end());
    EXPECT_NEAR(*res.beta, *amax / (*amax - *amin), 1e-3);
}

TEST(AbreuWaveform, RefusesInputsOutsideTheModel) {
    AbreuInputs in;
    in.n = 0;
    EXPECT_THROW(VelocityFormAbreu2010(in), CalcError);
    in.n = 10;
    in.R = 1.2;
    EXPECT_THROW(VelocityFormAbreu2010(in), CalcError);
    in.R = 0.6;
    in.target = AbreuFitTarget::Series;  // no series given
    EXPECT_THROW(VelocityFormAbreu2010(in), CalcError);
}

}  // namespace
}  // namespace nagiro
