/*
 * Checks the per-step velocity of Goda's march for each method. These include finite-amplitude
 * theory chosen by the Ursell number, Fourier stream-function waves, the Isobe-Horikawa and
 * Elfrink single-wave models, and the maximum-velocity waveform, plus the breaking-point velocity
 * that replaces them beyond a breaker limit. Each test builds a step with stepAt and picks method,
 * display height and rule through settingsFor. It then compares GodaStepVelocity with the
 * underlying function called at h' = hm + η. The source tag and breakingPointVelocity flag show
 * which path produced the result, and the last tests cover settings checks and floating-point
 * flags.
 */
#include "velocity/goda_step_velocity.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <numbers>

#include "common/calc_error.h"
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

// A step of the march: depth 4 m with 2 cm of set-up, slope 1/50.
MarchStep stepAt(double hm, double Hrms, double Hs, double H250) {
    // Set-up and slope are fixed at 0.02, so every theory below is called at depth hm + 0.02.
    MarchStep s;
    s.h = hm;
    s.eta = 0.02;
    s.slope = 0.02;
    s.Hrms = Hrms;
    s.Hs = Hs;
    // H1/10 is set to 1.1·Hs.
    s.H1_10 = 1.1 * Hs;
    s.H1_250 = H250;
    return s;
}

// Display defaults to the significant height; every other setting keeps its default.
GodaVelocitySettings settingsFor(GodaVelocityMethod method,
                                 GodaVelocityDisplay display = GodaVelocityDisplay::Hs) {
    GodaVelocitySettings s;
    s.method = method;
    s.display = display;
    return s;
}

// WaveBreakingLimit is given the relative wavelength L/h, and its result is scaled by h to give
// the limiting height in metres.
double limitingHeight(double h, double T, const CoefficientSet& c) {
    return WaveBreakingLimit(2 * std::numbers::pi / WaveNumber(T, h, c.Gravity) / h) * h;
}

TEST(GodaStepVelocity, FiniteAmplitudeTheoryByTheUrsellNumber) {
    const CoefficientSet c;
    const auto settings = settingsFor(GodaVelocityMethod::finiteAmplitude);
    // Stokes range (Ur about 10): the Stokes wave at h' = hm + η, tagged as the green rule.
    const StepVelocity stokes = GodaStepVelocity(settings, 8, stepAt(6, 0.5, 0.7, 1.1), c);
    // The Stokes wave receives h' = 6.02 and the display height Hs = 0.7; Uc and Ut are its Umax
    // and Umin.
    const StokesWave sw = CalStokesWave(0, 6.02, 8, 0.7, 0, c.Gravity);
    EXPECT_DOUBLE_EQ(stokes.Uc, sw.outputs.Umax);
    EXPECT_DOUBLE_EQ(stokes.Ut, sw.outputs.Umin);
    EXPECT_EQ(stokes.source, VelocitySource::fallback);
    EXPECT_FALSE(stokes.breakingPointVelocity);
    // Cnoidal range (long wave in shallow water): the cnoidal wave, tagged as the theory.
    const StepVelocity cnoidal = GodaStepVelocity(settings, 12, stepAt(2, 0.6, 0.8, 1.2), c);
    // The cnoidal parameter m is solved first and then passed in, so the step must use the same m.
    const double m = cnoidalParameter(0, 2.02, 12, 0.8, c.Gravity);
    EXPECT_DOUBLE_EQ(cnoidal.Uc, CalCnoidalWave(m, 2.02, 12, 0.8, 0, c.Gravity).outputs.Umax);
    EXPECT_EQ(cnoidal.source, VelocitySource::theory);
}

