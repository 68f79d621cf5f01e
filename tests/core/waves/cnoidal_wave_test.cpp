#include "waves/cnoidal_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/calc_error.h"
#include "common/chart_model.h"
#include "gui/recording_prompts.h"
#include "waves/linear_wave.h"
#include "waves/steady_wave_run.h"

namespace nagiro {
namespace {

using testing::RecordingPrompts;
constexpr double kG = 9.80665;
const std::string kSmallM =
    "warning: m<1/2になりました。\nクノイド波理論は適用しない方がよいでしょう。\n終了しますか。";

class CnoidalTest : public ::testing::Test {
  protected:
    std::vector<std::string> log;
    RecordingPrompts prompts{&log};
    CoefficientSet coefficients;
    ResultGrid grid;
    ChartModel chart = ChartModel::GraphWindowChart();
    SteadyWaveContext context{coefficients, prompts};
    SteadyWaveOutputs out;
    void SetUp() override {
        grid.reset({"項目", "値"});
        context.grid = &grid;
        context.chart = &chart;
    }
};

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

TEST_F(CnoidalTest, ShallowWorkedCase) {
    EXPECT_NEAR(cnoidalParameter(0, 2, 12, 0.5, kG), 0.99979, 5e-6);
    ASSERT_TRUE(CalCnoidalWave(true, 2, 12, 0.5, 0, out, context));
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(out.L, 56.17, 0.005);
    EXPECT_NEAR(out.eta_min + 2, 1.917, 5e-4);  // h, the depth under the trough
    EXPECT_NEAR(out.eta_max - out.eta_min, 0.5, 1e-12);
    EXPECT_NEAR(out.C, out.L / 12, 1e-12);
    ASSERT_EQ(grid.rows.size(), 8u);
    const std::vector<std::string> labels = {"項目",
                                             "波長 L (m)",
                                             "L/h",
                                             "波速 C (m/s)",
                                             "最高水面変位ηmax (m)",
                                             "最低水面変位ηmin (m)",
                                             "最大水平軌道流速 Umax (m/s)",
                                             "最小水平軌道流速 Umin (m/s)"};
    for (size_t r = 0; r < labels.size(); ++r)
        EXPECT_EQ(grid.rows[r][0], labels[r]);
    EXPECT_EQ(grid.rows[1][1], "56.171");
    EXPECT_EQ(grid.rows[2][1], "28.085");  // L over the given depth
}

TEST_F(CnoidalTest, DrawnSurfaceRunsFromTroughToCrest) {
    context.graph = {true, false, false};
    ASSERT_TRUE(CalCnoidalWave(true, 2, 12, 0.5, 0, out, context));
    const ChartSeries& s = chart.series[0];
    ASSERT_EQ(s.size(), 501u);
    EXPECT_NEAR(s.y[250], out.eta_max, 1e-9);  // the crest at T/2 with θ0 = 0.5
    EXPECT_NEAR(*std::max_element(s.y.begin(), s.y.end()), out.eta_max, 1e-9);
    EXPECT_NEAR(s.y[0], out.eta_min, 1e-6);
    EXPECT_NEAR(*std::min_element(s.y.begin(), s.y.end()), out.eta_min, 1e-6);
}

TEST_F(CnoidalTest, ProfileReachesTheCrest) {
    context.graph = {false, false, true};
    context.outputNumPoint = "50";
    ASSERT_TRUE(CalCnoidalWave(true, 2, 12, 0.5, 0, out, context));
    ASSERT_EQ(chart.series[0].size(), 51u);
    EXPECT_NEAR(chart.series[0].y[50], 2 + out.eta_max, 1e-12);
    EXPECT_NEAR(chart.series[0].x[0], out.Umax, 1e-12);
}

TEST_F(CnoidalTest, SmallParameterQuestion) {
    prompts.answerYes = false;
    ASSERT_TRUE(CalCnoidalWave(false, 10, 8, 3, 0, out, context));
    ASSERT_EQ(log, std::vector<std::string>{kSmallM});
    EXPECT_NEAR(cnoidalParameter(0, 10, 8, 3, kG), 0.462, 5e-4);
    EXPECT_GT(out.L, 0);

    log.clear();
    prompts.answerYes = true;
    SteadyWaveOutputs untouched;
    untouched.L = 123;
    EXPECT_FALSE(CalCnoidalWave(true, 10, 8, 3, 0, untouched, context));
    EXPECT_EQ(untouched.L, 123);
    EXPECT_EQ(grid.rows.size(), 1u);
    EXPECT_EQ(log, std::vector<std::string>{kSmallM});
}

TEST_F(CnoidalTest, NoSignChangeEndsAtTheUpperEndSilently) {
    const double m = cnoidalParameter(0, 10, 4, 0.5, kG);
    EXPECT_GT(m, 0.9999999);
    ASSERT_TRUE(CalCnoidalWave(true, 10, 4, 0.5, 0, out, context));
    EXPECT_TRUE(log.empty());
}

// The elliptic-function approximations hold over one wavelength around the crest only; a
// phase a whole number of periods away must draw the same wave.
TEST_F(CnoidalTest, InitialPhaseIsPeriodic) {
    context.graph = {true, true, false};
    context.outputNumPoint = "40";
    ASSERT_TRUE(CalCnoidalWave(true, 2, 12, 0.5, 0.5, out, context));
    for (const char* theta0 : {"1.5", "-0.5", "2.5", "10.5"}) {
        ChartModel shifted = ChartModel::GraphWindowChart();
        context.chart = &shifted;
        context.theta0 = theta0;
        SteadyWaveOutputs o;
        ASSERT_TRUE(CalCnoidalWave(true, 2, 12, 0.5, 0.5, o, context));
        for (int s = 0; s < 3; ++s) {
            ASSERT_EQ(shifted.series[s].size(), 41u);
            for (size_t i = 0; i < 41; ++i) {
                EXPECT_NEAR(shifted.series[s].y[i], chart.series[s].y[i], 1e-6)
                    << theta0 << " series " << s << " point " << i;
            }
        }
    }
}

TEST_F(CnoidalTest, SecondDefinitionDiffersThroughTheCelerity) {
    ASSERT_TRUE(CalCnoidalWave(false, 2, 12, 0.5, 0, out, context));
    SteadyWaveOutputs second;
    context.stokesApproximation = 1;
    ASSERT_TRUE(CalCnoidalWave(false, 2, 12, 0.5, 0, second, context));
    EXPECT_NE(second.L, out.L);
    EXPECT_NEAR(second.L / out.L, 1.0, 0.02);
}

TEST_F(CnoidalTest, SilentFormDrawsAndWritesNothing) {
    context.graph = {true, true, false};
    context.outputNumPoint = "0";  // not used without display
    ASSERT_TRUE(CalCnoidalWave(false, 2, 12, 0.5, 0, out, context));
    EXPECT_EQ(grid.rows.size(), 1u);
    EXPECT_EQ(chart.series[0].size(), 0u);
}

TEST_F(CnoidalTest, ZeroPointsStopsWhenDrawnBeforeTheRows) {
    context.graph = {false, true, false};
    context.outputNumPoint = "0";
    EXPECT_THROW(CalCnoidalWave(true, 2, 12, 0.5, 0, out, context), CalcError);
    EXPECT_EQ(grid.rows.size(), 1u);
    context.graph = {};
    EXPECT_TRUE(CalCnoidalWave(true, 2, 12, 0.5, 0, out, context));
}

TEST_F(CnoidalTest, VelocitiesAgreeWithContinuity) {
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
