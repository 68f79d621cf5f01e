#include "velocity/friction_dissipation.h"

#include <cmath>
#include <memory>

#include "numerics/wave_number.h"
#include "velocity/bottom_velocity.h"
#include "velocity/spectral_velocity.h"

namespace nagiro {

namespace {

constexpr double kTwoOverThreePi = 0.21220659078919377;

struct Amplitudes {
    double Um = 0, Ar = 0;
};

Amplitudes amplitudes(double Hrms, double T, double h, FrictionVelocityMethod method,
                      const SoulsbyModel& soulsby, const CoefficientSet& c) {
    if (method == FrictionVelocityMethod::spectrumMean) {
        const double Urms = soulsby(spectralSea(h, std::sqrt(2.0) * Hrms, T)).Urms;
        return {std::sqrt(2.0) * Urms, ExcursionAmplitude(h, Hrms, T, c)};
    }
    const double kh = WaveNumber(T, h, c.Gravity) * h;
    const double Ar = Hrms / 2 * InverseSinh(kh);
    return {2 * M_PI * Ar / T, Ar};
}

double dissipation(double Hrms, double T, double h, const FrictionSettings& s,
                   const SoulsbyModel& soulsby, const CoefficientSet& c) {
    const Amplitudes a = amplitudes(Hrms, T, h, s.method, soulsby, c);
    const double fw = FrictionFactor(c.RoughnessKs, a.Ar, s.factorModel, c.FwMax);
    return kTwoOverThreePi * c.Rho * fw * a.Um * a.Um * a.Um;
}

}  // namespace

double FrictionFactor(double ks, double Ar, FrictionFactorModel model, double fwMax) {
    if (!(Ar > 0))
        return fwMax;
    const double r = ks / Ar;
    const double exponent = model == FrictionFactorModel::jonsson
                                ? 5.213 * std::pow(r, 0.194) - 5.977
                                : 5.5 * std::pow(r, 0.2) - 6.3;
    if (!(exponent < std::log(fwMax)))
        return fwMax;
    return std::exp(exponent);
}

double FrictionDissipation(double Hrms, double T, double h, const FrictionSettings& settings,
                           const CoefficientSet& coefficients) {
    return dissipation(Hrms, T, h, settings, SoulsbyModel(coefficients), coefficients);
}

FrictionFunction FrictionDissipationFunction(const FrictionSettings& settings,
                                             const CoefficientSet& coefficients) {
    auto soulsby = std::make_shared<const SoulsbyModel>(coefficients);
    return [settings, soulsby, &coefficients](double Hrms, double T, double h) {
        return dissipation(Hrms, T, h, settings, *soulsby, coefficients);
    };
}

}  // namespace nagiro
