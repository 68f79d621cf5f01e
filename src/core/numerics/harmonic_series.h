#pragma once
// The surface and the velocities of a steady wave at one height, as sums of harmonics, for
// evaluation at many phases (the graphs): the coefficients carry every depth factor, and
// cos(jθ), sin(jθ) come from the rotation by θ, so a point costs one sin/cos pair.
//   η(θ) = Σ eta[j]·cos(jθ),  u(θ) = Σ u[j]·cos(jθ),  v(θ) = Σ v[j]·sin(jθ),  j = 1 … n
// (index 0 unused). The recurrence loses about j units in the last place at harmonic j.

#include <utility>
#include <vector>

namespace nagiro {

struct HarmonicSeries {
    std::vector<double> eta, u, v;
    double etaAt(double theta) const;
    std::pair<double, double> uvAt(double theta) const;  // u, v (m/s)
    // All three from one rotation, the same numbers as etaAt and uvAt.
    struct Point {
        double eta, u, v;
    };
    Point at(double theta) const;
};

}  // namespace nagiro