TEST(GodaStepVelocity, BreakingPointVelocityBeyondTheRatioLimit) {
    const CoefficientSet c;
    auto settings = settingsFor(GodaVelocityMethod::finiteAmplitude);
    settings.rule = BreakerRule::heightRatio;
    settings.ratioLimit = 0.3;  // H/h' = 0.8/2.02 is beyond it
    struct Case {
        BreakerVelocityChoice choice;
        double expected;
    };
    // Each choice is fed the display height Hs = 0.8 and h' = 2.02, not H1/250.
    const Case cases[] = {
        {BreakerVelocityChoice::hedgesKirkgoz, VmaxAtBreakingPoint_Hedges_Kirkgoz(0.8, c)},
        {BreakerVelocityChoice::denny, VmaxAtBreakingPoint_Denny(0.8, 2.02, c)},
        {BreakerVelocityChoice::shishin, VmaxAtBreakingPoint_Shishin(2.02, c)},
        {BreakerVelocityChoice::linear,
         Ubmax_Airy({.depth = 2.02, .height = 0.8, .period = 12}, c)},
    };
    for (const Case& k : cases) {
        settings.breakerVelocity = k.choice;
        // The same step as the cnoidal case above, now reported as a breaking-rule velocity for
        // every choice.
        const StepVelocity v = GodaStepVelocity(settings, 12, stepAt(2, 0.6, 0.8, 1.2), c);
        EXPECT_DOUBLE_EQ(v.Uc, k.expected) << static_cast<int>(k.choice);
        EXPECT_EQ(v.source, VelocitySource::breakingRule);
        EXPECT_TRUE(v.breakingPointVelocity);
    }
    // The Isobe-Horikawa method takes the same breaking-point velocity beyond the limit.
    settings.method = GodaVelocityMethod::isobeHorikawa;
    settings.breakerVelocity = BreakerVelocityChoice::shishin;
    EXPECT_DOUBLE_EQ(GodaStepVelocity(settings, 12, stepAt(2, 0.6, 0.8, 1.2), c).Uc,
                     VmaxAtBreakingPoint_Shishin(2.02, c));
}

TEST(GodaStepVelocity, ModifiedFourierTakesTheLargestCrestVelocityBelowTheLimit) {
    const CoefficientSet c;
    auto settings = settingsFor(GodaVelocityMethod::fourier);
    settings.rule = BreakerRule::fentonLimit;
    settings.breakerVelocity = BreakerVelocityChoice::modifiedFourier;
    // Limiting height at h' = 2.02 for T = 8 s, against which the H1/250 of 1.8 is compared.
    const double Hb = limitingHeight(2.02, 8, c);
    const StepVelocity v = GodaStepVelocity(settings, 8, stepAt(2, 1.4, 1.6, 1.8), c);
    ASSERT_GT(1.8, Hb);  // H1/250 … but the display is Hs = 1.6
    settings.display = GodaVelocityDisplay::H250;
    const StepVelocity beyond = GodaStepVelocity(settings, 8, stepAt(2, 1.4, 1.6, 1.8), c);
    EXPECT_EQ(beyond.source, VelocitySource::breakingRule);
    // The modified Fourier velocity must be at least the crest velocity of stream-function waves
    // just below Hb; 1e-12 allows rounding.
    for (double H : {Hb - 0.005, Hb - 0.01, Hb - 0.1}) {
        const double crest = StreamFunctionWave(10, 2.02, 8, H, 0, c.Gravity).outputs.Umax;
        EXPECT_GE(beyond.Uc, crest - 1e-12) << H;
    }
    // The result with the Hs display is only required to be a positive velocity.
    EXPECT_GT(v.Uc, 0);
}

TEST(GodaStepVelocity, FourierFallsBackToTheBreakingPointVelocity) {
    const CoefficientSet c;
    auto settings = settingsFor(GodaVelocityMethod::fourier, GodaVelocityDisplay::H250);
    // Converged: the Fourier wave itself.
    const StepVelocity fourier = GodaStepVelocity(settings, 8, stepAt(6, 0.7, 1.0, 1.5), c);
    // The reference is the stream-function wave of the display height H1/250 = 1.5 at h' = 6.02.
    const auto sfw = StreamFunctionWave(10, 6.02, 8, 1.5, 0, c.Gravity).outputs;
    EXPECT_DOUBLE_EQ(fourier.Uc, sfw.Umax);
    EXPECT_DOUBLE_EQ(fourier.Ut, sfw.Umin);
    EXPECT_EQ(fourier.source, VelocitySource::theory);
    // Above the highest wave the method has no solution: the breaking-point velocity, green.
    const double Hb = limitingHeight(2.02, 8, c);
    // A height of 1.3·Hb exceeds the highest wave, so the stream function has no solution; the
    // fallback applies the Hedges-Kirkgoz choice to that height.
    const StepVelocity refused = GodaStepVelocity(settings, 8, stepAt(2, 1.0, 1.2, 1.3 * Hb), c);
    EXPECT_DOUBLE_EQ(refused.Uc, VmaxAtBreakingPoint_Hedges_Kirkgoz(1.3 * Hb, c));
    EXPECT_EQ(refused.source, VelocitySource::fallback);
    EXPECT_TRUE(refused.breakingPointVelocity);
}

