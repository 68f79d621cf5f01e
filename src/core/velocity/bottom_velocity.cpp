#include "velocity/bottom_velocity.h"

#include <cmath>
#include <numbers>

#include "breaking/breaker_formulas.h"
#include "common/calc_error.h"
#include "common/fp_guard.h"
#include "format/number_format.h"
#include "numerics/wave_number.h"
#include "shoaling/shoaling_coefficients.h"

namespace nagiro {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kMaxIterations = 200;
// sinh(x) overflows a double above about 710.
constexpr double kSinhLimit = 700;

// e^(−x) − 1 + x without cancellation near 0.
double expCorrection(double x) {
    if (std::fabs(x) < 1e-4)
        return x * x / 2 * (1 - x / 3 + x * x / 12);
    return std::expm1(-x) + x;
}

// d·tanh(x/d), whose limit at d = 0 is 0.
double scaledTanh(double x, double d) {
    return d == 0 ? 0.0 : d * std::tanh(x / d);
}

}  // namespace

double InverseSinh(double x) {
    if (std::fabs(x) > kSinhLimit)
        return 0;
    return 1 / std::sinh(x);
}

double CoshOverSinh(double kz, double kh) {
    if (kh > kSinhLimit)
        return std::exp(kz - kh) * (1 + std::exp(-2 * kz)) / (1 - std::exp(-2 * kh));
    return std::cosh(kz) / std::sinh(kh);
}

double Ubmax_Airy(const WaveAtSite& wave, const CoefficientSet& c) {
    const double H = wave.height, h = wave.depth, T = wave.period;
    const double k = WaveNumber(T, h, c.Gravity);
    return finite(kPi * H / T * InverseSinh(k * h));
}

double ShutoShoalingCoefficient(double H0, double T, double h, double g) {
    // h30 and Ks30 solve the same equation as the profile march's coefficient.
    const ShutoShoaling s = ShutoShoaling::forWave(H0, T, g);
    if (h >= s.h30)
        return KsLinear(T, h, g);
    const double L0 = s.L0;
    const double h50 = T * std::sqrt(g * H0 * s.Ks30 / 50);
    const double Ks50 = s.Ks30 * std::pow(s.h30 / h50, 2.0 / 7.0);
    if (h >= h50)
        return s.Ks30 * std::pow(s.h30 / h, 2.0 / 7.0);
    const double steep = std::sqrt(2 * kPi * H0 / L0);
    const double C = Ks50 * std::pow(h50 / L0, 1.5) *
                     (std::sqrt(2 * kPi * H0 * Ks50 / L0) - 2 * std::sqrt(3.0) * h50 / L0);
    const double a = 2 * (C / steep) * std::pow(L0 / h, 1.5);
    const double b = 2 * std::sqrt(6 * L0 / (kPi * H0)) * h / L0;
    double K = 1;
    for (int it = 0; it < kMaxIterations; ++it) {
        const double next = (K * std::sqrt(K) + a) / (3 * std::sqrt(K) - b);
        if (!std::isfinite(next) || !(next > 0))
            break;
        const double change = std::fabs(K - next) / next;
        K = next;
        if (change < 1e-4)
            return K;
    }
    throw CalcError("浅水係数の計算が収束しません（水深 " + formatShortest(h, 4) + " m）。");
}

namespace {

// The deep-water height whose Shuto-shoaled height at h is H: decimal digits from the top,
// starting at 0 so that a height below the first step is found too.
double EquivalentDeepWaterHeight(double H, double T, double h, double g) {
    double step = std::pow(10.0, std::trunc(std::log10(H / 10)));
    double H0 = 0;
    constexpr int kMaxStepsPerDigit = 10000;
    while (step >= 1e-4) {
        int n = 0;
        for (;;) {
            H0 += step;
            const double K = ShutoShoalingCoefficient(H0, T, h, g);
            if (!(K * H0 <= H))
                break;
            if (++n > kMaxStepsPerDigit)
                throw CalcError("沖波波高の探索が収束しません。");
        }
        H0 -= step;
        step /= 10;
    }
    return H0;
}

}  // namespace

