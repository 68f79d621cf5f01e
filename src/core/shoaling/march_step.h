#pragma once
// One step of a random-wave transformation march, as every model fills it. The velocity
// functions, the result columns, the command line and the shoaling window read this record
// only, so they work for any model; what only one model has (Goda's mean height, breaking
// decay, surf beat) is kept beside it.
//   x  distance from the shoreline (m), seaward positive;  h  still-water depth, tide included
//   η  mean-level set-up (m), positive up;  heights in m

#include <optional>

namespace nagiro {

// Goda's (1975) model only.
struct GodaStepExtras {
    double Hmean = 0;         // mean height (m)
    double H1_100 = 0;        // mean of the highest 1/100 (m)
    double decayPercent = 0;  // breaking decay of H1/3 against Shuto's shoaling (%)
    double zetaRms = 0;       // r.m.s. surf-beat level (m)
    double x1 = 0;            // upper limit of the density grid (x = H/H0)
};

struct MarchStep {
    double x = 0;      // where the statistics hold: Goda's step midpoint, the energy-flux step end
    double xa = 0;     // seaward end of the step (m)
    double h = 0;      // still-water depth at x (m)
    double eta = 0;    // set-up at x (m); 0 for a model without set-up
    double slope = 0;  // local bed slope (–): the step's own, or the fitted local slope
    double T = 0;      // the period the model marches with (s): Goda's T1/3, the energy-flux Tp
    double Hrms = 0;
    double Hs = 0;                           // H1/3
    std::optional<double> H1_10, H1_250;     // where the model gives the distribution
    std::optional<double> Hmax;              // the model's largest height (breaker height)
    std::optional<double> breakingFraction;  // Qb, where the model has one
    std::optional<GodaStepExtras> goda;
};

}  // namespace nagiro
