#pragma once
// Energy dissipation by bottom friction under random waves, per unit area (W/m²):
//   Df = (2/(3π))·ρ·fw·Um³
//   Um  near-bed velocity amplitude (m/s);  Ar  near-bed excursion amplitude (m)
//   fw  wave friction factor of the roughness ks = RoughnessKs (m), capped at FwMax:
//       Jonsson (1967), as fitted by Swart (1974): fw = exp(5.213·(ks/Ar)^0.194 − 5.977)
//       Nielsen (1992):                            fw = exp(5.5·(ks/Ar)^0.2 − 6.3)
// Um and Ar either from the spectrum (Soulsby's r.m.s. velocity, Um = √2·Urms, and the
// spectral excursion amplitude) or from one wave of height Hrms and period Tp:
//   Ar = Hrms/(2·sinh kh),  Um = 2π·Ar/T.

#include "settings/coefficient_set.h"
#include "shoaling/energy_flux_model.h"

namespace nagiro {

// "UmとArの計算方法"
enum class FrictionVelocityMethod {
    spectrumMean = 0,  // "周波数スペクトルの平均"
    singleWave = 1,    // "周期Tpの単一波として計算"
};

// The coefficient dialog's "摩擦係数" choice.
enum class FrictionFactorModel {
    jonsson = 0,  // "Jonsson(1967)の式"
    nielsen = 1,  // "Nielsen(1992)の式"
};

struct FrictionSettings {
    FrictionVelocityMethod method = FrictionVelocityMethod::spectrumMean;
    FrictionFactorModel factorModel = FrictionFactorModel::jonsson;
};

// fw for the relative roughness ks/Ar; FwMax where Ar vanishes or the formula exceeds it
// (the cap is applied before anything can overflow).
double FrictionFactor(double ks, double Ar, FrictionFactorModel model, double fwMax);

double FrictionDissipation(double Hrms, double T, double h, const FrictionSettings& settings,
                           const CoefficientSet& coefficients);

// The function the energy-flux models call at each step (keeps Soulsby's spectrum table).
FrictionFunction FrictionDissipationFunction(const FrictionSettings& settings,
                                             const CoefficientSet& coefficients);

}  // namespace nagiro
