#include "velocity/energy_flux_step_velocity.h"

#include <cmath>
#include <memory>

#include "common/calc_error.h"
#include "distributions/composite_weibull.h"
#include "velocity/max_velocity_waveform.h"
#include "velocity/spectral_velocity.h"

namespace nagiro {

namespace {

constexpr double kHsOverHrms = 1.4157;
constexpr double k1 = 2, k2 = 3.6;

// Mean of the heights above the one exceeded with probability p, from the scales in m.
double meanAbove(double p, double Htr, const CompositeWeibullScales& H) {
    const double s = -std::log(p);
    double exceeded = H.H1 * std::pow(s, 1 / k1);
    const double upper = H.H2 * std::pow(s, 1 / k2);
    if (Htr < upper)
        exceeded = upper;
    return Htr * CompositeWeibullMeanAbove(exceeded / Htr, k1, k2, H.H1 / Htr, H.H2 / Htr);
}

}  // namespace

void CheckEnergyFluxVelocitySettings(const EnergyFluxVelocitySettings& s) {
    if (!(s.q > 0 && s.q < 1))
        throw CalcError("最大波高の上側確率は0より大きく1より小さくして下さい。");
    if (!(s.z >= 0) || !std::isfinite(s.z))
        throw CalcError("z は0以上にして下さい。");
}

MaxVelocityBG CalMaxVelocityBG(double h, double slope, double Hrms, double T, double q, double z,
                               const CoefficientSet& c) {
    if (!(q > 0 && q < 1))
        throw CalcError("最大波高の上側確率は0より大きく1より小さくして下さい。");
    if (!(slope >= 0))
        throw CalcError("海底勾配が負のため、Battjes-Groenendijkの波高分布を計算できません。");
    const double Htr = TransitionHeight(slope, h);
    CompositeWeibullScales H = CalCompositeWeibull(Htr / Hrms, k1, k2);
    H.H1 *= Hrms;
    H.H2 *= Hrms;
    MaxVelocityBG r;
    r.H13 = meanAbove(1.0 / 3, Htr, H);
    r.Hq = meanAbove(q, Htr, H);
    MaxVelocityWaveformInputs in;
    in.h = h;
    in.T = T;
    in.Hs = r.H13;
    in.Hmax = r.Hq;
    in.z = std::min(z, h);
    const MaxVelocityWaveform f = MaxVelocityWaveformParameters(in, c);
    r.UAiry = f.UAiry;
    r.Ua = f.Ua;
    r.Tpp = f.Tpp;
    r.Tzp = f.Tzp;
    return r;
}

StepVelocityFunction EnergyFluxStepVelocityFunction(const EnergyFluxVelocitySettings& settings,
                                                    double Tp, const CoefficientSet& c) {
    CheckEnergyFluxVelocitySettings(settings);
    auto soulsby = std::make_shared<const SoulsbyModel>(c);
    return [settings, TpGiven = Tp, soulsby, &c](const MarchStep& step) {
        // The march's own period when it gives one (it changes from sample to sample).
        const double Tp = step.T > 0 ? step.T : TpGiven;
        StepVelocity v;
        v.waveform = settings.display == EnergyFluxVelocityDisplay::waveform;
        if (!(step.Hrms > 0))
            return v;  // the wave has died out: no velocity
        if (v.waveform) {
            const MaxVelocityBG bg = CalMaxVelocityBG(step.h, step.slope, step.Hrms, Tp / c.RTp,
                                                      settings.q, settings.z, c);
            v.UAiry = bg.UAiry;
            v.Ua = bg.Ua;
            v.Tpp = bg.Tpp;
            v.Tzp = bg.Tzp;
            return v;
        }
        const SoulsbyResult s =
            (*soulsby)(spectralSea(step.h + step.eta, kHsOverHrms * step.Hrms, Tp));
        switch (settings.display) {
            case EnergyFluxVelocityDisplay::Urms:
                v.Uc = s.Urms;
                break;
            case EnergyFluxVelocityDisplay::Um:
                v.Uc = std::sqrt(2.0) * s.Urms;
                break;
            default:
                v.Uc = s.Us;
                break;
        }
        return v;
    };
}

}  // namespace nagiro