TEST(GodaStepVelocity, SingleWaveModelsAtTheBed) {
    const CoefficientSet c;
    const MarchStep step = stepAt(4, 1.5, 2.0, 2.6);
    // Isobe-Horikawa takes the display height Hs = 2.0 and the slope; its Ut is Umax − Uac.
    const StepVelocity isobe =
        GodaStepVelocity(settingsFor(GodaVelocityMethod::isobeHorikawa), 8, step, c);
    const MonocroWaveResult mw =
        MonocroWave({.depth = 4.02, .height = 2.0, .period = 8, .slope = 0.02}, c);
    EXPECT_DOUBLE_EQ(isobe.Uc, mw.Umax);
    EXPECT_DOUBLE_EQ(isobe.Ut, mw.Umax - mw.Uac);
    EXPECT_EQ(isobe.source, VelocitySource::theory);

    // Elfrink takes Hrms = 1.5 as the display height.
    auto settings = settingsFor(GodaVelocityMethod::elfrink, GodaVelocityDisplay::Hrms);
    settings.z = 1;  // the model is at the bed whatever z says
    settings.startsAtUpCrossing = false;
    const StepVelocity elfrink = GodaStepVelocity(settings, 8, step, c);
    const auto p =
        ElfrinkModel_Rev2({.depth = 4.02, .height = 1.5, .period = 8, .slope = 0.02}, false, c);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(elfrink.Uc, p->Uc);
    // The model's UT is stored negated in Ut, and Tc is copied to tc.
    EXPECT_DOUBLE_EQ(elfrink.Ut, -p->UT);
    EXPECT_DOUBLE_EQ(elfrink.tc, p->Tc);
    EXPECT_EQ(elfrink.source, VelocitySource::model);
}

TEST(GodaStepVelocity, WaveformOfTheHighestWave) {
    const CoefficientSet c;
    const MarchStep step = stepAt(4, 1.5, 2.0, 2.6);
    // The waveform inputs mirror the step: h' = 4.02, Hs = 2.0 and Hmax = H1/250 = 2.6 at z = 0.5,
    // whatever the display.
    MaxVelocityWaveformInputs in;
    in.h = 4.02;
    in.T = 8;
    in.Hs = 2.0;
    in.Hmax = 2.6;
    in.z = 0.5;
    const MaxVelocityWaveform f = MaxVelocityWaveformParameters(in, c);
    // Both the rovodaKobayashi method and the waveform display take this path, and the shown value
    // becomes Ua.
    for (const auto& settings :
         {settingsFor(GodaVelocityMethod::rovodaKobayashi, GodaVelocityDisplay::Hrms),
          settingsFor(GodaVelocityMethod::fourier, GodaVelocityDisplay::waveform)}) {
        auto s = settings;
        s.z = 0.5;
        const StepVelocity v = GodaStepVelocity(s, 8, step, c);
        EXPECT_TRUE(v.waveform);
        EXPECT_DOUBLE_EQ(v.Ua, f.Ua);
        EXPECT_DOUBLE_EQ(v.UAiry, f.UAiry);
        EXPECT_DOUBLE_EQ(v.Tpp, f.Tpp);
        EXPECT_DOUBLE_EQ(v.Tzp, f.Tzp);
        EXPECT_DOUBLE_EQ(v.shown(), f.Ua);
    }
}

TEST(GodaStepVelocity, SettingsNameTheirField) {
    auto settings = settingsFor(GodaVelocityMethod::fourier);
    // A negative elevation above the bed is refused.
    settings.z = -1;
    EXPECT_THROW(CheckGodaVelocitySettings(settings), CalcError);
    settings.z = 0;
    settings.rule = BreakerRule::heightRatio;
    // A zero H/h limit must throw; ADD_FAILURE records a missing throw, and the catch checks that
    // the message names the field.
    settings.ratioLimit = 0;
    try {
        CheckGodaVelocitySettings(settings);
        ADD_FAILURE();
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "H/h は0より大きくして下さい。");
    }
}

TEST(GodaStepVelocity, AFailedTheoryLeavesNoFaultBehind) {
    // A theory that overflows or fails for one step must not fail the whole run: the flags
    // raised before the step stay, and those of the failed trial are gone.
    const CoefficientSet c;
    // Every flag is cleared first, so any flag seen afterwards comes from the call.
    std::feclearexcept(FE_ALL_EXCEPT);
    const double Hb = limitingHeight(2.02, 8, c);
    // The 1.3·Hb step makes the Fourier solution fail; division-by-zero, invalid and overflow
    // flags must still be clear afterwards.
    GodaStepVelocity(settingsFor(GodaVelocityMethod::fourier, GodaVelocityDisplay::H250), 8,
                     stepAt(2, 1.0, 1.2, 1.3 * Hb), c);
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);
}

}  // namespace
}  // namespace nagiro
