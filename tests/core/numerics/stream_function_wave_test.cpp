#include "numerics/stream_function_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/calc_error.h"
#include "numerics/breaking_limit.h"
#include "numerics/cnoidal_wave.h"
#include "numerics/linear_wave.h"
#include "numerics/matrix_solver.h"
#include "numerics/stokes_wave.h"
#include "numerics/stream_function_checks.h"
#include "numerics/stream_function_surface.h"
#include "numerics/wave_number.h"

namespace nagiro {
namespace {

constexpr double kG = 9.80665;
constexpr double kPi = std::numbers::pi;

TEST(GaussElimination, SolvesInPlace) {
    TMatrix M(3, 4);
    const double rows[3][4] = {{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j)
            M[i][j] = rows[i][j];
    }
    ASSERT_TRUE(GaussElimination(3, M));
    EXPECT_NEAR(M[0][3], 2.0, 1e-14);
    EXPECT_NEAR(M[1][3], 3.0, 1e-14);
    EXPECT_NEAR(M[2][3], -1.0, 1e-14);
}

TEST(GaussElimination, RefusesASmallPivotWithoutExchangingRows) {
    TMatrix M(2, 3);
    M[0][0] = 0;  // solvable with a row exchange, which the method does not make
    M[0][1] = 1;
    M[0][2] = 1;
    M[1][0] = 1;
    M[1][1] = 0;
    M[1][2] = 2;
    EXPECT_FALSE(GaussElimination(2, M));

    TMatrix last(2, 3);
    last[0][0] = 1;
    last[1][1] = 0.9e-14;  // the last pivot is checked too
    EXPECT_FALSE(GaussElimination(2, last));
    last[1][1] = 1e-14;
    last[1][2] = 1e-14;
    EXPECT_TRUE(GaussElimination(2, last));
    EXPECT_NEAR(last[1][2], 1.0, 1e-15);
}

// The start state of the defaults, moved off the solution, for the derivative check.
StreamFunctionSolution perturbedState(int N) {
    StreamFunctionSolution s;
    solveStreamFunction(N, 10, 8, 3, kG, s);
    for (int j = 0; j <= N; ++j)
        s.eta[j] *= 1.0 + 0.01 * std::sin(j);
    for (int i = 1; i <= N; ++i)
        s.B[i] += 1e-3 / i;
    s.c *= 1.01;
    s.k *= 0.99;
    s.R *= 1.02;
    return s;
}

TEST(StreamFunction, JacobianMatchesFiniteDifferences) {
    const int N = 8;
    const StreamFunctionSolution s = perturbedState(N);
    ASSERT_FALSE(s.depthScaled);  // the direct stepping's own representation
    const TMatrix J = streamFunctionJacobian(s);
    const int n = 2 * N + 5;
    for (int col = 0; col < n; ++col) {
        auto unknown = [&](StreamFunctionSolution& x) -> double& {
            if (col <= N)
                return x.eta[col];
            if (col <= 2 * N)
                return x.B[col - N];
            double* scalars[] = {&x.c, &x.k, &x.Q, &x.R};
            return *scalars[col - 2 * N - 1];
        };
        StreamFunctionSolution plus = s, minus = s;
        const double h = 1e-6 * std::max(1.0, std::fabs(unknown(plus)));
        unknown(plus) += h;
        unknown(minus) -= h;
        const std::vector<double> rp = streamFunctionResiduals(plus);
        const std::vector<double> rm = streamFunctionResiduals(minus);
        for (int row = 0; row < n; ++row) {
            const double fd = (rp[row] - rm[row]) / (2 * h);
            EXPECT_NEAR(J[row][col], fd, 1e-6 * (1 + std::fabs(fd))) << row << "," << col;
        }
    }
    const std::vector<double> r = streamFunctionResiduals(s);
    for (int row = 0; row < n; ++row)
        EXPECT_EQ(J[row][n], -r[row]);
}

// What every converged solution must satisfy, whatever the theory says.
void expectSolvedWave(const StreamFunctionSolution& s, double H, const std::string& label) {
    for (double r : streamFunctionResiduals(s))
        EXPECT_NEAR(r, 0.0, 1e-6) << label;
    EXPECT_NEAR(s.eta[0] - s.eta[s.N], H, 1e-9) << label;
    const StreamFunctionField field(s);
    EXPECT_NEAR(field.eta(0) - field.eta(kPi), H, 1e-9) << label;
    double mean = 0;
    for (int j = 0; j <= s.N; ++j)
        mean += (j == 0 || j == s.N ? 0.5 : 1.0) * s.eta[j] / s.N;
    EXPECT_NEAR(mean, 0.0, 1e-9) << label;
    EXPECT_NEAR(2 * kPi / s.k - s.c * s.T, 0.0, 1e-9) << label;
    // Finite-height waves are longer and faster than linear ones, and crests are sharper.
    EXPECT_LT(s.k, WaveNumber(s.T, s.d, s.g) * (1 + 1e-9)) << label;
    EXPECT_GT(field.eta(0), H / 2 - 1e-9) << label;
}

TEST(StreamFunction, DefaultsInOneStage) {
    StreamFunctionSolution s;
    ASSERT_EQ(solveStreamFunction(20, 10, 8, 3, kG, s), StreamFunctionStatus::Converged);
    EXPECT_EQ(s.stages, 1);
    EXPECT_LT(s.iterations, 10);
    expectSolvedWave(s, 3, "defaults");
}

TEST(StreamFunction, HeightStages) {
    StreamFunctionSolution s;
    ASSERT_EQ(solveStreamFunction(20, 10, 8, 4, kG, s), StreamFunctionStatus::Converged);
    EXPECT_EQ(s.stages, 1);  // H/d = 0.4 is solved directly
    ASSERT_EQ(solveStreamFunction(20, 10, 8, 5, kG, s), StreamFunctionStatus::Converged);
    EXPECT_EQ(s.stages, 3);  // H′ = 4.0, 4.5, 5.0 m
    EXPECT_NEAR(s.heightStep, 0.5, 1e-15);
    EXPECT_NEAR(s.height, 5.0, 1e-12);
    expectSolvedWave(s, 5, "H=5");
}

TEST(StreamFunction, SmallWaveTendsToLinearTheory) {
    const CoefficientSet c;
    for (double d : {2.0, 10.0, 100.0}) {
        const double H = 1e-3 * d;
        StreamFunctionSolution s;
        ASSERT_EQ(solveStreamFunction(20, d, 8, H, kG, s), StreamFunctionStatus::Converged);
        const LinearWaveValues lin = linearWaveValues(d, 8, H, 0.3 * d, c);
        const StreamFunctionField f(s);
        EXPECT_NEAR(s.k / lin.k, 1.0, 1e-5) << d;
        EXPECT_NEAR(f.eta(0) / (H / 2), 1.0, 1e-2) << d;
        EXPECT_NEAR(-f.eta(kPi) / (H / 2), 1.0, 1e-2) << d;
        EXPECT_NEAR(f.u(0, 0.3 * d) / lin.Um, 1.0, 1e-2) << d;
        // The phase runs the other way round than in the linear table: v(−π/2) is the linear Vm.
        EXPECT_NEAR(f.v(-kPi / 2, 0.3 * d) / lin.Vm, 1.0, 1e-2) << d;
    }
}

// 90 % of the limiting height of a progressive wave, for orders 20 to 32, in deep water,
// intermediate depth and shallow water (h/L about 0.05 and 0.02).
TEST(StreamFunction, ConvergesUpToNinetyPercentOfTheBreakingLimit) {
    struct Site {
        double d, T;
    };
    for (const Site site : {Site{100, 8}, Site{10, 8}, Site{2, 10}, Site{1, 15}}) {
        const double L = 2 * kPi / WaveNumber(site.T, site.d, kG);
        const double H = 0.9 * site.d * WaveBreakingLimit(L / site.d);
        for (int N : {20, 26, 32}) {
            const std::string label = "d=" + std::to_string(site.d) +
                                      " T=" + std::to_string(site.T) + " N=" + std::to_string(N);
            StreamFunctionSolution s;
            ASSERT_EQ(solveStreamFunction(N, site.d, site.T, H, kG, s),
                      StreamFunctionStatus::Converged)
                << label;
            expectSolvedWave(s, H, label);
        }
    }
}

// 30 % above the limiting height in shallow water, where H/d exceeds any steady wave's (about
// 0.83): small-step restarts once found spiky "solutions" of the residual equations here.
TEST(StreamFunction, FarAboveTheBreakingLimitInShallowWaterFails) {
    struct Case {
        double d, T;
        int N;
    };
    for (const Case c : {Case{1, 15, 20}, Case{1, 15, 32}, Case{0.5, 20, 32}, Case{1, 30, 20}}) {
        const double L = 2 * kPi / WaveNumber(c.T, c.d, kG);
        const double H = 1.3 * c.d * WaveBreakingLimit(L / c.d);
        ASSERT_GT(H / c.d, 1.0);
        StreamFunctionSolution s;
        EXPECT_NE(solveStreamFunction(c.N, c.d, c.T, H, kG, s), StreamFunctionStatus::Converged)
            << "d=" << c.d << " T=" << c.T << " N=" << c.N << " L=" << s.L;
    }
}

// Up to the limiting height of the status bar in shallow water, a converged wave has its
// crest as its highest point (a small-step restart once returned a surface with a higher
// point beside the crest at d = 2 m, T = 10 s, N = 32). Orders too small for the
// wavelength (N = 10 for L/d about 50) can still converge to such surfaces by the plain
// height stepping.
TEST(StreamFunction, ConvergedWavesUpToTheLimitHaveTheCrestHighest) {
    struct Site {
        double d, T;
    };
    for (const Site site : {Site{2, 10}, Site{1, 15}}) {
        const double L = 2 * kPi / WaveNumber(site.T, site.d, kG);
        for (double f : {0.95, 0.98, 1.0}) {
            const double H = f * site.d * WaveBreakingLimit(L / site.d);
            for (int N : {20, 26, 32}) {
                StreamFunctionSolution s;
                if (solveStreamFunction(N, site.d, site.T, H, kG, s) !=
                    StreamFunctionStatus::Converged) {
                    continue;
                }
                // The order may have been raised where the series had not converged.
                for (int j = 1; j <= s.N; ++j) {
                    EXPECT_LE(s.eta[j], s.eta[0]) << "d=" << site.d << " f=" << f << " N=" << N;
                }
                EXPECT_NEAR(s.eta[0] - s.eta[s.N], H, 1e-9);
            }
        }
    }
}

TEST(StreamFunction, ZeroOrderDividesByZero) {
    try {
        StreamFunctionWave(0, 10, 8, 3, 0, kG);
        FAIL() << "no error";
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "0 による浮動小数点数除算");
    }
}

// The default wave's limit is 6.562 m at its linear wavelength (the status line), but about
// 6.79 m at the wavelength of the steep wave itself (about 80.5 m): 7.5 m is above both and is
// refused with the latter.
TEST(StreamFunction, BeyondTheBreakingLimitIsRefusedWithTheLimitAtItsOwnWavelength) {
    StreamFunctionSolution s;
    ASSERT_EQ(solveStreamFunction(20, 10, 8, 7.5, kG, s), StreamFunctionStatus::AboveBreakingLimit);
    EXPECT_NEAR(s.limitingWavelength, 80.5, 0.3);
    EXPECT_NEAR(s.limitingHeight, 6.79, 0.02);
    EXPECT_NEAR(s.limitingHeight, 10 * WaveBreakingLimit(s.limitingWavelength / 10), 1e-12);
    try {
        StreamFunctionWave(20, 10, 8, 7.5, 0, kG);
        FAIL() << "converged";
    } catch (const CalcError& e) {
        EXPECT_EQ(std::string(e.what()),
                  aboveBreakingLimitMessage(7.5, s.limitingHeight, s.limitingWavelength));
        EXPECT_EQ(aboveBreakingLimitMessage(7.5, 6.7901, 80.4946),
                  "波高 7.500 m は砕波限界波高を超えています。\n"
                  "この波の波長 L = 80.495 m に対する砕波限界波高は 6.790 m です。");
    }
}

TEST(StreamFunction, OrderOneIsSolvedLikeALinearWave) {
    StreamFunctionSolution s;
    ASSERT_EQ(solveStreamFunction(1, 10, 8, 0.5, kG, s), StreamFunctionStatus::Converged);
    EXPECT_NEAR(s.k / WaveNumber(8, 10, kG), 1.0, 0.01);
}

// The waves of the bug reports: long waves converged from the linear start to surfaces with
// three crests per period, shorter than linear theory. The right waves agree with the cnoidal
// theory and published stream-function solutions; their surfaces fall from crest to trough.
TEST(StreamFunction, LongWavesOnTheirOwnBranch) {
    struct Case {
        double d, T, H;
        double L, crest, trough;  // m
        bool cnoidal;             // the cnoidal theory's m is inside its bracket
    };
    const std::vector<Case> cases = {
        {2, 12, 0.5, 56.17, 0.417, -0.083, true},          // was L 49.843 with 3 crests
        {10, 20, 4, 214.73, 3.328, -0.672, true},          // was 178.53
        {1, 19.2, 0.04, 60.631, 0.0324, -0.0076, true},    // was 59.275, below the linear 60.016
        {10, 40.39, 7.16, 491.80, 6.777, -0.3850, false},  // was ηmin −0.387, a dip to −0.514
    };
    for (const Case& c : cases) {
        const std::string label = "d=" + std::to_string(c.d) + " T=" + std::to_string(c.T);
        const StreamFunctionWaveResult w = StreamFunctionWave(20, c.d, c.T, c.H, 0, kG);
        const StreamFunctionSolution& s = w.solution;
        EXPECT_EQ(s.route, StreamFunctionRoute::Continuation) << label;
        expectSolvedWave(s, c.H, label);
        EXPECT_EQ(steadyWaveDefect(s.eta, c.H, s.k, WaveNumber(c.T, c.d, kG)), WaveDefect::None)
            << label;
        EXPECT_NEAR(w.outputs.L, c.L, 0.002 * c.L) << label;
        EXPECT_NEAR(w.outputs.eta_max, c.crest, 0.002 * c.H) << label;
        EXPECT_NEAR(w.outputs.eta_min, c.trough, 0.002 * c.H) << label;
        // The same wave by the cnoidal theory, within 0.2 % in length and 1 % of H at the crest
        // (where its m is not pinned to the end of its bracket, L/d = 49 is beyond it).
        if (!c.cnoidal)
            continue;
        const SteadyWaveOutputs cn =
            CalCnoidalWave(cnoidalParameter(0, c.d, c.T, c.H, kG), c.d, c.T, c.H, 0, kG).outputs;
        EXPECT_NEAR(w.outputs.L / cn.L, 1.0, 0.002) << label;
        EXPECT_NEAR(w.outputs.eta_max, cn.eta_max, 0.01 * c.H) << label;
    }
}

// The crest and trough of a steady wave are at the phases 0 and π, and differ by exactly H
// (the height row of the equations, to the Newton tolerance). The series between collocation
// points ripples in a long wave's flat trough: its minimum is not the trough (d 5, T 20,
// H 3.5 m: −0.270842 m at 102° against η(π) = −0.270112 m, and ηmax − ηmin exceeded H).
TEST(StreamFunction, TroughIsAtPhasePiAndCrestToTroughIsH) {
    struct Case {
        double d, T, H;
    };
    constexpr Case kCases[] = {{10, 8, 3},   {5, 20, 3.5}, {10, 40.39, 7.16}, {10, 20, 4},
                               {2, 12, 0.5}, {20, 12, 8},  {3, 15, 1.5},      {50, 6, 4}};
    for (const Case& c : kCases) {
        const std::string label = "d=" + std::to_string(c.d) + " T=" + std::to_string(c.T);
        const StreamFunctionWaveResult w = StreamFunctionWave(20, c.d, c.T, c.H, 0, kG);
        const StreamFunctionField field(w.solution);
        EXPECT_EQ(w.outputs.eta_max, field.eta(0)) << label;
        EXPECT_EQ(w.outputs.eta_min, field.eta(kPi)) << label;
        EXPECT_NEAR(w.outputs.eta_max - w.outputs.eta_min, c.H, 1e-7 * c.H) << label;
        EXPECT_EQ(w.outputs.Umax, field.u(0, 0)) << label;
        EXPECT_EQ(w.outputs.Umin, field.u(kPi, 0)) << label;
    }
}

// Heights that no steady wave of the period has are refused with the limit at the wave's own
// wavelength, also far above the status line's limit (8.065 m at d = 10 m, T = 60.5886 s) and
// in deep water, where the direct stepping failed with a singular system from 14.2 m on.
TEST(StreamFunction, RefusesHeightsAboveTheLimitAtTheOwnWavelength) {
    struct Case {
        double d, T, H;
        StreamFunctionStatus status;
        double limit;  // limiting height at the own wavelength (m)
    };
    const std::vector<Case> cases = {
        {10, 60.5886, 12, StreamFunctionStatus::AboveBreakingLimit, 8.114},
        {10, 60.5886, 9, StreamFunctionStatus::AboveBreakingLimit, 8.114},
        {10, 60.5886, 7.9, StreamFunctionStatus::Converged, 8.114},
        {100, 8, 14.5, StreamFunctionStatus::Converged, 16.89},
        {100, 8, 16.55, StreamFunctionStatus::Converged, 16.89},  // 0.98 of the limit
        {100, 8, 17.5, StreamFunctionStatus::AboveBreakingLimit, 16.89},
    };
    for (const Case& c : cases) {
        const std::string label = "d=" + std::to_string(c.d) + " H=" + std::to_string(c.H);
        StreamFunctionSolution s;
        ASSERT_EQ(solveStreamFunction(20, c.d, c.T, c.H, kG, s), c.status) << label;
        if (c.status == StreamFunctionStatus::Converged) {
            expectSolvedWave(s, c.H, label);
            EXPECT_LT(c.H, c.d * WaveBreakingLimit(s.L / c.d)) << label;
            continue;
        }
        EXPECT_NEAR(s.limitingHeight, c.limit, 0.005 * c.limit) << label;
        try {
            StreamFunctionWave(20, c.d, c.T, c.H, 0, kG);
            FAIL() << label;
        } catch (const CalcError& e) {
            EXPECT_EQ(std::string(e.what()),
                      aboveBreakingLimitMessage(c.H, s.limitingHeight, s.limitingWavelength));
        }
    }
}

// Orders: the accepted range, an order raised where the series has not converged, and an order
// beyond double precision for a steep deep-water wave (harmonic i varies like e^(i·k·H)).
TEST(StreamFunction, OrdersAcceptedRaisedAndRefused) {
    StreamFunctionSolution s;
    // The largest accepted order solves the default wave by the direct stepping.
    ASSERT_EQ(solveStreamFunction(kMaxStreamFunctionOrder, 10, 8, 3, kG, s),
              StreamFunctionStatus::Converged);
    EXPECT_EQ(s.route, StreamFunctionRoute::DirectStepping);
    EXPECT_NEAR(s.L, 73.2215, 5e-4);
    try {
        solveStreamFunction(kMaxStreamFunctionOrder + 1, 10, 8, 3, kG, s);
        FAIL() << "accepted";
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "次数Nは1～200で指定して下さい。");
    }
    // A long steep wave needs more than 20 terms.
    ASSERT_EQ(solveStreamFunction(20, 10, 40.39, 7.16, kG, s), StreamFunctionStatus::Converged);
    EXPECT_GT(s.N, 20);
    EXPECT_LE(surfaceTail(SurfaceSeries(s.eta), 7.16), kTailTolerance);
    // 120 terms for a wave at three quarters of its limit in deep water.
    ASSERT_EQ(solveStreamFunction(120, 100, 8, 12.7, kG, s), StreamFunctionStatus::OrderTooHigh);
    EXPECT_GE(s.largestOrder, 32);
    EXPECT_LT(s.largestOrder, 120);
    try {
        StreamFunctionWave(120, 100, 8, 12.7, 0, kG);
        FAIL() << "converged";
    } catch (const CalcError& e) {
        EXPECT_EQ(std::string(e.what()), orderTooHighForWaveMessage(s.largestOrder));
    }
    const std::string message = orderTooHighForWaveMessage(48);
    EXPECT_EQ(message,
              "この波では次数Nが大きすぎて解が定まりません。\n次数Nは1～48で指定して下さい。");
    // The largest order it names solves the wave.
    ASSERT_EQ(solveStreamFunction(s.largestOrder, 100, 8, 12.7, kG, s),
              StreamFunctionStatus::Converged);
}

