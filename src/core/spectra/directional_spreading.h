#pragma once
// Directional spreading of the frequency spectrum with a Mitsuyasu-type spreading function,
// and the share of energy that arrives within a range of directions.
//
// Notation:
//   Tp, fp  peak period Tp = Ts·RTp (s) and peak frequency 1/Tp (Hz)
//   fa, fb  band 0.5·fp … 6·fp (Hz), cut into M = 1440 bins of width Δf; fi bin centres
//   S(f)    FreqSpectrum (s), normalised by H1/3²;  Sdf_i = S(fi)·Δf
//   smax    concentration parameter at the peak (−)
//   s_i     smax·(fi/fp)^5 below the peak, smax·(fi/fp)^(−2.5) from the peak up
//            (Mitsuyasu et al., 1975; Goda and Suzuki, 1975)
//   θ       direction of approach from the principal direction (degrees in, radians inside),
//           −180° ≤ θmin < θmax ≤ 180°, grid θj = θmin + j·Δθ, j = 0 … 1440
//   G_i     1 / ∫[θmin, θmax] cos^(2·s_i)(θ/2) dθ, the normalising factor of bin i (1/rad)
//   D(θ)    Σi Sdf_i·G_i·cos^(2·s_i)(θ/2), directional energy density (1/rad, in H1/3²)
//   Etot    ∫[fa, fb] S(f) df
//   share   ∫[θc1, θc2] D(θ) dθ / Etot, by the trapezoidal rule on the direction grid

#include <string_view>
#include <vector>

#include "settings/coefficient_set.h"

namespace nagiro {

inline constexpr int kSpreadingBins = 1440;        // M
inline constexpr int kSpreadingDirections = 1441;  // M + 1

inline constexpr std::string_view kDirectionOutOfRangeMessage =
    "主波向に対する襲来方向範囲は -180～180 度の間で与えて下さい。";
inline constexpr std::string_view kDirectionOrderMessage =
    "主波向に対する襲来方向範囲の上限は下限より大きな値を与えて下さい。";
inline constexpr std::string_view kShareRangeOrderMessage =
    "計算する方向範囲の上限は下限以上の値を与えて下さい。";
inline constexpr std::string_view kTsOutOfRangeMessage =
    "有義波周期(s)には 0.01 以上の値を入力して下さい。";
inline constexpr std::string_view kSmaxTooLargeMessage =
    "smax が大きすぎます。100000 以下の値になるように与えて下さい。";
// A negative smax spreads the energy away from the principal direction, and towards ±180°
// its spreading function has no finite integral.
inline constexpr std::string_view kSmaxNegativeMessage = "smax には 0 以上の値を与えて下さい。";
// The coefficient dialog takes any number for the ratio Tp/T1/3; one of zero or below turns
// the peak frequency infinite or negative.
inline constexpr std::string_view kPeakRatioMessage =
    "スペクトルピーク周期と有義波周期の比が正しくありません。"
    "波浪スペクトルの設定で正の値を与えて下さい。";

// Shortest significant period accepted (s). The band 0.5·fp … 6·fp is 5.5/Tp wide and the
// quadrature halves it until its pieces are shorter than 1 Hz, so a period far below any
// sea wave would keep it busy for hours.
inline constexpr double kMinTs = 0.01;
// Largest concentration accepted. Beyond it the spreading function is a spike narrower
// than the quadrature can find (from about 1e7 it returns 0 for the normalising integral).
inline constexpr double kMaxSmax = 1e5;

// smax = 11.5·(2π·fp·U10/g)^(−2.5) for the peak frequency fp (Hz) and the wind speed at
// 10 m U10 (m/s).
double SmaxFromWind(double fp, double U10, double g);

// Refuses, with the messages above, the inputs on which the calculation has no meaning:
// Ts < kMinTs (s; Ts <= 0 included), a direction range beyond ±180° or with θmax <= θmin,
// and a share range with θc2 < θc1 (degrees).
void CheckDirectionalInputs(double Ts, double thetaMin, double thetaMax, double thetaC1,
                            double thetaC2);

// Refuses smax > kMaxSmax (given, or computed from a very light wind) and smax < 0.
void CheckSmax(double smax);

// Refuses, with kPeakRatioMessage, a ratio RTp = Tp/T1/3 of the coefficient set that is not
// positive or that makes the peak period Ts·RTp shorter than kMinTs (s).
void CheckPeakPeriod(double Ts, double RTp);

struct DirectionalSpreading {
    double fp = 0, fa = 0, fb = 0, df = 0;  // Hz
    double Etot = 0;                        // in H1/3²
    std::vector<double> Sdf;                // kSpreadingBins values S(fi)·Δf
    std::vector<double> G;                  // kSpreadingBins normalising factors (1/rad)
    std::vector<double> s;                  // kSpreadingBins spreading parameters
    std::vector<double> thetaDeg;           // kSpreadingDirections grid directions (°)
    std::vector<double> densityPerDegree;   // D(θj)·(π/180)/Etot (1/°)
    double share = 0;                       // energy share within [θc1, θc2]
};

// The whole calculation for the spectrum of `coefficients` at its PeakPeriod (> 0 s), the
// concentration smax and the directions in degrees (checked by CheckDirectionalInputs).
// The share range is taken within [θmin, θmax]: no energy arrives from outside it.
DirectionalSpreading CalcDirectionalSpreading(const CoefficientSet& coefficients, double smax,
                                              double thetaMin, double thetaMax, double thetaC1,
                                              double thetaC2);

}  // namespace nagiro
