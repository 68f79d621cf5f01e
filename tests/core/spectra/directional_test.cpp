#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/calc_error.h"
#include "numerics/integration.h"
#include "settings/coefficient_editor.h"
#include "spectra/directional_spreading.h"
#include "spectra/freq_spectrum.h"

namespace nagiro {
namespace {

constexpr double kPi = std::numbers::pi;

std::string messageOf(const auto& run) {
    try {
        run();
    } catch (const CalcError& e) {
        return e.what();
    }
    return "";
}

// The coefficient set as applied at start-up (JONSWAP, γ = 3.3, RTp = 1.05).
CoefficientSet startupSet(int form = 2) {
    CoefficientEditor editor;
    editor.selectSpectrum(form);
    editor.applyCoefficients();
    CoefficientSet c = editor.coefficients();
    c.RTp = 1.05;
    return c;
}

CoefficientSet atPeak(CoefficientSet c, double Ts) {
    c.PeakPeriod = Ts * c.RTp;
    return c;
}

// The calculation written the plain way, term by term with pow and the share summed per bin,
// to hold the fast implementation to the same numbers.
struct Reference {
    std::vector<double> densityPerDegree;
    double share = 0;
};

Reference reference(const CoefficientSet& c, double smax, double tmin, double tmax, double tc1,
                    double tc2) {
    const int M = 1440;
    const double fp = 1 / c.PeakPeriod, fa = 0.5 * fp, fb = 6 * fp, df = (fb - fa) / M;
    const double Etot = IntegrateGL(fa, fb, [&](double f) { return FreqSpectrum(f, c); });
    const double rad = kPi / 180, dth = (tmax - tmin) / M;
    auto term = [](double th, double s) {
        const double cs = std::cos(th * kPi / 360);
        return cs > 0 ? std::pow(cs, 2 * s) : 0.0;
    };
    std::vector<double> w(M), s(M);
    for (int i = 0; i < M; ++i) {
        const double fi = fa + (i + 0.5) * df;
        s[i] = fi / fp < 1 ? smax * std::pow(fi / fp, 5) : smax * std::pow(fi / fp, -2.5);
        const double norm = IntegrateGL(tmin * rad, tmax * rad, [&](double th) {
            return std::pow(std::cos(th / 2), 2 * s[i]);
        });
        w[i] = FreqSpectrum(fi, c) * df / norm;
    }
    Reference r;
    for (int j = 0; j <= M; ++j) {
        double D = 0;
        for (int i = 0; i < M; ++i)
            D += w[i] * term(tmin + j * dth, s[i]);
        r.densityPerDegree.push_back(D * rad / Etot);
    }
    const double u1 = (tc1 - tmin) / dth, u2 = (tc2 - tmin) / dth;
    const int i1 = static_cast<int>(std::floor(u1)), i1c = static_cast<int>(std::ceil(u1));
    const int i2 = static_cast<int>(std::floor(u2)), i2c = static_cast<int>(std::ceil(u2));
    double sum = 0;
    for (int i = 0; i < M; ++i) {
        auto Di = [&](double th) { return w[i] * term(th, s[i]); };
        for (int j = i1c + 1; j <= i2; ++j)
            sum += (Di(tmin + (j - 1) * dth) + Di(tmin + j * dth)) / 2 * dth * rad;
        if (i1 < i1c)
            sum += (Di(tc1) + Di(tmin + i1c * dth)) / 2 * (tmin + i1c * dth - tc1) * rad;
        if (i2 < i2c)
            sum += (Di(tmin + i2 * dth) + Di(tc2)) / 2 * (tc2 - tmin - i2 * dth) * rad;
    }
    r.share = sum / Etot;
    return r;
}

// --- the spectrum ---

TEST(FreqSpectrum, AreaOfEveryForm) {
    // Closed forms of ∫S df/H1/3²: a/(4b) for the two Bretschneider-Mitsuyasu forms, βJ/5
    // for JONSWAP without peak enhancement, βW·Γ((m−1)/4)·(m/4)^(−(m−1)/4)/4 = βW/5 for
    // Wallops with m = 5.
    struct Case {
        int form;
        double area;
    };
    CoefficientSet jonswap = startupSet(2);
    jonswap.GammaJONSWAP = 1.0;
    const Case cases[] = {{0, 0.258 / 4.12}, {1, 0.205 / 3.0}, {3, startupSet(3).BetaWallops / 5}};
    for (const Case& k : cases) {
        const CoefficientSet c = atPeak(startupSet(k.form), 8);
        EXPECT_NEAR(IntegrateGL(0.02, 5.0, [&](double f) { return FreqSpectrum(f, c); }), k.area,
                    1e-6)
            << "form " << k.form;
    }
    const CoefficientSet c = atPeak(jonswap, 8);
    EXPECT_NEAR(IntegrateGL(0.02, 5.0, [&](double f) { return FreqSpectrum(f, c); }),
                c.BetaJONSWAP / 5, 1e-6);
}

TEST(FreqSpectrum, FormulasAtOnePoint) {
    CoefficientSet c = atPeak(startupSet(0), 8);
    const double T13 = 8.0, f = 0.15;
    EXPECT_NEAR(
        FreqSpectrum(f, c),
        0.258 * std::pow(T13, -4) * std::pow(f, -5) * std::exp(-1.03 * std::pow(T13 * f, -4)),
        1e-15);
    c.SpectrumForm = 1;
    EXPECT_NEAR(
        FreqSpectrum(f, c),
        0.205 * std::pow(T13, -4) * std::pow(f, -5) * std::exp(-0.75 * std::pow(T13 * f, -4)),
        1e-15);
    // JONSWAP: σ = 0.07 below the peak, 0.09 above; at Tp·f = 1 the enhancement is γ.
    c = atPeak(startupSet(2), 8);
    const double Tp = 8.4, beta = c.BetaJONSWAP;
    auto jonswap = [&](double ff, double sigma) {
        return beta * std::pow(Tp, -4) * std::pow(ff, -5) *
               std::exp(-1.25 * std::pow(Tp * ff, -4)) *
               std::pow(3.3, std::exp(-std::pow(Tp * ff - 1, 2) / (2 * sigma * sigma)));
    };
    EXPECT_NEAR(FreqSpectrum(0.9 / Tp, c), jonswap(0.9 / Tp, 0.07), 1e-14);
    EXPECT_NEAR(FreqSpectrum(1.1 / Tp, c), jonswap(1.1 / Tp, 0.09), 1e-14);
    EXPECT_NEAR(FreqSpectrum(1 / Tp, c), beta * std::pow(Tp, 1) * std::exp(-1.25) * 3.3, 1e-12);
    // Wallops with an exponent other than 5, so that m/4 and Tp^(1−m) are not the JONSWAP
    // constants in disguise.
    c = atPeak(startupSet(3), 8);
    c.mWallops = 7;
    c.BetaWallops = 0.3;
    EXPECT_NEAR(FreqSpectrum(f, c),
                0.3 * std::pow(Tp, -6) * std::pow(f, -7) * std::exp(-1.75 * std::pow(Tp * f, -4)),
                1e-14);
}

// --- the calculation ---

TEST(DirectionalSpreading, WorkedValuesAtTheDefaults) {
    const auto r = CalcDirectionalSpreading(atPeak(startupSet(), 8), 10, -90, 90, -15, 15);
    EXPECT_NEAR(r.fp, 1 / 8.4, 1e-15);
    EXPECT_NEAR(r.Etot, 0.06673, 0.000005);
    EXPECT_NEAR(r.share, 0.3629, 0.00005);
    EXPECT_EQ(r.thetaDeg[720], 0.0);
    EXPECT_NEAR(r.densityPerDegree[720], 0.01258, 0.000005);
    EXPECT_NEAR(SmaxFromWind(r.fp, 10, 9.80665), 22.63, 0.005);
}

TEST(DirectionalSpreading, FullRangeShareIsOne) {
    for (auto [lo, hi] : {std::pair{-90.0, 90.0}, {-180.0, 180.0}, {-40.0, 130.0}}) {
        const auto r = CalcDirectionalSpreading(atPeak(startupSet(), 8), 10, lo, hi, lo, hi);
        EXPECT_NEAR(r.share, 1.0, 1e-6) << lo << " " << hi;
    }
}

TEST(DirectionalSpreading, SymmetricRangeGivesSymmetricDensity) {
    const auto r = CalcDirectionalSpreading(atPeak(startupSet(), 8), 10, -90, 90, -15, 15);
    for (int j = 0; j <= 720; ++j) {
        EXPECT_NEAR(r.densityPerDegree[j], r.densityPerDegree[1440 - j],
                    1e-12 * r.densityPerDegree[720]);
    }
}

TEST(DirectionalSpreading, ShareRangeOutsideTheDirectionsCarriesNoEnergy) {
    const CoefficientSet c = atPeak(startupSet(), 8);
    const auto inside = CalcDirectionalSpreading(c, 10, -90, 90, -90, 90);
    const auto wider = CalcDirectionalSpreading(c, 10, -90, 90, -120, 150);
    EXPECT_EQ(wider.share, inside.share);
    EXPECT_EQ(CalcDirectionalSpreading(c, 10, -90, 90, 100, 120).share, 0.0);
    EXPECT_EQ(CalcDirectionalSpreading(c, 10, -90, 90, 5, 5).share, 0.0);
}

TEST(DirectionalSpreading, NarrowRangeWithinOneGridIntervalIsOneTrapezoid) {
    // 0.01° to 0.02° lies inside the interval [0°, 0.125°]: the share is that of the range
    // itself, about 0.01° times the density at 0°.
    const auto r = CalcDirectionalSpreading(atPeak(startupSet(), 8), 10, -90, 90, 0.01, 0.02);
    EXPECT_NEAR(r.share, 0.01 * r.densityPerDegree[720], 1e-8);
}

struct ReferenceCase {
    int form;
    double Ts, smax, tmin, tmax, tc1, tc2;
};

class DirectionalMatchesReference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(DirectionalMatchesReference, ToOnePartInABillion) {
    const ReferenceCase& p = GetParam();
    const CoefficientSet c = atPeak(startupSet(p.form), p.Ts);
    const auto fast = CalcDirectionalSpreading(c, p.smax, p.tmin, p.tmax, p.tc1, p.tc2);
    const Reference ref = reference(c, p.smax, p.tmin, p.tmax, p.tc1, p.tc2);
    EXPECT_NEAR(fast.share, ref.share, 1e-9 * ref.share);
    for (int j = 0; j <= 1440; ++j) {
        EXPECT_NEAR(fast.densityPerDegree[j], ref.densityPerDegree[j],
                    1e-9 * std::fabs(ref.densityPerDegree[j]) + 1e-300)
            << "j = " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirectionalMatchesReference,
    testing::Values(ReferenceCase{2, 8, 10, -90, 90, -15, 15},           // defaults, on grid
                    ReferenceCase{2, 8, 22.63, -90, 90, -15.07, 33.33},  // partial intervals
                    ReferenceCase{0, 5, 75, -180, 180, -179.9, 2.01},    // whole circle
                    ReferenceCase{1, 12, 10, -30, 170, -10.3, 90},       // asymmetric
                    ReferenceCase{3, 6, 3, -45, 45, -45, 44.99},
                    // both ends in the bands next to ±180° that are integrated apart
                    ReferenceCase{2, 8, 10, -176, 178.5, -100, 100.01}));

TEST(DirectionalSpreading, NarrowestAcceptedSpreadingStillNormalises) {
    // smax = 1e5: cos^(2s)(θ/2) is a spike a few tenths of a degree wide; its normalising
    // integral must settle despite the rounding of cos near 0°.
    const auto r =
        CalcDirectionalSpreading(atPeak(startupSet(), 8), kMaxSmax, -180, 180, -180, 180);
    EXPECT_NEAR(r.share, 1.0, 1e-6);
    EXPECT_NEAR(r.G[720],
                1 / (2 * std::sqrt(kPi) *
                     std::exp(std::lgamma(r.s[720] + 0.5) - std::lgamma(r.s[720] + 1))),
                1e-8 * r.G[720]);
}

}  // namespace
}  // namespace nagiro