// The continuation's coefficients are scaled by cosh(i·k·d): the same wave in both
// representations has the same velocities and residuals, and a short wave over a great depth at
// order 32 (cosh(i·k·d) overflows from i = 29 on) has finite velocities.
TEST(StreamFunction, DepthScaledCoefficientsGiveTheSameField) {
    StreamFunctionSolution plain;
    ASSERT_EQ(solveStreamFunction(20, 10, 8, 3, kG, plain), StreamFunctionStatus::Converged);
    ASSERT_FALSE(plain.depthScaled);
    StreamFunctionSolution scaled = plain;
    scaled.depthScaled = true;
    for (int i = 1; i <= plain.N; ++i)
        scaled.B[i] = plain.B[i] * std::cosh(i * plain.k * plain.d);
    const StreamFunctionField a(plain), b(scaled);
    for (double theta : {0.0, 0.7, 2.0, kPi}) {
        for (double y : {0.0, 5.0, 10.0, 11.8}) {
            EXPECT_NEAR(b.u(theta, y), a.u(theta, y), 1e-12 * (1 + std::fabs(a.u(theta, y))));
            EXPECT_NEAR(b.v(theta, y), a.v(theta, y), 1e-12 * (1 + std::fabs(a.v(theta, y))));
        }
    }
    const std::vector<double> ra = streamFunctionResiduals(plain);
    const std::vector<double> rb = streamFunctionResiduals(scaled);
    for (std::size_t row = 0; row < ra.size(); ++row)
        EXPECT_NEAR(rb[row], ra[row], 1e-9) << row;

    const StreamFunctionWaveResult deep = StreamFunctionWave(32, 100, 4, 1, 100, kG);
    EXPECT_TRUE(deep.solution.depthScaled);
    expectSolvedWave(deep.solution, 1, "d=100 T=4");
    // The fifth-order Stokes theory describes this wave (H/L = 0.04) closely.
    const SteadyWaveOutputs stokes = CalStokesWave(0, 100, 4, 1, 100, kG).outputs;
    EXPECT_NEAR(deep.outputs.L / stokes.L, 1.0, 1e-4);
    EXPECT_NEAR(deep.outputs.Umax / stokes.Umax, 1.0, 1e-3);
    EXPECT_NEAR(deep.outputs.eta_max / stokes.eta_max, 1.0, 1e-3);
}

}  // namespace
}  // namespace nagiro
