#pragma once
// Goda's (1975) random-wave transformation over a beach profile: the march from deep water to
// the shore in depth steps, with the wave-height density cut by the breaker limit of each
// surf-beat section, the mean-level set-up from the radiation stress, and the statistics of
// the highest waves.
//   H0  equivalent deep-water significant height H0' (m);  T0  significant period (s)
//   L0 = g·T0²/(2π);  x = H/H0;  distances x (m) seaward from the shoreline

#include <functional>
#include <vector>

#include "common/progress.h"
#include "settings/coefficient_set.h"
#include "shoaling/beach_profile.h"

namespace nagiro {

// The fractions of the highest waves the program reports: 1/3, 1/10, 1/100, 1/250.
inline const std::vector<double> kGodaFractions = {1.0 / 3, 0.1, 0.01, 0.004};

struct GodaMarchInputs {
    double H0 = 0, T0 = 0;
    double Xon = 0;            // shoreward end of the march (m), >= 0
    std::vector<double> Xcal;  // estimation points (m), seaward first
    size_t firstPoint = 0;     // the first of Xcal still to be met (those seaward of the
                               // observation point are skipped)
    std::vector<double> P = kGodaFractions;   // fractions of the highest waves, 0 < P <= 1
    bool stopAtFirstPoint = false;            // a caller that needs one point only
    bool stopAfterLastPoint = false;          // a caller that needs the points only
    int surfBeatSections = 8;                 // M, read from the coefficient dialog when used
    double progressFrom = 0, progressTo = 0;  // range over which progress runs (m)
};

// The state of the march at one step (its midpoint).
struct GodaStep {
    double xa = 0, xb = 0;         // step ends (m)
    double xm = 0, hm = 0;         // midpoint distance and depth (m)
    double slope = 0;              // local slope of the step (–)
    double Hrms = 0, Hmean = 0;    // (m)
    std::vector<double> Hhighest;  // means of the highest fractions P (m)
    double eta = 0;                // mean-level change (m), positive up
    double zetaRms = 0;            // r.m.s. surf-beat level (m)
    double decayPercent = 0;       // breaking decay of H1/3 against Shuto's shoaling (%)
    double x1 = 0;                 // upper limit of the density grid (x = H/H0)
    const std::vector<double>* density = nullptr;  // N + 1 ordinates over 0 … x1 (step only)
};

struct GodaPoint {
    size_t index = 0;  // into Xcal
    GodaStep step;
    std::vector<double> density;  // copied: the step's lives only for the step
};

struct GodaMarchResult {
    std::vector<GodaPoint> points;  // in the order met (seaward first)
    bool cancelled = false;
    double reachedX = 0;  // where the march ended (m)
};

// Runs the march. `onStep` (may be empty) sees every step; a step function that throws stops
// the march with its message. Progress: the share of progressFrom … progressTo passed, in per
// cent, reported when it changes; false from the callback cancels (result.cancelled).
// Throws CalcError for inputs that would make a step or divisor zero (naming the setting) and
// for failed iterations.
GodaMarchResult GodaModel(const BeachProfile& profile, const GodaMarchInputs& inputs,
                          const CoefficientSet& coefficients,
                          const std::function<void(const GodaStep&)>& onStep = {},
                          const ProgressCallback& progress = {});

}  // namespace nagiro