MonocroWaveResult MonocroWave(const WaveAtSite& wave, const CoefficientSet& c) {
    const double h = wave.depth, H = wave.height, T = wave.period, m = wave.slope;
    const double g = c.Gravity;
    const double L0 = g * T * T / (2 * kPi);
    const double k = WaveNumber(T, h, g);
    const double kh = k * h;
    MonocroWaveResult r;
    r.Hb = GodaBreakerHeight(h, L0, m, c);
    const double U = finite(2 * kPi * H / T * InverseSinh(kh));
    r.Ulinear = U;
    r.UacTransfer = U * (1 - 0.5 * (H / h) * (H / h));
    r.Uac = r.UacTransfer;
    if (H > r.Hb) {
        r.breaking = true;
        r.Umax = 0.3 * std::sqrt(g * (h + H));
        return r;
    }
    const double t = std::tanh(kh);
    r.H0 = g * H * T * T / (h * h) > 30 ? EquivalentDeepWaterHeight(H, T, h, g)
                                        : H * std::sqrt(t + kh * (1 - t * t));
    const double s0 = r.H0 / L0;
    r.Uac =
        finite(U * (1 - 3.2 * std::pow(s0, 0.65) * std::exp((17 + 27 * std::log10(s0)) * h / L0)));

    const double tau = T * std::sqrt(g / h);
    const double w = r.Uac / std::sqrt(g * h);
    const double cc = tau > 30 ? 0.0056 * tau * tau - 4e-5 * tau * tau * tau
                               : 0.0032 * tau * tau + 8e-5 * tau * tau * tau;
    const double A = tau > 15 ? 0.53 * tau - 2.7 : 1.35 * tau - 15;
    // E = (0.5 − B) + D·w + B·e^(−A·w) with B = (0.5 − c)/(A − 1 + e^(−A)), D = B·A + c, written
    // so that A = 0 (τ = 11.11) takes its limit (0.5 − c)·w² instead of dividing by zero.
    const double den = expCorrection(A);
    const double ratio = den == 0 ? w * w : expCorrection(A * w) / den;
    double E = 0.5 + cc * w + (0.5 - cc) * ratio;
    double F = 1 - E;
    if (m > 0) {
        const double G = 0.003 / m + 0.62;
        E = (G - 0.5) * std::tanh((E - 0.5) / (G - 0.5)) + 0.5;
        F = 0.5 - scaledTanh(0.5 - F, 0.5 - 0.018 * tau);
    }
    r.E = finite(E);
    r.Umax = finite(E * r.Uac);
    r.onshoreDuration = finite(F * T);
    return r;
}

namespace {

// Steps 1–7 shared by both parameter models: Uw, R, the phases (rad) and l.
struct ElfrinkPhases {
    double Ua = 0, Uw = 0, R = 0, phiC = 0, phiT = 0, phiZ0 = 0, phiZ = 0, b = 0, l = 0;
};

std::optional<ElfrinkPhases> elfrinkPhases(const WaveAtSite& wave, const CoefficientSet& c) {
    const double h = wave.depth, H = wave.height, T = wave.period, m = wave.slope;
    // A fault here is the model's failure, not the calculation's: its flags do not reach the
    // caller's guard (a hidden one, such as tanh of an overflow, counts as a failure too).
    FpTrial trial;
    const double g = c.Gravity;
    const double L0 = g * T * T / (2 * kPi);
    const double kh = WaveNumber(T, h, g) * h;
    ElfrinkPhases p;
    p.Ua = kPi * H / T * InverseSinh(kh);
    const double xi = m / std::sqrt(H / L0);
    const double P = L0 * std::tanh(kh) / h;
    const double Hh = H / h;
    const double U = Hh * P * P;
    const double ax = std::fabs(xi);

    const double G1 = 2 * xi * std::sqrt(U / P) + 1;
    const double G2 = xi * (11 - P) - std::fabs(P - 10 - Hh + ax);
    const double G3 =
        std::tanh(97.01462016 * P * std::pow(Hh * xi, 3)) + std::tanh(Hh * P * xi) + P - 1;
    const double G4 = xi == 0 ? Hh * 0.00035667 * P * P * P / 0.1206
                              : Hh * std::tanh(0.00035667 * xi * std::pow(P, 4)) /
                                    std::tanh(0.1206 * P * std::tanh(std::tanh(xi)));
    const double G5 = std::sqrt(std::fabs(P - std::sqrt(U) + std::sqrt(2.5185 / P) - 4.4605) / Hh);
    const double G6 = ax + xi + P + 0.9206;
    const double G7 =
        std::fabs(1.195 * xi + 0.195 * std::fabs(P + std::sqrt(3.0176 / Hh) - 5.2868 + Hh));
    const double G8 = std::fabs(std::fabs(P + xi) + ax + xi - 9.8976);

    p.Uw =
        p.Ua * (0.5374 + 1.3921 * G1 *
                             std::sqrt((std::sqrt(P) - std::tanh(std::fabs(3 * xi + 2 * P / U))) /
                                       (U * G1 * G1 + 1)));
    p.R = 0.38989 + 0.5366 * std::sqrt(Hh) *
                        (1 - std::sqrt(Hh * (ax + std::tanh(std::tanh(std::fabs(G2) / U)))));
    p.phiC = (-0.0005 - 0.2615 * std::tanh(-9.3852 / G3)) * 2 * kPi;
    p.phiT = (0.9209 - 2.3593 / (G5 + G6 + G7 + G8)) * 2 * kPi;
    p.phiZ0 =
        (0.5028 + 0.0958 * (Hh * std::tanh(0.0003276 * xi * P * P * P) - std::tanh(G4))) * 2 * kPi;
    p.b = std::min(2 * (p.phiZ0 - (1 - p.R) * 2 * kPi) / (p.phiZ0 - p.phiC), p.R / 2);
    p.l = (p.b * p.phiC - (1 - p.R) * 4 * kPi) / (p.phiZ0 * (p.b - 2));
    if (p.l < 0.99)
        p.l = 0.99;
    p.phiZ = p.l * p.phiZ0;
    for (double v : {p.Ua, p.Uw, p.R, p.phiC, p.phiT, p.phiZ0, p.b, p.l, p.phiZ}) {
        if (!std::isfinite(v))
            return std::nullopt;
    }
    if (trial.faulted())
        return std::nullopt;
    return p;
}

void phaseTimes(const ElfrinkPhases& p, double T, bool up, WaveformParameters& w) {
    const double s = T / (2 * kPi);
    if (up) {
        w.Tc = p.phiC * s;
        w.Tz = p.phiZ * s;
        w.Tt = p.phiT * s;
    } else {
        w.Tc = (2 * kPi - p.phiZ + p.phiC) * s;
        w.Tt = (p.phiT - p.phiZ) * s;
        w.Tz = (2 * kPi - p.phiZ) * s;
    }
}

// R′ of the l < 1 branch.
double shiftedR(const ElfrinkPhases& p) {
    return (2 * kPi - p.phiZ) / (2 * kPi - (p.phiZ - p.phiC) / 4);
}

}  // namespace

