#include "numerics/stream_function_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/calc_error.h"
#include "numerics/breaking_limit.h"
#include "numerics/linear_wave.h"
#include "numerics/matrix_solver.h"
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
                for (int j = 1; j <= N; ++j) {
                    EXPECT_LE(s.eta[j], s.eta[0]) << "d=" << site.d << " f=" << f << " N=" << N;
                }
                EXPECT_NEAR(s.eta[0] - s.eta[N], H, 1e-9);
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

TEST(StreamFunction, BeyondTheBreakingLimitThrowsTheSolverMessage) {
    // The limiting height of the default wave is 6.562 m.
    try {
        StreamFunctionWave(20, 10, 8, 7.5, 0, kG);
        FAIL() << "converged";
    } catch (const CalcError& e) {
        const std::string m = e.what();
        const bool known = m == "ガウス消去法でエラー発生" ||
                           (m.rfind("反復数:", 0) == 0 &&
                            m.find("\n繰り返し計算に失敗しました。\n条件を変えてみて下さい。") !=
                                std::string::npos);
        EXPECT_TRUE(known) << m;
    }
}

TEST(StreamFunction, OrderOneIsSolvedLikeALinearWave) {
    StreamFunctionSolution s;
    ASSERT_EQ(solveStreamFunction(1, 10, 8, 0.5, kG, s), StreamFunctionStatus::Converged);
    EXPECT_NEAR(s.k / WaveNumber(8, 10, kG), 1.0, 0.01);
}

}  // namespace
}  // namespace nagiro
