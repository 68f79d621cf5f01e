#include "numerics/stream_function_scaled_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numerics/stream_function_surface.h"
#include "numerics/wave_number.h"

namespace nagiro {

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

void ScaledHyperbolic::setWaveNumber(double k) {
    for (std::size_t i = 1; i < t.size(); ++i)
        t[i] = std::tanh(static_cast<double>(i) * k);
    for (std::size_t i = 1; i < t.size(); ++i)
        step_[i] = 1.0 / (1.0 + t[i] * t[1]);
}

void ScaledHyperbolic::evaluate(double k, double Y) {
    // cosh(kY)/cosh(k) and sinh(kY)/cosh(k) from exponentials that cannot overflow:
    // e^(k(Y−1)) is at most e^(k·η) at the crest.
    const double grow = std::exp(k * (Y - 1.0));
    const double down = std::exp(-2.0 * k * Y);
    const double norm = 1.0 + std::exp(-2.0 * k);
    const double rc = grow * (1.0 + down) / norm;
    const double rs = grow * -std::expm1(-2.0 * k * Y) / norm;
    const int N = static_cast<int>(S.size()) - 1;
    if (N < 1)
        return;
    S[1] = rs;
    C[1] = rc;
    // sinh((i+1)x)/cosh((i+1)k) = (Si·cosh x + Ci·sinh x)/cosh k / (1 + ti·t1), x = kY.
    for (int i = 1; i < N; ++i) {
        S[i + 1] = (S[i] * rc + C[i] * rs) * step_[i];
        C[i + 1] = (C[i] * rc + S[i] * rs) * step_[i];
    }
}

ScaledStreamFunctionSystem::ScaledStreamFunctionSystem(int N, double T)
    : N_(N), twoN_(2 * N), T_(T), cosTable_(2 * N), sinTable_(2 * N), w_(N + 1, 1.0 / N), hyp_(N) {
    for (int m = 0; m < twoN_; ++m) {
        cosTable_[m] = std::cos(m * kPi / N);
        sinTable_[m] = std::sin(m * kPi / N);
    }
    w_[0] = w_[N] = 0.5 / N;
}

void ScaledStreamFunctionSystem::assemble(const std::vector<double>& x, double H,
                                          std::vector<double>& r, TMatrix* J) {
    const int N = N_;
    const ScaledLayout col{N};
    const int n = col.size();
    const double c = x[col.c()];
    const double k = x[col.k()];
    const double Q = x[col.q()];
    const double R = x[col.r()];
    r.resize(n);
    if (J)
        J->fill(0.0);
    hyp_.setWaveNumber(k);
    const std::vector<double>& S = hyp_.S;
    const std::vector<double>& C = hyp_.C;
    const std::vector<double>& t = hyp_.t;
    for (int j = 0; j <= N; ++j) {
        const double eta = x[col.eta(j)];
        const double Y = 1.0 + eta;
        hyp_.evaluate(k, Y);
        double sum = 0, U = 0, V = 0, dU = 0, dV = 0, P = 0, PU = 0, PV = 0;
        for (int i = 1; i <= N; ++i) {
            const double bi = x[col.b(i)];
            const double ci = cosij(i, j);
            const double si = sinij(i, j);
            const double sc = bi * S[i] * ci;
            const double cc = bi * C[i] * ci;
            const double ss = bi * S[i] * si;
            const double cs = bi * C[i] * si;
            sum += sc;
            U += i * cc;
            V += i * ss;
            dU += i * i * sc;
            dV += i * i * cs;
            P += i * t[i] * sc;
            PU += i * i * t[i] * cc;
            PV += i * i * t[i] * ss;
        }
        const double a = c + k * U;  // horizontal velocity in the frame of the wave
        const double beta = k * V;
        const int rowKin = j;
        const int rowDyn = N + 1 + j;
        r[rowKin] = c * Y + Q + sum;
        r[rowDyn] = eta + 0.5 * a * a + 0.5 * beta * beta - R;
        if (!J)
            continue;
        double* kin = (*J)[rowKin];
        double* dyn = (*J)[rowDyn];
        kin[col.eta(j)] = a;
        dyn[col.eta(j)] = 1.0 + k * k * (a * dU + beta * dV);
        for (int i = 1; i <= N; ++i) {
            const double ci = cosij(i, j);
            const double si = sinij(i, j);
            kin[col.b(i)] = S[i] * ci;
            dyn[col.b(i)] = k * i * (a * C[i] * ci + beta * S[i] * si);
        }
        kin[col.c()] = Y;
        kin[col.k()] = Y * U - P;
        kin[col.q()] = 1.0;
        dyn[col.c()] = a;
        dyn[col.k()] = a * (U + k * (Y * dU - PU)) + beta * (V + k * (Y * dV - PV));
        dyn[col.r()] = -1.0;
    }
    const int rowMean = 2 * N + 2;
    const int rowHeight = 2 * N + 3;
    const int rowPeriod = 2 * N + 4;
    double mean = 0;
    for (int j = 0; j <= N; ++j)
        mean += w_[j] * x[col.eta(j)];
    r[rowMean] = mean;
    r[rowHeight] = H - x[col.eta(0)] + x[col.eta(N)];
    r[rowPeriod] = 2.0 * kPi / k - c * T_;
    if (!J)
        return;
    for (int j = 0; j <= N; ++j)
        (*J)[rowMean][col.eta(j)] = w_[j];
    (*J)[rowHeight][col.eta(0)] = -1.0;
    (*J)[rowHeight][col.eta(N)] = 1.0;
    (*J)[rowPeriod][col.c()] = -T_;
    (*J)[rowPeriod][col.k()] = -2.0 * kPi / (k * k);
    for (int row = 0; row < n; ++row)
        (*J)[row][n] = -r[row];
}

bool solveScaledNewtonSystem(const ScaledLayout& col, TMatrix& J) {
    const int N = col.N;
    const int n = col.size();
    const int m = N + 4;      // reduced unknowns: b1 … bN, c, k, Q, R
    const int first = N + 1;  // their first column in J
    const int rowMean = 2 * N + 2;
    const int rowHeight = 2 * N + 3;
    const int rowPeriod = 2 * N + 4;
    TMatrix M(m, m + 1);
    std::vector<int> pivotRow(N + 1);
    // Row j of M: the other row of ηj once ηj is eliminated with its pivot row. The mean-level
    // and height rows take ηj = (rhs − Σ pivot-row·y)/pivot from every pivot row.
    double* mean = M[N + 1];
    double* height = M[N + 2];
    mean[m] = J[rowMean][n];
    height[m] = J[rowHeight][n];
    for (int j = 0; j <= N; ++j) {
        const int kin = j, dyn = N + 1 + j;
        const bool kinPivot = std::fabs(J[kin][col.eta(j)]) >= std::fabs(J[dyn][col.eta(j)]);
        const double* p = J[kinPivot ? kin : dyn];
        const double* o = J[kinPivot ? dyn : kin];
        pivotRow[j] = kinPivot ? kin : dyn;
        const double pivot = p[col.eta(j)];
        if (!(std::fabs(pivot) > 1e-300))
            return false;
        const double factor = o[col.eta(j)] / pivot;
        double* reduced = M[j];
        for (int l = 0; l < m; ++l)
            reduced[l] = o[first + l] - factor * p[first + l];
        reduced[m] = o[n] - factor * p[n];
        const double wMean = J[rowMean][col.eta(j)] / pivot;
        const double wHeight = J[rowHeight][col.eta(j)] / pivot;
        for (int l = 0; l < m; ++l) {
            mean[l] -= wMean * p[first + l];
            height[l] -= wHeight * p[first + l];
        }
        mean[m] -= wMean * p[n];
        height[m] -= wHeight * p[n];
    }
    double* period = M[N + 3];
    for (int l = 0; l <= m; ++l)
        period[l] = J[rowPeriod][l == m ? n : first + l];
    if (!GaussEliminationPivoted(m, M))
        return false;
    std::vector<double> y(m);
    for (int l = 0; l < m; ++l)
        y[l] = M[l][m];
    std::vector<double> eta(N + 1);
    for (int j = 0; j <= N; ++j) {
        const double* p = J[pivotRow[j]];
        double sum = p[n];
        for (int l = 0; l < m; ++l)
            sum -= p[first + l] * y[l];
        eta[j] = sum / p[col.eta(j)];
    }
    for (int j = 0; j <= N; ++j)
        J[col.eta(j)][n] = eta[j];
    for (int l = 0; l < m; ++l)
        J[first + l][n] = y[l];
    return true;
}

std::vector<double> scaledLinearWave(int N, double T, double H) {
    const ScaledLayout col{N};
    std::vector<double> x(col.size(), 0.0);
    const double k = WaveNumber(T, 1.0, 1.0);
    const double c = 2.0 * kPi / (k * T);
    for (int j = 0; j <= N; ++j)
        x[col.eta(j)] = 0.5 * H * std::cos(j * kPi / N);
    // Kinematic condition to first order: c·η + b1·tanh(k)·cos θ = 0.
    x[col.b(1)] = -0.5 * H * c / std::tanh(k);
    x[col.c()] = c;
    x[col.k()] = k;
    x[col.q()] = -c;
    x[col.r()] = 0.5 * c * c;
    return x;
}

std::vector<double> resampleScaledState(const std::vector<double>& x, int N, int newN) {
    const ScaledLayout from{N};
    const ScaledLayout to{newN};
    std::vector<double> eta(x.begin(), x.begin() + N + 1);
    const SurfaceSeries surface(eta);
    std::vector<double> y(to.size(), 0.0);
    for (int j = 0; j <= newN; ++j)
        y[to.eta(j)] = surface(j * kPi / newN);
    for (int i = 1; i <= std::min(N, newN); ++i)
        y[to.b(i)] = x[from.b(i)];
    y[to.c()] = x[from.c()];
    y[to.k()] = x[from.k()];
    y[to.q()] = x[from.q()];
    y[to.r()] = x[from.r()];
    return y;
}

}  // namespace nagiro
