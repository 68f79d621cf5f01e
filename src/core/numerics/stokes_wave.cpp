#include "numerics/stokes_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/calc_error.h"
#include "common/fp_guard.h"
#include "numerics/wave_number.h"

namespace nagiro {

namespace {

constexpr double kPi = std::numbers::pi;

// A value with its derivative, so that the celerity coefficients are written once and
// differentiated exactly for Newton's method.
struct Dual {
    double v = 0;
    double d = 0;
};
Dual operator+(Dual a, Dual b) {
    return {a.v + b.v, a.d + b.d};
}
Dual operator-(Dual a, Dual b) {
    return {a.v - b.v, a.d - b.d};
}
Dual operator*(Dual a, Dual b) {
    return {a.v * b.v, a.d * b.v + a.v * b.d};
}
Dual operator/(Dual a, Dual b) {
    return {a.v / b.v, (a.d * b.v - a.v * b.d) / (b.v * b.v)};
}
Dual operator+(double a, Dual b) {
    return {a + b.v, b.d};
}
Dual operator-(double a, Dual b) {
    return {a - b.v, -b.d};
}
Dual operator*(double a, Dual b) {
    return {a * b.v, a * b.d};
}
Dual operator/(double a, Dual b) {
    return {a / b.v, -a * b.d / (b.v * b.v)};
}
Dual sqrt(Dual a) {
    const double s = std::sqrt(a.v);
    return {s, a.d / (2.0 * s)};
}
Dual tanh(Dual a) {
    const double t = std::tanh(a.v);
    return {t, a.d * (1.0 - t * t)};
}
Dual exp(Dual a) {
    const double e = std::exp(a.v);
    return {e, a.d * e};
}
using std::exp;
using std::sqrt;
using std::tanh;

// S = sech(2kd) as 2e/(1 + e²) with e = exp(−2kd): cosh(2kd) overflows from kd ≈ 355 on,
// while S itself only underflows to 0, its deep-water value.
template <class R>
R sech2kd(R kd) {
    const R e = exp(-2.0 * kd);
    return 2.0 * e / (1.0 + e * e);
}

template <class R>
struct CelerityTerms {
    R C0, C2, C4, D2, D4;
};

template <class R>
CelerityTerms<R> celerityTerms(R kd) {
    const R S = sech2kd(kd);
    const R t = tanh(kd);
    const R S2 = S * S, S3 = S2 * S, S4 = S3 * S, S5 = S4 * S;
    const R one = 1.0 - S;
    const R one2 = one * one, one3 = one2 * one, one5 = one3 * one2;
    const R C0 = sqrt(t);
    const R rootCoth = sqrt(1.0 / t);
    return {
        C0, C0 * (2.0 + 7.0 * S2) / (4.0 * one2),
        C0 * (4.0 + 32.0 * S - 116.0 * S2 - 400.0 * S3 - 71.0 * S4 + 146.0 * S5) / (32.0 * one5),
        -0.5 * rootCoth, rootCoth * (2.0 + 4.0 * S + S2 + 2.0 * S3) / (8.0 * one3)};
}

// Residual of the dispersion relation and its derivative with respect to the unknown
// (k for the first definition, x = kd for the second).
Dual dispersionResidual(int definition, double unknown, double d, double T, double H, double g) {
    const Dual u{unknown, 1.0};
    if (definition == 0) {
        const Dual kd = d * u;
        const CelerityTerms<Dual> c = celerityTerms(kd);
        const Dual eps2 = (H / 2.0) * (H / 2.0) * u * u;
        return c.C0 + eps2 * c.C2 + eps2 * eps2 * c.C4 - (2.0 * kPi / T) / sqrt(g * u);
    }
    const CelerityTerms<Dual> c = celerityTerms(u);
    const double q = (H / (2.0 * d)) * (H / (2.0 * d));
    const Dual x2 = u * u;
    return c.C0 + q * x2 * (c.C2 + c.D2 / u) + q * q * x2 * x2 * (c.C4 + c.D4 / u) -
           (2.0 * kPi / T) * sqrt(d / (g * u));
}

}  // namespace

StokesCoefficients stokesCoefficients(double kd) {
    StokesCoefficients c;
    const double S = sech2kd(kd);
    const double sh = std::sinh(kd);
    const double coth = 1.0 / std::tanh(kd);
    const double S2 = S * S, S3 = S2 * S, S4 = S3 * S, S5 = S4 * S, S6 = S5 * S, S7 = S6 * S,
                 S8 = S7 * S;
    const double o = 1.0 - S;
    const double o2 = o * o, o3 = o2 * o, o4 = o3 * o, o5 = o4 * o, o6 = o5 * o;
    const double p = 3.0 + 2.0 * S;
    const double q = 4.0 + S;
    auto& A = c.A;
    auto& B = c.B;
    A[1][1] = 1.0 / sh;
    A[2][2] = 3.0 * S2 / (2.0 * o2);
    A[3][1] = (-4.0 - 20.0 * S + 10.0 * S2 - 13.0 * S3) / (8.0 * sh * o3);
    A[3][3] = (-2.0 * S2 + 11.0 * S3) / (8.0 * sh * o3);
    A[4][2] = (12.0 * S - 14.0 * S2 - 264.0 * S3 - 45.0 * S4 - 13.0 * S5) / (24.0 * o5);
    A[4][4] = (10.0 * S3 - 174.0 * S4 + 291.0 * S5 + 278.0 * S6) / (48.0 * p * o5);
    A[5][1] = (-1184.0 + 32.0 * S + 13232.0 * S2 + 21712.0 * S3 + 20940.0 * S4 + 12554.0 * S5 -
               500.0 * S6 - 3341.0 * S7 - 670.0 * S8) /
              (64.0 * sh * p * q * o6);
    A[5][3] =
        (4.0 * S + 105.0 * S2 + 198.0 * S3 - 1376.0 * S4 - 1302.0 * S5 - 117.0 * S6 + 58.0 * S7) /
        (32.0 * sh * p * o6);
    A[5][5] = (-6.0 * S3 + 272.0 * S4 - 1552.0 * S5 + 852.0 * S6 + 2029.0 * S7 + 430.0 * S8) /
              (64.0 * sh * p * q * o6);
    B[1][1] = 1.0;
    B[2][2] = coth * (1.0 + 2.0 * S) / (2.0 * o);
    B[3][1] = -3.0 * (1.0 + 3.0 * S + 3.0 * S2 + 2.0 * S3) / (8.0 * o3);
    B[3][3] = -B[3][1];
    B[4][2] =
        coth * (6.0 - 26.0 * S - 182.0 * S2 - 204.0 * S3 - 25.0 * S4 + 26.0 * S5) / (6.0 * p * o4);
    B[4][4] =
        coth * (24.0 + 92.0 * S + 122.0 * S2 + 66.0 * S3 + 67.0 * S4 + 34.0 * S5) / (24.0 * p * o4);
    B[5][3] = 9.0 *
              (132.0 + 17.0 * S - 2216.0 * S2 - 5897.0 * S3 - 6292.0 * S4 - 2687.0 * S5 +
               194.0 * S6 + 467.0 * S7 + 82.0 * S8) /
              (128.0 * p * q * o6);
    B[5][5] = 5.0 *
              (300.0 + 1579.0 * S + 3176.0 * S2 + 2949.0 * S3 + 1188.0 * S4 + 675.0 * S5 +
               1326.0 * S6 + 827.0 * S7 + 130.0 * S8) /
              (384.0 * p * q * o6);
    B[5][1] = -(B[5][3] + B[5][5]);
    const CelerityTerms<double> t = celerityTerms(kd);
    c.C0 = t.C0;
    c.C2 = t.C2;
    c.C4 = t.C4;
    c.D2 = t.D2;
    c.D4 = t.D4;
    return c;
}

bool stokesWaveNumber(int definition, double d, double T, double H, double g, double& k) {
    // The second definition iterates on x = kd.
    const double scale = definition == 0 ? 1.0 : d;
    double x = WaveNumber(T, d, g) * scale;
    for (int step = 0; step < 100; ++step) {
        const Dual f = dispersionResidual(definition, x, d, T, H, g);
        const double delta = f.v / f.d;
        x -= delta;
        if (!std::isfinite(x) || !(x > 0))
            return false;
        if (std::fabs(delta / x) < 1e-6) {
            k = x / scale;
            return true;
        }
    }
    return false;
}

StokesField::StokesField(double waveNumber, double d, double H, double g)
    : k(waveNumber),
      eps(waveNumber * H / 2.0),
      bedShift(waveNumber * d > kDeepLimit ? d - kDeepLimit / waveNumber : 0.0),
      coefficients(stokesCoefficients(std::min(waveNumber * d, kDeepLimit))) {
    V = coefficients.C0 * std::sqrt(g / (k * k * k));
}

double StokesField::eta(double theta) const {
    double sum = 0, epsi = 1;
    for (int i = 1; i <= 5; ++i) {
        epsi *= eps;
        double inner = 0;
        for (int j = 1; j <= i; ++j)
            inner += coefficients.B[i][j] * std::cos(j * theta);
        sum += epsi * inner;
    }
    return sum / k;
}

// Moves y onto the shortened depth; below its bed the motion, already smaller than e^(−100) of
// the surface's, decays further as e^(k·Δy) of the leading deep-water term.
double StokesField::deepDecay(double& y) const {
    y -= bedShift;
    if (y >= 0.0)
        return 1.0;
    const double decay = std::exp(k * y);
    y = 0.0;
    return decay;
}

double StokesField::u(double theta, double y) const {
    const double decay = deepDecay(y);
    double sum = 0, epsi = 1;
    for (int i = 1; i <= 5; ++i) {
        epsi *= eps;
        double inner = 0;
        for (int j = 1; j <= i; ++j) {
            inner += coefficients.A[i][j] * j * k * std::cosh(j * k * y) * std::cos(j * theta);
        }
        sum += epsi * inner;
    }
    return V * sum * decay;
}

double StokesField::v(double theta, double y) const {
    const double decay = deepDecay(y);
    double sum = 0, epsi = 1;
    for (int i = 1; i <= 5; ++i) {
        epsi *= eps;
        double inner = 0;
        for (int j = 1; j <= i; ++j) {
            inner += coefficients.A[i][j] * j * k * std::sinh(j * k * y) * std::sin(j * theta);
        }
        sum += epsi * inner;
    }
    return V * sum * decay;
}

HarmonicSeries stokesHarmonics(const StokesField& field, double y) {
    const double decay = field.deepDecay(y);
    const double k = field.k;
    HarmonicSeries h{std::vector<double>(6, 0.0), std::vector<double>(6, 0.0),
                     std::vector<double>(6, 0.0)};
    double epsi = 1;
    for (int i = 1; i <= 5; ++i) {
        epsi *= field.eps;
        for (int j = 1; j <= i; ++j) {
            h.eta[j] += epsi * field.coefficients.B[i][j] / k;
            h.u[j] += epsi * field.coefficients.A[i][j] * j * k;
        }
    }
    for (int j = 1; j <= 5; ++j) {
        h.v[j] = h.u[j] * field.V * decay * std::sinh(j * k * y);
        h.u[j] *= field.V * decay * std::cosh(j * k * y);
    }
    return h;
}

StokesWave CalStokesWave(int definition, double d, double T, double H, double z, double g) {
    double k = 0;
    FpGuard guard;
    if (!stokesWaveNumber(definition, d, T, H, g, k))
        throw CalcError(kStokesNotConverged);
    StokesWave wave{StokesField(k, d, H, g), {}};
    guard.check();
    const StokesField& field = wave.field;
    const double L = 2.0 * kPi / k;
    wave.outputs = SteadyWaveOutputs{
        L, L / T, field.eta(0.0), field.eta(kPi), field.u(0.0, z), field.u(kPi, z)};
    guard.check();
    return wave;
}

}  // namespace nagiro
