#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/calc_error.h"
#include "random/directional_spreading.h"
#include "random/directional_tab.h"
#include "random/freq_spectrum.h"
#include "settings/coefficient_editor.h"
#include "waves/integration.h"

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

// --- the tab ---

TEST(DirectionalTab, DefaultsFillFieldsAndChart) {
    DirectionalTab tab;
    ChartModel chart = ChartModel::GraphWindowChart();
    chart.series[1].active = true;
    chart.legend.visible = true;
    tab.calculate(startupSet(), chart);
    EXPECT_EQ(tab.fields().fp, "0.119");
    EXPECT_EQ(tab.fields().rerg, "0.363");
    EXPECT_EQ(tab.fields().smax, "10");
    EXPECT_TRUE(tab.graphVisible());
    EXPECT_EQ(chart.title.lines, (std::vector<std::string>{"fp = 0.119 Hz", "smax = 10.00"}));
    EXPECT_EQ(chart.bottom.title, "主波向からの偏角（°）");
    EXPECT_EQ(chart.left.title, "エネルギー密度");
    EXPECT_EQ(chart.items[0], "Azimuth(deg)");
    EXPECT_EQ(chart.items[1], "Spectral Density(/deg)");
    EXPECT_FALSE(chart.legend.visible);
    EXPECT_TRUE(chart.series[0].active);
    EXPECT_FALSE(chart.series[1].active);
    ASSERT_EQ(chart.series[0].size(), 1441u);
    EXPECT_EQ(chart.series[0].x.front(), -90.0);
    EXPECT_EQ(chart.series[0].x.back(), 90.0);
    EXPECT_NEAR(chart.series[0].y[720], 0.01258, 0.000005);
    EXPECT_FALSE(chart.bottom.automatic);  // fitted to the data
    tab.onHide();
    EXPECT_FALSE(tab.graphVisible());
}

TEST(DirectionalTab, ComputedSmaxIsWrittenWithTwoDecimals) {
    DirectionalTab tab;
    tab.setSmaxMode(SmaxMode::Computed);
    ChartModel chart = ChartModel::GraphWindowChart();
    tab.calculate(startupSet(), chart);
    EXPECT_EQ(tab.fields().smax, "22.63");
    EXPECT_EQ(chart.title.lines[1], "smax = 22.63");
}

TEST(DirectionalTab, SmaxSelectorEnablesOneField) {
    DirectionalTab tab;
    tab.onShow();
    EXPECT_TRUE(tab.smaxFieldEnabled());
    EXPECT_FALSE(tab.u10FieldEnabled());
    tab.setSmaxMode(SmaxMode::Computed);
    EXPECT_FALSE(tab.smaxFieldEnabled());
    EXPECT_TRUE(tab.u10FieldEnabled());
    // After the coefficient dialog: forms 2 and 3 enable U10, forms 0 and 1 disable it while
    // smax is given.
    tab.setSmaxMode(SmaxMode::Given);
    tab.onCoefficientsConfirmed(3);
    EXPECT_TRUE(tab.u10FieldEnabled());
    tab.onCoefficientsConfirmed(0);
    EXPECT_FALSE(tab.u10FieldEnabled());
    tab.setSmaxMode(SmaxMode::Computed);
    tab.onCoefficientsConfirmed(1);
    EXPECT_TRUE(tab.u10FieldEnabled());
}

