#pragma once
// The pieces of Goda's random-wave transformation model that work on one wave-height density.
//   x = H/H0 (H0 the equivalent deep-water significant height), density p(x) on the grid
//   x_i = i·Δx, i = 0 … N;  P fraction of the highest waves (0 < P <= 1)
//   surf beat: the mean level moves by z·ζrms with z standard normal, cut into M sections
// Source: Goda (1975), Irregular wave deformation in the surf zone.

#include <vector>

namespace nagiro {

struct SurfBeatSection {
    double weight = 0;  // probability of the section
    double z = 0;       // conditional mean of the standard deviate in it
};

// M sections over ±4 standard deviations, the highest first: section j of the upper half
// covers [4(t−j−1)/t, 4(t−j)/t], t = ⌊M/2⌋; the lower half mirrors it; an odd M has a middle
// section of weight 0. Throws CalcError for M < 2 (naming the setting).
std::vector<SurfBeatSection> SurfBeatSections(int M);

struct DensityMoments {
    double m1 = 0;  // mean of x
    double m2 = 0;  // mean of x²
};
// Moments of the density taken as linear between grid points (exact for that shape).
DensityMoments densityMoments(const std::vector<double>& p, double dx);

// Mean x of the highest fraction P of the waves, cutting the density at the point above which
// its (trapezoidal) mass is P. A P above the whole mass takes all of it.
double meanOfHighest(const std::vector<double>& p, double dx, double P);

}  // namespace nagiro
