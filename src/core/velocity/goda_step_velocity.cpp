#include "velocity/goda_step_velocity.h"

#include <cmath>
#include <optional>

#include "common/calc_error.h"
#include "common/fp_guard.h"
#include "numerics/breaking_limit.h"
#include "numerics/cnoidal_wave.h"
#include "numerics/stokes_wave.h"
#include "numerics/stream_function_wave.h"
#include "numerics/wave_number.h"
#include "velocity/bottom_velocity.h"
#include "velocity/breaking_velocity.h"
#include "velocity/max_velocity_waveform.h"

namespace nagiro {
namespace {

constexpr double kNoRatioLimit = 1000;      // H/h never exceeds it: the ratio rule is off
constexpr double kTrialHeightStep = 0.005;  // (m) of the modified Fourier search
constexpr int kMaxTrialHeights = 400;       // the search looks at most 2 m below Hb

// The wave the velocity is computed for.
struct StepWave {
    double h = 0;   // h' = hm + η (m)
    double H = 0;   // Hv (m)
    double T = 0;   // T0 (s)
    double Hb = 0;  // limiting height at h' (m)
};

// One theory's result for the step, or nothing when it fails or faults: the next rule then
// applies, and the march goes on.
template <class Solve>
auto attempt(const Solve& solve) -> std::optional<decltype(solve())> {
    FpTrial trial;
    try {
        auto result = solve();
        if (trial.faulted())
            return std::nullopt;
        return result;
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

std::optional<SteadyWaveOutputs> stokesAt(const GodaVelocitySettings& s, const StepWave& w,
                                          double g) {
    return attempt(
        [&] { return CalStokesWave(s.celerityDefinition, w.h, w.T, w.H, s.z, g).outputs; });
}

std::optional<SteadyWaveOutputs> cnoidalAt(const GodaVelocitySettings& s, const StepWave& w,
                                           double g) {
    return attempt([&] {
        const double m = cnoidalParameter(s.celerityDefinition, w.h, w.T, w.H, g);
        return CalCnoidalWave(m, w.h, w.T, w.H, s.z, g).outputs;
    });
}

std::optional<SteadyWaveOutputs> fourierAt(const GodaVelocitySettings& s, double h, double T,
                                           double H, double g) {
    return attempt([&] { return StreamFunctionWave(s.fourierOrder, h, T, H, s.z, g).outputs; });
}

// The largest crest velocity of the Fourier waves below the limiting height: trial heights
// step down from Hb until the crest velocity stops growing. Without a converged trial the
// linear amplitude of Hb stands in.
double modifiedFourierBreakingVelocity(const GodaVelocitySettings& s, const StepWave& w,
                                       const CoefficientSet& c) {
    double Ub = 0;
    bool found = false;
    for (int n = 1; n <= kMaxTrialHeights; ++n) {
        const double H = w.Hb - n * kTrialHeightStep;
        if (!(H > 0))
            break;
        const std::optional<SteadyWaveOutputs> wave = fourierAt(s, w.h, w.T, H, c.Gravity);
        if (!wave)
            continue;
        if (found && !(wave->Umax > Ub))
            break;
        Ub = std::max(Ub, wave->Umax);
        found = true;
    }
    return found ? Ub : Ubmax_Airy({.depth = w.h, .height = w.Hb, .period = w.T}, c);
}

double breakingPointVelocity(const GodaVelocitySettings& s, const StepWave& w,
                             const CoefficientSet& c) {
    switch (s.breakerVelocity) {
        case BreakerVelocityChoice::hedgesKirkgoz:
            return VmaxAtBreakingPoint_Hedges_Kirkgoz(w.H, c);
        case BreakerVelocityChoice::denny:
            return VmaxAtBreakingPoint_Denny(w.H, w.h, c);
        case BreakerVelocityChoice::shishin:
            return VmaxAtBreakingPoint_Shishin(w.h, c);
        case BreakerVelocityChoice::linear:
            return Ubmax_Airy({.depth = w.h, .height = w.H, .period = w.T}, c);
        case BreakerVelocityChoice::modifiedFourier:
            return modifiedFourierBreakingVelocity(s, w, c);
    }
    return 0;
}

StepVelocity fromTheory(const SteadyWaveOutputs& o, VelocitySource source) {
    StepVelocity v;
    v.Uc = o.Umax;
    v.Ut = o.Umin;
    v.source = source;
    return v;
}

StepVelocity breaking(double Ub, VelocitySource source) {
    StepVelocity v;
    v.Uc = Ub;
    v.source = source;
    v.breakingPointVelocity = true;
    return v;
}

// Stokes or cnoidal theory by the Ursell number, checked again with the theory's own
// wavelength; beyond the ratio limit in the cnoidal range the breaking-point velocity.
StepVelocity finiteAmplitude(const GodaVelocitySettings& s, const StepWave& w, double Ub,
                             double rlim, const CoefficientSet& c) {
    const double g = c.Gravity;
    const double L = 2 * M_PI / WaveNumber(w.T, w.h, g);
    const auto ursell = [&](double length) { return length * length * w.H / std::pow(w.h, 3); };
    const bool cnoidalFirst = ursell(L) > c.UrsellLimitCnoidal;
    std::optional<SteadyWaveOutputs> first = cnoidalFirst ? cnoidalAt(s, w, g) : stokesAt(s, w, g);
    const double Lnew = first ? first->L : L;
    if (ursell(Lnew) > c.UrsellLimitCnoidal) {
        if (w.H / w.h > rlim)
            return breaking(Ub, VelocitySource::breakingRule);
        const std::optional<SteadyWaveOutputs> wave = cnoidalFirst ? first : cnoidalAt(s, w, g);
        return wave ? fromTheory(*wave, VelocitySource::theory)
                    : breaking(Ub, VelocitySource::fallback);
    }
    // Stokes theory in its range; where its series has no solution, the cnoidal wave.
    std::optional<SteadyWaveOutputs> wave = cnoidalFirst ? stokesAt(s, w, g) : first;
    if (!wave)
        wave = cnoidalFirst ? first : cnoidalAt(s, w, g);
    return wave ? fromTheory(*wave, VelocitySource::fallback)
                : breaking(Ub, VelocitySource::fallback);
}

StepVelocity fourier(const GodaVelocitySettings& s, const StepWave& w, double Ub,
                     const CoefficientSet& c) {
    if (s.rule == BreakerRule::fentonLimit && w.H > w.Hb)
        return breaking(Ub, VelocitySource::breakingRule);
    const std::optional<SteadyWaveOutputs> wave = fourierAt(s, w.h, w.T, w.H, c.Gravity);
    return wave ? fromTheory(*wave, VelocitySource::theory)
                : breaking(Ub, VelocitySource::fallback);
}

StepVelocity isobeHorikawa(const StepWave& w, double slope, double Ub, double rlim,
                           const CoefficientSet& c) {
    if (w.H / w.h > rlim)
        return breaking(Ub, VelocitySource::breakingRule);
    const std::optional<MonocroWaveResult> r = attempt([&] {
        return MonocroWave({.depth = w.h, .height = w.H, .period = w.T, .slope = slope}, c);
    });
    if (!r)
        return breaking(Ub, VelocitySource::fallback);
    StepVelocity v;
    v.Uc = r->Umax;
    v.Ut = r->Umax - r->Uac;
    v.source = VelocitySource::theory;
    return v;
}

StepVelocity elfrink(const GodaVelocitySettings& s, const StepWave& w, double slope, double Ub,
                     const CoefficientSet& c) {
    const std::optional<std::optional<WaveformParameters>> p = attempt([&] {
        return ElfrinkModel_Rev2({.depth = w.h, .height = w.H, .period = w.T, .slope = slope},
                                 s.startsAtUpCrossing, c);
    });
    if (!p || !*p)
        return breaking(Ub, VelocitySource::fallback);
    StepVelocity v;
    v.Uc = (*p)->Uc;
    v.Ut = -(*p)->UT;
    v.tc = (*p)->Tc;
    v.source = VelocitySource::model;
    return v;
}

// H1/250 of a model that gives it (Goda's does; a model without it cannot drive these methods).
double highest250(const MarchStep& step) {
    if (!step.H1_250)
        throw CalcError("この浅水変形モデルでは H1/250 が求まらないため、流速を計算できません。");
    return *step.H1_250;
}

double heightOf(GodaVelocityDisplay display, const MarchStep& step) {
    switch (display) {
        case GodaVelocityDisplay::Hrms:
            return step.Hrms;
        case GodaVelocityDisplay::Hs:
            return step.Hs;
        default:
            return highest250(step);
    }
}

}  // namespace

void CheckGodaVelocitySettings(const GodaVelocitySettings& s) {
    if (!(s.z >= 0) || !std::isfinite(s.z))
        throw CalcError("z は0以上にして下さい。");
    if (s.rule == BreakerRule::heightRatio && !(s.ratioLimit > 0 && std::isfinite(s.ratioLimit)))
        throw CalcError("H/h は0より大きくして下さい。");
    if (s.fourierOrder < 1 || s.fourierOrder > kMaxStreamFunctionOrder)
        throw CalcError(orderRangeMessage(kMaxStreamFunctionOrder));
}

StepVelocity GodaStepVelocity(const GodaVelocitySettings& s, double T0, const MarchStep& step,
                              const CoefficientSet& c) {
    const double h = step.h + step.eta;
    if (s.method == GodaVelocityMethod::rovodaKobayashi ||
        s.display == GodaVelocityDisplay::waveform) {
        MaxVelocityWaveformInputs in;
        in.h = h;
        in.T = T0;
        in.Hs = step.Hs;
        in.Hmax = highest250(step);
        in.z = std::min(s.z, h);
        const MaxVelocityWaveform f = MaxVelocityWaveformParameters(in, c);
        StepVelocity v;
        v.waveform = true;
        v.UAiry = f.UAiry;
        v.Ua = f.Ua;
        v.Tpp = f.Tpp;
        v.Tzp = f.Tzp;
        return v;
    }
    StepWave w;
    w.h = h;
    w.H = heightOf(s.display, step);
    w.T = T0;
    w.Hb = WaveBreakingLimit(2 * M_PI / WaveNumber(T0, h, c.Gravity) / h) * h;
    const double rlim = s.rule == BreakerRule::heightRatio ? s.ratioLimit : kNoRatioLimit;
    const double Ub = breakingPointVelocity(s, w, c);
    switch (s.method) {
        case GodaVelocityMethod::finiteAmplitude:
            return finiteAmplitude(s, w, Ub, rlim, c);
        case GodaVelocityMethod::fourier:
            return fourier(s, w, Ub, c);
        case GodaVelocityMethod::isobeHorikawa:
            return isobeHorikawa(w, step.slope, Ub, rlim, c);
        default:
            return elfrink(s, w, step.slope, Ub, c);
    }
}

StepVelocityFunction GodaStepVelocityFunction(const GodaVelocitySettings& settings, double T0,
                                              const CoefficientSet& coefficients) {
    CheckGodaVelocitySettings(settings);
    return [settings, T0, &coefficients](const MarchStep& step) {
        // The march's own period when it gives one (it changes from sample to sample).
        return GodaStepVelocity(settings, step.T > 0 ? step.T : T0, step, coefficients);
    };
}

}  // namespace nagiro
