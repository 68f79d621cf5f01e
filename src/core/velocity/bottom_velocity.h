#pragma once
// Near-bed orbital velocity under one regular wave. The wave comes as a WaveAtSite and is read
// as a regular wave whatever its definitions say:
//   H   wave.height (m), > 0;  h  wave.depth (m), > 0;  T  wave.period (s), > 0
//   m   wave.slope, bottom slope tanβ (–), >= 0 (0 = horizontal bed)
//   k   linear wave number (rad/m), L = 2π/k;  L0 = g·T²/(2π);  g from the coefficient set
// Sources: Isobe & Horikawa (1981) with Shuto's (1974) nonlinear shoaling; Elfrink, Hanes &
// Ruessink (2006) for the waveform parameters, with the linear crest of the Airy-Elfrink variant.
//
// Deep water never overflows: 1/sinh(kh) is taken as 0 where sinh would overflow, so the
// velocity goes to its deep-water limit 0. Other faults (a zero period or depth) stop with the
// platform's message.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "numerics/wave_at_site.h"
#include "settings/coefficient_set.h"

namespace nagiro {

// 1/sinh(x), 0 where sinh(x) overflows.
double InverseSinh(double x);
// cosh(kz)/sinh(kh) for 0 <= kz <= kh, without overflow in deep water.
double CoshOverSinh(double kz, double kh);

// Linear amplitude π·H/(T·sinh kh) (m/s).
double Ubmax_Airy(const WaveAtSite& wave, const CoefficientSet& coefficients);

struct MonocroWaveResult {
    double Ulinear = 0;      // linear full range 2π·H/(T·sinh kh) (m/s)
    double UacTransfer = 0;  // Ulinear·(1 − 0.5·(H/h)²), the range with the transfer corrected
    double Uac = 0;          // corrected full velocity range (m/s): Isobe-Horikawa's, or
                             // UacTransfer when breaking
    double Umax = 0;         // onshore maximum velocity (m/s)
    double Hb = 0;           // Goda's breaker height at h (m)
    bool breaking = false;   // H > Hb: Denny's estimate, no Isobe-Horikawa terms
    double H0 = 0;           // equivalent deep-water height (m), 0 when breaking
    double E = 0;            // Umax/Uac (–), 0 when breaking
    double onshoreDuration = 0;  // F·T (s), 0 when breaking
};

// Isobe and Horikawa's single-wave velocity (the controller writes its explanation from these
// numbers). Throws CalcError when
// the shoaling coefficient does not converge or the height search runs away.
MonocroWaveResult MonocroWave(const WaveAtSite& wave, const CoefficientSet& coefficients);

// Shuto's shoaling coefficient of a wave of deep-water height H0 at depth h, as the single-wave
// model uses it: h50 where g·H0·Ks30·T²/h² = 50, and below h50 the fixed-point iteration from
// K = 1 to 1e-4 relative.
double ShutoShoalingCoefficient(double H0, double T, double h, double g);

struct WaveformParameters {
    double Uf = 0;  // full range Uc + UT (m/s)
    double Uc = 0;  // onshore (crest) peak (m/s), > 0
    double UT = 0;  // offshore (trough) peak as a magnitude (m/s)
    double U0 = 0;  // secondary term of the crest-to-zero segment (m/s); 0 for Airy-Elfrink
    double Tc = 0;  // time of the crest (s)
    double Tz = 0;  // time of the zero down-crossing between crest and trough (s)
    double Tt = 0;  // time of the trough (s)
};

enum class WaveFormModelChoice { Elfrink2006 = 0, AiryElfrink = 1 };

// Elfrink et al. (2006), rev. 2. Nothing when a step meets a floating-point fault (the square
// root of a negative number for waves far outside the model's range, for example).
std::optional<WaveformParameters> ElfrinkModel_Rev2(const WaveAtSite& wave, bool startsAtUpCrossing,
                                                    const CoefficientSet& coefficients);
// The same phases with the linear crest velocity Ua and UT = Ua·(1/R′ − 1); U0 = 0.
std::optional<WaveformParameters> AiryElfrinkModel(const WaveAtSite& wave, bool startsAtUpCrossing,
                                                   const CoefficientSet& coefficients);
std::optional<WaveformParameters> WaveFormModel(WaveFormModelChoice model, const WaveAtSite& wave,
                                                bool startsAtUpCrossing,
                                                const CoefficientSet& coefficients);

// u(t_i) at t_i = T·i/n, i = 0 … n (n >= 1): joined sinusoidal segments.
std::vector<double> VelocityFormElfrink2006(const WaveformParameters& p, double T,
                                            bool startsAtUpCrossing, int n);

}  // namespace nagiro