std::optional<WaveformParameters> ElfrinkModel_Rev2(const WaveAtSite& wave, bool up,
                                                    const CoefficientSet& c) {
    const auto p = elfrinkPhases(wave, c);
    if (!p)
        return std::nullopt;
    double A, Rp, U0;
    if (p->l >= 1) {
        A = p->Uw;
        Rp = p->R;
        U0 = p->b;
    } else {
        A = ((2 * kPi - (p->phiZ - p->phiC) / 4) / (2 * kPi - p->phiZ)) * p->R * p->Uw;
        Rp = shiftedR(*p);
        U0 = Rp / 2;
    }
    WaveformParameters w;
    phaseTimes(*p, wave.period, up, w);
    w.Uc = 2 * Rp * A;
    w.U0 = U0 * A;
    w.UT = 2 * (1 - Rp) * A;
    w.Uf = w.Uc + w.UT;
    if (!std::isfinite(w.Uf) || !std::isfinite(w.U0))
        return std::nullopt;
    return w;
}

std::optional<WaveformParameters> AiryElfrinkModel(const WaveAtSite& wave, bool up,
                                                   const CoefficientSet& c) {
    const auto p = elfrinkPhases(wave, c);
    if (!p)
        return std::nullopt;
    const double Rp = p->l < 1 ? shiftedR(*p) : p->R;
    WaveformParameters w;
    phaseTimes(*p, wave.period, up, w);
    w.Uc = p->Ua;
    w.UT = p->Ua * (1 / Rp - 1);
    w.U0 = 0;
    w.Uf = w.Uc + w.UT;
    if (!std::isfinite(w.Uf))
        return std::nullopt;
    return w;
}

std::optional<WaveformParameters> WaveFormModel(WaveFormModelChoice model, const WaveAtSite& wave,
                                                bool up, const CoefficientSet& c) {
    return model == WaveFormModelChoice::AiryElfrink ? AiryElfrinkModel(wave, up, c)
                                                     : ElfrinkModel_Rev2(wave, up, c);
}

namespace {
// (t − from)/(to − from), 0 on an empty segment.
double fraction(double t, double from, double to) {
    return to > from ? (t - from) / (to - from) : 0.0;
}
}  // namespace

std::vector<double> VelocityFormElfrink2006(const WaveformParameters& p, double T, bool up, int n) {
    if (n < 1)
        throw CalcError("範囲チェックエラー");
    std::vector<double> u(static_cast<size_t>(n) + 1);
    const double half = kPi / 2;
    for (int i = 0; i <= n; ++i) {
        const double t = T * i / n;
        double v;
        if (up) {
            if (t < p.Tc)
                v = p.Uc * std::sin(half * fraction(t, 0, p.Tc));
            else if (t < p.Tz)
                v = p.Uc * std::cos(half * fraction(t, p.Tc, p.Tz)) -
                    p.U0 * std::sin(kPi * fraction(t, p.Tc, p.Tz));
            else if (t < p.Tt)
                v = -p.UT * std::sin(half * fraction(t, p.Tz, p.Tt));
            else
                v = -p.UT * std::cos(half * fraction(t, p.Tt, T));
        } else {
            if (t < p.Tt)
                v = -p.UT * std::sin(half * fraction(t, 0, p.Tt));
            else if (t < p.Tz)
                v = -p.UT * std::cos(half * fraction(t, p.Tt, p.Tz));
            else if (t < p.Tc)
                v = p.Uc * std::sin(half * fraction(t, p.Tz, p.Tc));
            else
                v = p.Uc * std::cos(half * fraction(t, p.Tc, T)) -
                    p.U0 * std::sin(kPi * fraction(t, p.Tc, T));
        }
        u[static_cast<size_t>(i)] = v;
    }
    return u;
}

}  // namespace nagiro
