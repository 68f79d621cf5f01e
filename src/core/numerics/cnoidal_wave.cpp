#include "numerics/cnoidal_wave.h"

#include <cmath>
#include <numbers>

#include "common/calc_error.h"
#include "common/fp_guard.h"

namespace nagiro {

namespace {

constexpr double kPi = std::numbers::pi;

// Velocity coefficients W[i][j][k]: order i, power j of (y/h)², power k of cn².
constexpr double W[6][5][6] = {
    {},
    {{-1.0 / 2, 1.0}},
    {{-19.0 / 40, 3.0 / 2, -1.0}, {0, -3.0 / 2, 9.0 / 4}},
    {{-55.0 / 112, 71.0 / 40, -27.0 / 10, 6.0 / 5},
     {0, -9.0 / 4, 75.0 / 8, -15.0 / 2},
     {0, 3.0 / 8, -45.0 / 16, 45.0 / 16}},
    {{-11813.0 / 22400, 53327.0 / 42000, -13109.0 / 3000, 1763.0 / 375, -197.0 / 125},
     {0, -213.0 / 80, 3231.0 / 160, -729.0 / 20, 189.0 / 10},
     {0, 9.0 / 16, -327.0 / 32, 915.0 / 32, -315.0 / 16},
     {0, -3.0 / 80, 189.0 / 160, -63.0 / 16, 189.0 / 64}},
    {{-57159.0 / 98560, -144821.0 / 156800, -1131733.0 / 294000, 757991.0 / 73500,
      -298481.0 / 36750, 13438.0 / 6125},
     {0, -53327.0 / 28000, 1628189.0 / 56000, -192481.0 / 2000, 11187.0 / 100, -5319.0 / 125},
     {0, 213.0 / 320, -13563.0 / 640, 68643.0 / 640, -5481.0 / 32, 1701.0 / 20},
     {0, -9.0 / 160, 267.0 / 64, -987.0 / 32, 7875.0 / 128, -567.0 / 16},
     {0, 9.0 / 4480, -459.0 / 1792, 567.0 / 256, -1215.0 / 256, 729.0 / 256}},
};

// The celerity residual of m, scaled by √(gd).
double celerityResidual(int definition, double m, double d, double T, double H, double g) {
    const EllipticParameter ell(m);
    const double delta = H / d;
    const double r = cnoidalTroughDepthRatio(delta, ell.e);
    const double eps = delta / r;
    const double lambda = cnoidalWavelengthRatio(ell.K, delta, ell.e);
    const double observed = lambda / (T * std::sqrt(g / d));
    if (definition == 0)
        return cnoidalCelerity1(eps, ell.e) * std::sqrt(r) - observed;
    return cnoidalCelerity2(eps) * r * std::sqrt(r) - observed;
}

}  // namespace

EllipticParameter::EllipticParameter(double parameter) : m(parameter) {
    const double x = std::sqrt(std::sqrt(m));
    K = (2.0 / ((1.0 + x) * (1.0 + x))) * std::log(2.0 * (1.0 + x) / (1.0 - x));
    Kp = 2.0 * kPi / ((1.0 + x) * (1.0 + x));
    q1 = std::exp(-kPi * K / Kp);
    const double a = q1 / (1.0 - q1 * q1);
    e = (2.0 - m) / 3.0 + kPi / (2.0 * K * Kp) +
        2.0 * (kPi / Kp) * (kPi / Kp) * (a * a - 1.0 / 24.0);
}

double EllipticParameter::cn(double u) const {
    const double v = kPi * u / (2.0 * Kp);
    return 0.5 * std::sqrt(std::sqrt((1.0 - m) / (m * q1))) *
           (1.0 - 2.0 * q1 * std::cosh(2.0 * v)) / (std::cosh(v) + q1 * q1 * std::cosh(3.0 * v));
}

double EllipticParameter::sn(double u) const {
    const double v = kPi * u / (2.0 * Kp);
    return (std::sinh(v) - q1 * q1 * std::sinh(3.0 * v)) /
           (std::sqrt(std::sqrt(m)) * (std::cosh(v) + q1 * q1 * std::cosh(3.0 * v)));
}

double EllipticParameter::dn(double u) const {
    const double v = kPi * u / (2.0 * Kp);
    return 0.5 * std::sqrt(std::sqrt((1.0 - m) / q1)) * (1.0 + 2.0 * q1 * std::cosh(2.0 * v)) /
           (std::cosh(v) + q1 * q1 * std::cosh(3.0 * v));
}

double cnoidalTroughDepthRatio(double delta, double e) {
    const double e2 = e * e, e3 = e2 * e, e4 = e3 * e;
    const double d2 = delta * delta, d3 = d2 * delta, d4 = d3 * delta, d5 = d4 * delta;
    return 1.0 - delta * e + d2 * e / 4.0 + d3 * (-e / 25.0 + e2 / 4.0) +
           d4 * (0.2865 * e - 0.1425 * e2 + e3 / 4.0) +
           d5 * (-0.20555034013605442 * e + 0.8895 * e2 - 0.3075 * e3 + e4 / 4.0);
}

double cnoidalWavelengthRatio(double K, double delta, double e) {
    const double e2 = e * e, e3 = e2 * e, e4 = e3 * e;
    const double d2 = delta * delta, d3 = d2 * delta, d4 = d3 * delta;
    const double series = 1.0 + delta * (5.0 / 8.0 - 3.0 * e / 2.0) +
                          d2 * (-0.1640625 - e / 16.0 + 3.0 * e2 / 8.0) +
                          d3 * (0.11231584821428571 - 0.06390625 * e + 0.109375 * e2 + e3 / 16.0) +
                          d4 * (-0.054934674944196425 + 0.6062315848214286 * e - 0.1046484375 * e2 +
                                0.1015625 * e3 + 0.0234375 * e4);
    return 4.0 * K / std::sqrt(3.0 * delta) * series;
}

double cnoidalAlpha(double eps) {
    const double e2 = eps * eps, e3 = e2 * eps, e4 = e3 * eps;
    return std::sqrt(3.0 * eps / 4.0) * (1.0 - 5.0 * eps / 8.0 + 0.5546875 * e2 -
                                         0.5615345982142858 * e3 + 0.5670946219308036 * e4);
}

double cnoidalCelerity1(double eps, double e) {
    const double e2 = eps * eps, e3 = e2 * eps, e4 = e3 * eps, e5 = e4 * eps;
    return 1.0 + eps * (0.5 - e) + e2 * (-0.15 + 0.4166666666666667 * e) +
           e3 * (0.05357142857142857 - 0.03166666666666667 * e) +
           e4 * (-0.05517857142857143 + 0.17709523809523808 * e) +
           e5 * (0.01986525974025974 - 0.11311780045351474 * e);
}

double cnoidalCelerity2(double eps) {
    const double e2 = eps * eps, e3 = e2 * eps, e4 = e3 * eps, e5 = e4 * eps;
    return 1.0 + eps / 2.0 - 0.15 * e2 + 0.05357142857142857 * e3 - 0.05517857142857143 * e4 +
           0.01986525974025974 * e5;
}

double cnoidalSurface(double eps, double c) {
    const double c2 = c * c, c4 = c2 * c2, c6 = c4 * c2, c8 = c6 * c2, c10 = c8 * c2;
    const double e2 = eps * eps, e3 = e2 * eps, e4 = e3 * eps, e5 = e4 * eps;
    return 1.0 + eps * c2 - 0.75 * e2 * (c2 - c4) + e3 * (0.625 * c2 - 1.8875 * c4 + 1.2625 * c6) +
           e4 * (-1.3681666666666668 * c2 + 3.880333333333333 * c4 - 4.683041666666667 * c6 +
                 2.170875 * c8) +
           e5 * (1.8605663265306123 * c2 - 7.4513545918367345 * c4 + 12.763781887755101 * c6 -
                 11.41985905612245 * c8 + 4.246865433673469 * c10);
}

double cnoidalParameter(int definition, double d, double T, double H, double g) {
    double lo = 1e-12;
    double hi = 0.999999999999;
    double flo = celerityResidual(definition, lo, d, T, H, g);
    double mid = lo;
    while (hi - lo >= 1e-10) {
        mid = 0.5 * (lo + hi);
        const double fm = celerityResidual(definition, mid, d, T, H, g);
        if (fm * flo < 0) {
            hi = mid;
        } else {
            lo = mid;
            flo = fm;
        }
    }
    return mid;
}

bool cnoidalParameterHasNoRoot(double m) {
    // The last midpoint lies within the final bracket width (below 1e-10) of the upper end.
    return m > 0.999999999999 - 1e-9;
}

CnoidalField::CnoidalField(double m, double depth, double period, double height, double gravity)
    : ell(m), d(depth), T(period), H(height), g(gravity) {
    const double delta = H / d;
    L = d * cnoidalWavelengthRatio(ell.K, delta, ell.e);
    h = d * cnoidalTroughDepthRatio(delta, ell.e);
    C = L / T;
    eps = H / h;
    alpha = cnoidalAlpha(eps);
    w = (4.0 / 3.0) * alpha * alpha;
    A = std::sqrt(g * h);
}

double CnoidalField::eta(double xi) const {
    return h * cnoidalSurface(eps, ell.cn(xi)) - d;
}

double CnoidalField::u(double xi, double y) const {
    const double c = ell.cn(xi);
    const double c2 = c * c;
    const double Y2 = (y / h) * (y / h);
    double sum = 0, wi = 1;
    for (int i = 1; i <= 5; ++i) {
        wi *= w;
        double Yj = 1;
        for (int j = 0; j <= i - 1; ++j) {
            double inner = 0, ck = 1;
            for (int k = 0; k <= i; ++k) {
                inner += W[i][j][k] * ck;
                ck *= c2;
            }
            sum += wi * Yj * inner;
            Yj *= Y2;
        }
    }
    return A * (sum - 1.0) + C;
}

double CnoidalField::v(double xi, double y) const {
    const double c = ell.cn(xi);
    const double c2 = c * c;
    const double Y = y / h;
    double sum = 0, wi = 1;
    for (int i = 1; i <= 5; ++i) {
        wi *= w;
        double Yj = Y;  // (y/h)^(2j+1)
        for (int j = 0; j <= i - 1; ++j) {
            double inner = 0, ck = 1;  // c^(2k−2) from k = 1
            for (int k = 1; k <= i; ++k) {
                inner += k * W[i][j][k] * ck;
                ck *= c2;
            }
            sum += wi * Yj / (j + 1) * inner;
            Yj *= Y * Y;
        }
    }
    return 2.0 * alpha * A * c * ell.sn(xi) * ell.dn(xi) * sum;
}

CnoidalSeries::CnoidalSeries(const CnoidalField& field, double y) : field_(&field) {
    const double Y = y / field.h;
    const double Y2 = Y * Y;
    double wi = 1;
    for (int i = 1; i <= 5; ++i) {
        wi *= field.w;
        double Yj = 1;  // (y/h)^(2j)
        for (int j = 0; j <= i - 1; ++j) {
            for (int k = 0; k <= i; ++k)
                uPoly_[k] += wi * Yj * W[i][j][k];
            for (int k = 1; k <= i; ++k)
                vPoly_[k - 1] += wi * Yj * Y / (j + 1) * k * W[i][j][k];
            Yj *= Y2;
        }
    }
}

CnoidalSeries::Point CnoidalSeries::at(double xi) const {
    const CnoidalField& f = *field_;
    const EllipticParameter& e = f.ell;
    // cosh(nv) and sinh(nv) of the three Jacobi functions from one exponential.
    const double v = kPi * xi / (2.0 * e.Kp);
    const double E = std::exp(v), Ei = 1.0 / E;
    const double E2 = E * E, Ei2 = Ei * Ei;
    const double ch1 = 0.5 * (E + Ei), ch2 = 0.5 * (E2 + Ei2);
    const double ch3 = 0.5 * (E2 * E + Ei2 * Ei);
    const double sh1 = 0.5 * (E - Ei), sh3 = 0.5 * (E2 * E - Ei2 * Ei);
    const double q2 = e.q1 * e.q1;
    const double den = ch1 + q2 * ch3;
    const double cn =
        0.5 * std::sqrt(std::sqrt((1.0 - e.m) / (e.m * e.q1))) * (1.0 - 2.0 * e.q1 * ch2) / den;
    const double sn = (sh1 - q2 * sh3) / (std::sqrt(std::sqrt(e.m)) * den);
    const double dn =
        0.5 * std::sqrt(std::sqrt((1.0 - e.m) / e.q1)) * (1.0 + 2.0 * e.q1 * ch2) / den;
    const double c2 = cn * cn;
    double U = 0, V = 0;
    for (int k = 5; k >= 0; --k)
        U = U * c2 + uPoly_[k];
    for (int k = 4; k >= 0; --k)
        V = V * c2 + vPoly_[k];
    return {f.h * cnoidalSurface(f.eps, cn) - f.d, f.A * (U - 1.0) + f.C,
            2.0 * f.alpha * f.A * cn * sn * dn * V};
}

CnoidalWave CalCnoidalWave(double m, double d, double T, double H, double z, double g) {
    FpGuard guard;
    CnoidalWave wave{CnoidalField(m, d, T, H, g), {}};
    const CnoidalField& field = wave.field;
    const double Umax = field.u(0.0, z);
    const double Umin = field.u(field.alpha * field.L / (2.0 * field.h), z);
    guard.check();
    wave.outputs = SteadyWaveOutputs{field.L, field.C, H + field.h - d, field.h - d, Umax, Umin};
    return wave;
}

}  // namespace nagiro
