#include "velocity/abreu_waveform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "common/calc_error.h"
#include "common/fp_guard.h"
#include "common/messages.h"
#include "format/number_format.h"

namespace nagiro {

namespace {

constexpr double kPi = std::numbers::pi;

double theta0(double b, bool up) {
    return up ? std::asin(b) : kPi - std::asin(b);
}

// φ of a signed shape parameter p (|p| >= |b|): r·cos φ = p·√(1 − (b/r)²), r·sin φ = b.
double phaseOf(double p, double b) {
    const double r = std::fabs(p);
    if (r == 0)
        return 0;
    const double q = b / r;
    return std::atan2(b, p * std::sqrt(std::max(0.0, 1 - q * q)));
}

// Acceleration without the factor 2π·Uw/T.
double acceleration(double theta, double r, double phi, double b) {
    const double d = 1 + r * r - 2 * r * std::cos(theta - phi);
    return (1 - r * r) *
           ((1 + r * r) * std::cos(theta) - 2 * r * std::cos(phi) +
            2 * r * b * std::sin(theta - phi)) /
           (d * d);
}

// Real roots of x² + l1·x + l0 (appended to roots when the discriminant is not negative).
void realRoots(double l1, double l0, std::vector<double>& roots) {
    const double disc = l1 * l1 - 4 * l0;
    if (disc < 0)
        return;
    const double s = std::sqrt(disc);
    roots.push_back((-l1 + s) / 2);
    roots.push_back((-l1 - s) / 2);
}

// Bairstow's method on the monic quartic x⁴ + a[3]x³ + a[2]x² + a[1]x + a[0]: the real roots,
// or nothing when the quadratic factor does not converge.
std::optional<std::vector<double>> quarticRealRoots(const std::array<double, 5>& a) {
    // Factor x² − rr·x − ss, i.e. λ1 = −rr, λ0 = −ss, from λ1 = λ0 = 0.1.
    double rr = -0.1, ss = -0.1;
    std::array<double, 5> bq{}, cq{};
    for (int step = 0; step < 102; ++step) {
        bq[4] = a[4];
        bq[3] = a[3] + rr * bq[4];
        for (int k = 2; k >= 0; --k)
            bq[k] = a[k] + rr * bq[k + 1] + ss * bq[k + 2];
        cq[4] = bq[4];
        cq[3] = bq[3] + rr * cq[4];
        for (int k = 2; k >= 1; --k)
            cq[k] = bq[k] + rr * cq[k + 1] + ss * cq[k + 2];
        const double det = cq[2] * cq[2] - cq[3] * cq[1];
        const double dr = (-bq[1] * cq[2] + bq[0] * cq[3]) / det;
        const double ds = (-bq[0] * cq[2] + bq[1] * cq[1]) / det;
        if (!std::isfinite(dr) || !std::isfinite(ds))
            return std::nullopt;
        rr += dr;
        ss += ds;
        if (std::fabs(dr) < 1e-4 && std::fabs(ds) < 1e-4) {
            // The quotient with the corrected factor.
            bq[4] = a[4];
            bq[3] = a[3] + rr * bq[4];
            bq[2] = a[2] + rr * bq[3] + ss * bq[4];
            std::vector<double> roots;
            realRoots(-rr, -ss, roots);
            realRoots(bq[3], bq[2], roots);
            return roots;
        }
    }
    return std::nullopt;
}

const char* const kSolverFailure = "多項式の解の計算でエラー発生";

}  // namespace

double AccelerationSkewnessApprox(double r, double phi) {
    const double s = 2 * r / (1 + r * r);
    double g1, g2;
    if (s > 0.5) {
        g1 = 4 * s * (s + 1) / (4 * s * (s + 1) + 1);
        g2 = 0.59 + 0.14 * std::pow(2 * s, -6.2);
    } else {
        g1 = (s + 1) / 2;
        g2 = 1 - 0.27 * std::pow(2 * s, 2.1);
    }
    return (g1 - 0.5) * std::sin(g2 * (kPi / 2 - std::fabs(phi))) / std::sin(g2 * kPi / 2) + 0.5;
}

std::optional<double> AccelerationSkewness(double r, double phi, double b) {
    const double aphi = std::fabs(phi);
    if (phi == 0 || aphi == kPi || aphi == kPi / 2)
        return AccelerationSkewnessApprox(r, phi);
    const double s = 2 * r / (1 + r * r);
    const double f = std::sqrt(1 - s * s);
    const double S = std::sin(phi), C = std::cos(phi);
    const double S2 = S * S, s2 = s * s, f2 = f * f;
    const double c4 = s2 * (1 - s2 * S2);
    const double c3 = 2 * s * C * (1 - 2 * s2 + s2 * (1 - 2 * f) * S2);
    const double c2 = 6 * f * s2 * S2 * (1 - (1 - f) * S2) + 4 * f2 * f2 - 3 * f2;
    const double c1 = -2 * s * C * (1 - 2 * s2 * C * C + (2 - 3 * s2 - 2 * f2 * f) * S2 * S2);
    const double c0 =
        (1 - f) * S2 *
            (-1 - 3 * f + 4 * (1 + f) * s2 - (1 - f + 2 * s2) * S2 + s2 * (1 - f) * S2 * S2) +
        4 * s2 * f2 - 1;
    if (c4 == 0)
        return std::nullopt;
    const auto roots = quarticRealRoots({c0 / c4, c1 / c4, c2 / c4, c3 / c4, 1.0});
    if (!roots)
        return std::nullopt;
    double amax = 0, amin = 0;
    for (double x : *roots) {
        if (!(std::fabs(x) <= 1))
            continue;
        double theta = std::acos(x);
        if (phi < 0)
            theta = 2 * kPi - theta;
        const double a = acceleration(theta, r, phi, b);
        amax = std::max(amax, a);
        amin = std::min(amin, a);
    }
    if (!(amax - amin > 0))
        return std::nullopt;
    return amax / (amax - amin);
}

double AbreuFitToSeries(double b, std::span<const double> target, bool up, int n) {
    const size_t points = static_cast<size_t>(n) + 1;
    if (n < 1 || target.size() < points)
        throw CalcError(std::string(msg::kRangeError));
    // The phases do not change between candidates: their sines and cosines are taken once, and
    // r·cos(θ − φ) = p·√(1 − (b/r)²)·cos θ + b·sin θ needs no trigonometry per candidate.
    const double t0 = theta0(b, up);
    std::vector<double> sn(points), cs(points);
    for (size_t i = 0; i < points; ++i) {
        const double th = 2 * kPi * static_cast<double>(i) / n + t0;
        sn[i] = std::sin(th);
        cs[i] = std::cos(th);
    }
    const int runs = n + 2;
    std::vector<double> grid;
    grid.reserve(static_cast<size_t>(2 * runs));
    const auto addRun = [&](double from, double to, int count) {
        for (int j = 0; j < count; ++j)
            grid.push_back(from + (to - from) * j / (count - 1));
    };
    const double ab = std::fabs(b);
    if (b == 0) {
        addRun(-0.99, 0.99, 2 * runs);
    } else {
        addRun(-0.99, -ab, runs);
        addRun(ab, 0.99, runs);
    }
    double best = std::numeric_limits<double>::infinity();
    double bestP = grid.front();
    for (double p : grid) {
        const double r2 = p * p;
        const double q = ab / std::fabs(p);
        const double X = p * std::sqrt(std::max(0.0, 1 - q * q));
        // Four partial sums keep the divisions independent of each other.
        double part[4] = {0, 0, 0, 0};
        const double a = 1 + r2, k = 1 - r2;
        size_t i = 0;
        for (; i + 4 <= points; i += 4) {
            for (size_t j = 0; j < 4; ++j) {
                const double d =
                    k * (sn[i + j] - b) / (a - 2 * (X * cs[i + j] + b * sn[i + j])) - target[i + j];
                part[j] += d * d;
            }
        }
        for (; i < points; ++i) {
            const double d = k * (sn[i] - b) / (a - 2 * (X * cs[i] + b * sn[i])) - target[i];
            part[0] += d * d;
        }
        const double sum = (part[0] + part[1]) + (part[2] + part[3]);
        if (!std::isfinite(sum))
            throw CalcError(std::string(msg::kFloatInvalid));
        if (sum < best) {
            best = sum;
            bestP = p;
        }
    }
    return bestP;
}

double AbreuParameterFromPhase(double b, double tq, double T) {
    double psi = std::fmod(2 * kPi * tq / T + std::asin(b), 2 * kPi);
    if (psi < 0)
        psi += 2 * kPi;
    if (psi == kPi / 2 || psi == 3 * kPi / 2)
        return std::fabs(b);
    const double sp = std::sin(psi), cp = std::cos(psi);
    const double W = 1 / (cp * cp);
    const double P = 2 * W * (b * b + 1 - 2 * b * sp) - 1;
    const double Q = 4 * b * b * W * (b - sp) * (b - sp) + 1;
    const double inner = P * P - Q;
    const double outer = P - std::sqrt(std::max(0.0, inner));
    if (!(inner >= -1e-12) || !(outer >= 0) || !std::isfinite(outer))
        throw CalcError(std::string(msg::kFloatInvalid));
    const double p = std::sqrt(outer);
    return psi > kPi / 2 && psi < 3 * kPi / 2 ? -p : p;
}

AbreuResult VelocityFormAbreu2010(const AbreuInputs& in) {
    if (in.n < 1)
        throw CalcError(std::string(msg::kRangeError));
    if (!(in.R > 0 && in.R < 1))
        throw CalcError(std::string(msg::kFloatInvalid));
    const double T = finite(in.T);
    if (!(T > 0))
        throw CalcError(std::string(msg::kFloatDivideByZero));
    const size_t points = static_cast<size_t>(in.n) + 1;
    AbreuResult res;
    res.R = in.R;
    res.b = 2 * in.R - 1;
    const double b = res.b;
    double p;
    if (in.target == AbreuFitTarget::Series) {
        if (in.series.size() != points)
            throw CalcError(std::string(msg::kRangeError));
        if (!(in.Uw != 0))
            throw CalcError(std::string(msg::kFloatDivideByZero));
        // Candidates have unit amplitude: the series is compared in units of Uw.
        std::vector<double> normalised(in.series.begin(), in.series.end());
        for (double& v : normalised)
            v /= in.Uw;
        p = AbreuFitToSeries(b, normalised, in.startsAtUpCrossing, in.n);
    } else {
        p = AbreuParameterFromPhase(b, in.tq, T);
    }
    if (std::fabs(p) < std::fabs(b)) {
        res.notes.push_back("|b1| must be less than or equal to |c| = " +
                            formatShortest(std::fabs(b)) + "\nb1 is being set to sign(b1)|c|");
        p = p > 0 ? std::fabs(b) : p < 0 ? -std::fabs(b) : 0.0;
    }
    // r = 1 has no waveform: (1 − r²) vanishes and u(φ) is 0/0; the phase fit reaches it only
    // to within its rounding (a crest on the zero crossing).
    if (!(1 - p * p > 1e-6))
        throw CalcError(std::string(msg::kFloatInvalid));
    res.p = p;
    res.r = std::fabs(p);
    res.phi = phaseOf(p, b);
    const double r = res.r, phi = res.phi;
    const double scale = 2 * kPi * in.Uw / T;
    res.u.resize(points);
    res.a.resize(points);
    if (r == 0) {
        res.notes.emplace_back("b = 0");
        for (size_t i = 0; i < points; ++i) {
            const double th = 2 * kPi * static_cast<double>(i) / in.n;
            res.u[i] = in.Uw * std::sin(th);
            res.a[i] = scale * std::cos(th);
        }
        res.beta = 0.5;
        res.twoTmaxOverT = 0.5;
        res.Tmax = 0.5 * T / 2;
        return res;
    }
    const double t0 = theta0(b, in.startsAtUpCrossing);
    // cos(θ − φ) and sin(θ − φ) from one sine and cosine of θ per point.
    const double cphi = std::cos(phi), sphi = std::sin(phi);
    const double k = (1 - r * r);
    for (size_t i = 0; i < points; ++i) {
        const double th = 2 * kPi * static_cast<double>(i) / in.n + t0;
        const double st = std::sin(th), ct = std::cos(th);
        const double cd = ct * cphi + st * sphi, sd = st * cphi - ct * sphi;
        const double d = 1 + r * r - 2 * r * cd;
        res.u[i] = finite(in.Uw * k * (st - b) / d);
        res.a[i] = finite(scale * k * ((1 + r * r) * ct - 2 * r * cphi + 2 * r * b * sd) / (d * d));
    }
    double t;
    if (std::fabs(phi) == kPi / 2) {
        t = kPi / 2;
    } else if (std::fabs(r * r - b * b) < 1e-10) {
        t = 0;
    } else {
        const double arg = (4 * b * (r * r - b * b) + (1 - r * r) * (1 + r * r - 2 * b * b)) /
                           ((1 + r * r) * (1 + r * r) - 4 * b * b);
        t = std::asin(std::clamp(finite(arg), -1.0, 1.0));
    }
    // The crest phase after the start of the series, within one cycle.
    double crest = (std::fabs(phi) > kPi / 2 ? kPi - t : t) - t0;
    crest = std::fmod(crest, 2 * kPi);
    if (crest < 0)
        crest += 2 * kPi;
    res.twoTmaxOverT = crest / kPi;
    res.Tmax = res.twoTmaxOverT * T / 2;
    res.beta = AccelerationSkewness(r, phi, b);
    if (!res.beta)
        res.betaFailure = kSolverFailure;
    return res;
}

}  // namespace nagiro
