#include "numerics/stream_function_scaled_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "numerics/stream_function_surface.h"

namespace nagiro {
namespace {

constexpr double kPi = std::numbers::pi;

// The ratios against sinh and cosh where these are representable, and finite where cosh(i·k)
// itself overflows (i·k up to 1500).
TEST(ScaledHyperbolic, RatiosOfSinhAndCoshWithoutOverflow) {
    struct Case {
        int N;
        double k, Y;
    };
    for (const Case c : {Case{8, 0.1, 1.3}, Case{20, 0.9, 0.6}, Case{30, 3.0, 1.2}}) {
        ScaledHyperbolic h(c.N);
        h.setWaveNumber(c.k);
        h.evaluate(c.k, c.Y);
        for (int i = 1; i <= c.N; ++i) {
            const double denominator = std::cosh(i * c.k);
            EXPECT_NEAR(h.S[i] / (std::sinh(i * c.k * c.Y) / denominator), 1.0, 1e-13)
                << "k=" << c.k << " i=" << i;
            EXPECT_NEAR(h.C[i] / (std::cosh(i * c.k * c.Y) / denominator), 1.0, 1e-13)
                << "k=" << c.k << " i=" << i;
            EXPECT_NEAR(h.t[i], std::tanh(i * c.k), 1e-15);
        }
    }
    // Deep water, a crest 5 % of the depth above the mean level: cosh(i·k) overflows from
    // i = 71 on, the ratios are e^(i·k·(Y − 1))·(1 ∓ e^(−2i·k·Y))/(1 + e^(−2i·k)).
    const double k = 10.0, Y = 1.05;
    ScaledHyperbolic deep(150);
    deep.setWaveNumber(k);
    deep.evaluate(k, Y);
    for (int i = 1; i <= 150; ++i) {
        const double grow = std::exp(i * k * (Y - 1)) / (1 + std::exp(-2 * i * k));
        EXPECT_NEAR(deep.S[i] / (grow * (1 - std::exp(-2 * i * k * Y))), 1.0, 1e-13) << i;
        EXPECT_NEAR(deep.C[i] / (grow * (1 + std::exp(-2 * i * k * Y))), 1.0, 1e-13) << i;
    }
}

// A state off the solution, deep and shallow, for the derivative check.
std::vector<double> perturbedLinearWave(int N, double T, double H) {
    std::vector<double> x = scaledLinearWave(N, T, H);
    const ScaledLayout col{N};
    for (int j = 0; j <= N; ++j)
        x[col.eta(j)] *= 1.0 + 0.05 * std::sin(j + 1.0);
    for (int i = 2; i <= N; ++i)
        x[col.b(i)] = 1e-3 * x[col.b(1)] / i;
    x[col.c()] *= 1.01;
    x[col.k()] *= 0.98;
    x[col.r()] *= 1.02;
    return x;
}

TEST(ScaledStreamFunctionSystem, JacobianMatchesFiniteDifferences) {
    struct Case {
        std::string name;
        double T, H;
    };
    const int N = 8;
    for (const Case& c :
         {Case{"deep", 2.0, 0.05}, Case{"intermediate", 8.0, 0.4}, Case{"long", 40.0, 0.3}}) {
        ScaledStreamFunctionSystem system(N, c.T);
        const ScaledLayout col = system.layout();
        const int n = col.size();
        const std::vector<double> x = perturbedLinearWave(N, c.T, c.H);
        TMatrix J(n, n + 1);
        std::vector<double> r, rp, rm;
        system.assemble(x, c.H, r, &J);
        for (int m = 0; m < n; ++m) {
            std::vector<double> plus = x, minus = x;
            const double h = 1e-6 * std::max(1.0, std::fabs(x[m]));
            plus[m] += h;
            minus[m] -= h;
            system.assemble(plus, c.H, rp, nullptr);
            system.assemble(minus, c.H, rm, nullptr);
            for (int row = 0; row < n; ++row) {
                const double fd = (rp[row] - rm[row]) / (2 * h);
                EXPECT_NEAR(J[row][m], fd, 1e-7 * (1 + std::fabs(fd)))
                    << c.name << " row " << row << " column " << m;
            }
        }
        for (int row = 0; row < n; ++row)
            EXPECT_EQ(J[row][n], -r[row]) << c.name;
    }
}

// The condensed solve (elevations eliminated first) gives the solution of the full system.
TEST(ScaledStreamFunctionSystem, CondensedSolveMatchesTheFullSystem) {
    struct Case {
        std::string name;
        int N;
        double T, H;
    };
    for (const Case& c : {Case{"deep", 8, 2.0, 0.05}, Case{"intermediate", 20, 8.0, 0.4},
                          Case{"long", 32, 40.0, 0.3}}) {
        ScaledStreamFunctionSystem system(c.N, c.T);
        const ScaledLayout col = system.layout();
        const int n = col.size();
        TMatrix J(n, n + 1);
        std::vector<double> r;
        system.assemble(perturbedLinearWave(c.N, c.T, c.H), c.H, r, &J);
        TMatrix full = J;
        ASSERT_TRUE(GaussEliminationPivoted(n, full)) << c.name;
        ASSERT_TRUE(solveScaledNewtonSystem(col, J)) << c.name;
        double largest = 0;
        for (int m = 0; m < n; ++m)
            largest = std::max(largest, std::fabs(full[m][n]));
        for (int m = 0; m < n; ++m)
            EXPECT_NEAR(J[m][n], full[m][n], 1e-10 * largest) << c.name << " unknown " << m;
    }
}

// The linear start satisfies the equations up to second order in the height.
TEST(ScaledStreamFunctionSystem, LinearWaveIsASolutionToFirstOrder) {
    const int N = 12;
    for (double T : {3.0, 10.0}) {
        ScaledStreamFunctionSystem system(N, T);
        double previous = 0;
        for (double H : {1e-2, 1e-3}) {
            std::vector<double> r;
            system.assemble(scaledLinearWave(N, T, H), H, r, nullptr);
            double largest = 0;
            for (double v : r)
                largest = std::max(largest, std::fabs(v));
            if (previous > 0) {
                EXPECT_NEAR(largest / previous, 0.01, 0.002) << "T=" << T;  // O(H²)
            }
            previous = largest;
        }
    }
}

TEST(ScaledStreamFunctionSystem, ResamplingKeepsTheSurfaceAndTheCoefficients) {
    const int N = 6, newN = 10;
    std::vector<double> x = perturbedLinearWave(N, 8.0, 0.3);
    const std::vector<double> y = resampleScaledState(x, N, newN);
    const ScaledLayout from{N}, to{newN};
    ASSERT_EQ(static_cast<int>(y.size()), to.size());
    const SurfaceSeries before(std::vector<double>(x.begin(), x.begin() + N + 1));
    const SurfaceSeries after(std::vector<double>(y.begin(), y.begin() + newN + 1));
    for (double theta : {0.0, 0.4, 1.3, 2.2, kPi})
        EXPECT_NEAR(after(theta), before(theta), 1e-14) << theta;
    for (int i = 1; i <= newN; ++i)
        EXPECT_EQ(y[to.b(i)], i <= N ? x[from.b(i)] : 0.0) << i;
    EXPECT_EQ(y[to.k()], x[from.k()]);
    EXPECT_EQ(y[to.r()], x[from.r()]);
}

}  // namespace
}  // namespace nagiro