TEST(DirectionalTab, MeaninglessInputsAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        std::string DirectionalFields::*field;
        std::string text;
        std::string_view message;
    } cases[] = {
        {&DirectionalFields::Ts, "0", kTsOutOfRangeMessage},
        {&DirectionalFields::Ts, "-8", kTsOutOfRangeMessage},
        {&DirectionalFields::Ts, "0.0099", kTsOutOfRangeMessage},  // would run for hours
        {&DirectionalFields::smax, "100001", kSmaxTooLargeMessage},
        {&DirectionalFields::smax, "-10", kSmaxNegativeMessage},
        {&DirectionalFields::thetaMin, "-180.5", kDirectionOutOfRangeMessage},
        {&DirectionalFields::thetaMax, "200", kDirectionOutOfRangeMessage},
        {&DirectionalFields::thetaMax, "-90", kDirectionOrderMessage},
        {&DirectionalFields::thetaMin, "120", kDirectionOrderMessage},
        {&DirectionalFields::thetaCalMax, "-20", kShareRangeOrderMessage},
        {&DirectionalFields::thetaCalMin, "1,5", "'1,5' は浮動小数点数ではありません"},
        {&DirectionalFields::smax, "", "'' は浮動小数点数ではありません"},
    };
    for (const Case& c : cases) {
        DirectionalTab tab;
        tab.fields().*c.field = c.text;
        tab.fields().fp = "old";
        ChartModel chart = ChartModel::GraphWindowChart();
        chart.title.lines = {"previous"};
        EXPECT_EQ(messageOf([&] { tab.calculate(startupSet(), chart); }), c.message) << c.text;
        EXPECT_EQ(tab.fields().fp, "old");
        EXPECT_EQ(chart.title.lines, std::vector<std::string>{"previous"});
        EXPECT_FALSE(tab.graphVisible());
    }
}

TEST(DirectionalTab, PeakRatioOfTheCoefficientSetMustGiveAPositivePeriod) {
    // RTp = 0 made fp infinite (shown as such in Editfp), a negative RTp a negative fp with
    // a plausible-looking share, a tiny one a quadrature that runs for hours.
    for (double rtp : {0.0, -1.05, 1e-6}) {
        CoefficientSet c = startupSet();
        c.RTp = rtp;
        DirectionalTab tab;
        tab.fields().fp = "old";
        ChartModel chart = ChartModel::GraphWindowChart();
        EXPECT_EQ(messageOf([&] { tab.calculate(c, chart); }), kPeakRatioMessage) << rtp;
        EXPECT_EQ(tab.fields().fp, "old");
        EXPECT_FALSE(tab.graphVisible());
    }
}

TEST(DirectionalTab, RangeUpToPlusMinus180IsAccepted) {
    DirectionalTab tab;
    tab.fields().thetaMin = "-180";
    tab.fields().thetaMax = "180";
    tab.fields().thetaCalMin = "-180";
    tab.fields().thetaCalMax = "180";
    ChartModel chart = ChartModel::GraphWindowChart();
    tab.calculate(startupSet(), chart);
    EXPECT_EQ(tab.fields().rerg, "1.000");
    EXPECT_NEAR(chart.series[0].y.front(), 0.0, 1e-9);  // cos(±90°) is 6e-17, not 0
}

TEST(DirectionalTab, LightWindGivesAnSmaxBeyondTheLimit) {
    DirectionalTab tab;
    tab.setSmaxMode(SmaxMode::Computed);
    tab.fields().U10 = "0.3";
    ChartModel chart = ChartModel::GraphWindowChart();
    EXPECT_EQ(messageOf([&] { tab.calculate(startupSet(), chart); }), kSmaxTooLargeMessage);
    EXPECT_EQ(tab.fields().smax, "145192.75");  // shown, so the user sees why
    EXPECT_FALSE(tab.graphVisible());
}

TEST(DirectionalTab, PeriodBeyondAnySeaWaveStopsWithAFloatingPointMessage) {
    // The spectrum overflows; the calculation stops before the quadrature instead of
    // refining non-finite values for ever.
    DirectionalTab tab;
    tab.fields().Ts = "1e300";
    ChartModel chart = ChartModel::GraphWindowChart();
    EXPECT_EQ(messageOf([&] { tab.calculate(startupSet(), chart); }), "不正な浮動小数点数演算命令");
}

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

TEST(DirectionalTab, ZeroWindForComputedSmaxStopsAfterReading) {
    DirectionalTab tab;
    tab.setSmaxMode(SmaxMode::Computed);
    tab.fields().U10 = "0";
    ChartModel chart = ChartModel::GraphWindowChart();
    EXPECT_EQ(messageOf([&] { tab.calculate(startupSet(), chart); }), "0 による浮動小数点数除算");
    EXPECT_EQ(tab.fields().smax, "10");
}

}  // namespace
}  // namespace nagiro
