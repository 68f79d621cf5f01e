#include "sediment/sediment_movement.h"

#include <cmath>
#include <numbers>

#include "common/calc_error.h"
#include "common/fp_guard.h"
#include "common/messages.h"
#include "numerics/wave_number.h"
#include "sediment/sediment_messages.h"
#include "velocity/spectral_velocity.h"

namespace nagiro {

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

CriticalDepthCoefficients criticalDepthCoefficients(CriticalDepthMethod method) {
    switch (method) {
        case CriticalDepthMethod::InitialMovement:
            return {0.171, 0.25};
        case CriticalDepthMethod::SurfaceMovement:
            return {0.565, 1.0 / 3.0};
        case CriticalDepthMethod::CompleteMovement:
            return {1.35, 1.0 / 3.0};
    }
    throw CalcError(std::string(msg::kRangeError));
}

std::optional<double> CalculateCriticalDepth(double H0, double T, double d,
                                             CriticalDepthMethod method, double g) {
    const double L0 = g * T * T / (2 * kPi);
    if (!(d > 0))
        throw CalcError(std::string(sedimentmsg::kDiameterNotPositive));
    const double relative = divide(d, L0);
    if (!(T > 0))
        throw CalcError(std::string(msg::kFloatInvalid));
    if (!(H0 > 0))
        return std::nullopt;
    const auto [alpha, n] = criticalDepthCoefficients(method);
    const double c = alpha * std::pow(relative, n);
    // c·sinh(kh) = H0/L0 fixes kh; the dispersion relation ω² = g·k·tanh(kh) then gives h.
    const double kh = finite(std::asinh(H0 / L0 / c));
    const double omega = 2 * kPi / T;
    return finite(kh * std::tanh(kh) * g / (omega * omega));
}

double GrainFrictionFactor(double d, double A) {
    return finite(std::exp(5.213 * std::pow(2.5 * divide(d, A), 0.194) - 5.977));
}

bool OnshoreTransport(double phi, double ursell) {
    return phi <= 0.048 * std::pow(ursell, 1.5);
}

Ripples NielsenRipplesRegular(double psi, double A) {
    Ripples r;
    r.length = (2.2 - 0.345 * std::pow(psi, 0.34)) * A;
    if (psi < 2 || psi > 230)
        r.length = -std::abs(r.length);
    r.height = psi >= 156 ? 0.0 : (0.275 - 0.022 * std::sqrt(psi)) * A;
    return r;
}

Ripples NielsenRipplesIrregular(double psiS, double As) {
    const double l = std::log(psiS);
    Ripples r;
    r.length = As * std::exp(divide(693 - 0.37 * std::pow(l, 8), 1000 + 0.75 * std::pow(l, 7)));
    r.height = 21 * As * std::pow(psiS, -1.85);
    if (psiS < 10)
        r.height = -std::abs(r.height);
    r.length = finite(r.length);
    r.height = finite(r.height);
    return r;
}

SandMovementValues CalculateSandMovement(const SandMovementInputs& in,
                                         const CoefficientSet& coefficients) {
    const double g = coefficients.Gravity;
    const double d = in.diameter;
    const double s = in.sedimentDensity / coefficients.Rho;
    SandMovementValues v;
    switch (in.method) {
        case ExcursionMethod::Sinusoidal: {
            v.H = in.height;
            v.h = in.depth;
            v.k = WaveNumber(in.period, v.h, g);
            v.A = in.height / 2 / std::sinh(v.k * v.h);
            v.Um = 2 * kPi / in.period * v.A;
            v.Upsi = v.Um;
            break;
        }
        case ExcursionMethod::Irregular: {
            const double Hrms = in.heightIsHs ? in.height / std::sqrt(2.0) : in.height;
            v.H = std::sqrt(2.0) * Hrms;
            const double Tp = in.periodIsTs ? coefficients.RTp * in.period : in.period;
            v.h = in.depth;
            v.k = WaveNumber(Tp, v.h, g);
            const double omega = 2 * kPi / Tp;
            v.Us = in.basis == IrregularVelocityBasis::SpectralUrms
                       ? SoulsbyGeneralModel(spectralSea(v.h, v.H, Tp), coefficients).Us
                       : omega * v.H / (2 * std::sinh(v.k * v.h));
            v.Um = v.Us / std::sqrt(2.0);
            v.A = v.Um / omega;
            v.As = v.Us / omega;
            v.Upsi = v.Us;
            break;
        }
        case ExcursionMethod::Given:
            v.A = in.excursion;
            v.Um = divide(2 * kPi * v.A, in.period);
            v.Upsi = v.Um;
            break;
    }
    v.A = finite(v.A);
    v.Um = finite(v.Um);

    const double submerged = (s - 1) * g * d;
    v.fw = GrainFrictionFactor(d, v.A);
    v.theta25 = finite(divide(0.5 * v.fw * v.Um * v.Um, submerged));
    v.thetaFlat = 5 * v.theta25;
    v.thetaRippled = 10 * v.theta25;

    v.psi = finite(divide(v.Upsi * v.Upsi, submerged));
    v.phi = 4 * v.psi;
    // A given excursion has no wave, so no wavelength and no Ursell number.
    if (in.method != ExcursionMethod::Given) {
        const double L = 2 * kPi / v.k;
        v.ursell = finite(v.H * L * L / (v.h * v.h * v.h));
    }
    if (in.method == ExcursionMethod::Sinusoidal) {
        const Ripples r = NielsenRipplesRegular(v.psi, v.A);
        v.rippleLength = r.length;
        v.rippleHeight = r.height;
    } else if (in.method == ExcursionMethod::Irregular) {
        const Ripples r = NielsenRipplesIrregular(v.psi, v.As);
        v.rippleLength = r.length;
        v.rippleHeight = r.height;
    }
    return v;
}

}  // namespace nagiro
