#pragma once
// Wind-wave growth over a fetch: significant height and period by three empirical methods,
// and the minimum wind duration from the travel time of the wave group along the fetch.
//
// Notation (SI):
//   U    wind speed measured at height zw (m/s)      zw  measurement height (m), > 0
//   U10  wind speed at 10 m, U·(10/zw)^(1/7) (m/s)   UA  wind-stress factor (m/s)
//   u    the wind speed a method uses: U10, or UA for SPM 1984 (m/s), > 0
//   F    fetch (m), > 0 (at most kMaxFetch)          x   distance along the fetch (m)
//   t    wind duration (s); any value <= 0 means unlimited
//   h    water depth (m); any negative value (kDeepWater) means deep water, 0 is refused
//   X    g·x/u², XF = g·F/u² (dimensionless fetch)
//   fH, fT, fH84, fT84   depth factors (1 in deep water)
//   Cg   linear group velocity (m/s)                 g   gravity (m/s²)
//
// Sources: SMB method, Shore Protection Manual (1973); Wilson (1965) formula IV with the depth
// factor of Ijima; Shore Protection Manual (1984) with its wind-stress factor and the
// air-sea stability correction RT.
//
// Divisions whose divisor may be zero (a zero wind speed, a zero depth factor at h = 0) stop
// with "0 による浮動小数点数除算" at the division, as every calculation of the program does.

#include <string_view>

namespace nagiro {

inline constexpr double kDeepWater = -1.0;

// Longest fetch the travel-time loop accepts (m). The loop walks the fetch in 5 m steps, so
// this bounds it to two million steps; real fetches are far shorter.
inline constexpr double kMaxFetch = 10'000'000.0;

// The loop cannot end: no positive fetch and no positive duration to stop it.
inline constexpr std::string_view kFetchNotPositiveMessage =
    "吹送距離(km)には正の値を入力して下さい。";
inline constexpr std::string_view kFetchTooLongMessage =
    "吹送距離(km)が長すぎます。10000 km 以下の値を入力して下さい。";
// Only the duration stops the loop (fetch <= 0) and the group would travel beyond kMaxFetch.
inline constexpr std::string_view kDurationTooLongMessage =
    "吹送時間(h)が長すぎます。吹送距離(km)に正の値を入力して下さい。";
// A negative wind speed turns the SMB and Wilson periods and the deep-water group velocity
// negative: the loop stops at once on the negative time and the panel would show a negative
// period and duration next to a positive height.
inline constexpr std::string_view kWindSpeedNegativeMessage =
    "海上風速(m/s)に負の値は入力できません。";

// U·(10/zw)^(1/7): the 1/7 power law from height zw (m) to 10 m.
double WindSpeedAt10m(double U, double zw);
// Air-sea stability factor RT for the air minus sea temperature dT (°C); 1 for dT = 0,
// below 1 for warmer air (stable), above 1 for colder air (unstable).
double StabilityFactor(double dT);
// UA = 0.71·(RT·U10)^1.23 (m/s); 0 for U10 = 0.
double WindStressFactor(double U10, double RT);

// Linear group velocity (m/s) for period T (s) > 0 at depth h (m): the finite-depth value
// while k·h <= π, else (and for h < 0) the deep-water g·T/(4π).
double GroupVelocity(double T, double h, double g);

// Depth factors for wind speed u (m/s); 1 for h < 0.
double DepthFactorHeight(double h, double u, double g);    // fH   (SMB, Wilson)
double DepthFactorPeriod(double h, double u, double g);    // fT   (SMB)
double DepthFactorHeight84(double h, double u, double g);  // fH84 (SPM 1984)
double DepthFactorPeriod84(double h, double u, double g);  // fT84 (SPM 1984)

// Periods (s) at fetch x (m) for wind speed u (m/s) at depth h (m).
double PeriodSMB(double x, double u, double h, double g);
// Wilson IV carries no depth factor in its period.
double PeriodWilson(double x, double u, double g);
double PeriodSPM(double x, double UA, double h, double g);

struct TravelTime {
    double tmin = 0;          // travel time of the group over the fetch (s)
    double fetchReached = 0;  // distance walked by the loop (m)
    // True when the group travels for the whole duration before the fetch's end; the
    // distance it reaches then is fetchAtDuration (m, between two steps by linear
    // interpolation of the time).
    bool durationLimited = false;
    double fetchAtDuration = 0;
};

enum class WindWaveMethod { SMB = 0, WilsonIV = 1, SPM1984 = 2 };

// Walks the fetch in 5 m steps, adding 5/Cg at the period of each step's midpoint, until
// the fetch F (when F > 0) is reached, or, without a fetch, the duration t; it stops early
// when the time turns negative (a negative wind speed in deep water). A duration t > 0
// that runs out before the fetch's end is recorded, the walk going on to the fetch's end
// for the minimum duration. Refuses inputs that would never end:
// kFetchNotPositiveMessage for F <= 0 with t <= 0, kFetchTooLongMessage for F > kMaxFetch,
// kDurationTooLongMessage when only the duration stops it and it is not reached within
// kMaxFetch.
TravelTime TravelTimeAlongFetch(WindWaveMethod method, double u, double F, double t, double h,
                                double g);

// Checks the loop's stops before anything is computed (the first two refusals above).
void CheckTravelLimits(double F, double t);
// Refuses a negative wind speed U (m/s) with kWindSpeedNegativeMessage. Zero passes: it
// stops at the first division by u², as every other zero divisor does.
void CheckWindSpeed(double U);

struct WindWaveEstimate {
    double Hs = 0;    // significant height (m)
    double T = 0;     // Ts (methods 0 and 1) or the spectral peak period Tp (s)
    double tmin = 0;  // minimum duration: the group's travel time over the fetch (s)
    // The fetch the waves grew over (m): F, or the shorter distance the group travels in
    // the duration when the duration governs (durationLimited).
    double fetchReached = 0;
    bool durationLimited = false;
};

// Each method for its wind speed u (U10, or UA for SPM 1984; >= 0 m/s, else
// kWindSpeedNegativeMessage), fetch F (m, <= 0 unlimited when t > 0), duration t (s, <= 0
// unlimited) and depth h (m, < 0 deep). A duration shorter than the minimum limits the
// waves as the published methods do: the height and the period are those of the fetch the
// group reaches in that duration.
WindWaveEstimate WindWaves_SMB(double U10, double F, double t, double h, double g);
WindWaveEstimate WindWaves_Wilson(double U10, double F, double t, double h, double g);
WindWaveEstimate WindWaves_SPM1984(double UA, double F, double t, double h, double g);

}  // namespace nagiro
