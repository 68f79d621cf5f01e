#pragma once
// The free surface of a stream-function wave as the cosine series through its collocation
// values, and the highest and lowest points of a surface found on the surface itself.
//   θ      phase (rad), 0 at the crest, π at the trough; the surface is even in θ
//   ηj     elevations at θj = j·π/N, j = 0 … N (units of the caller)
//   Ei     = Σ wj·ηj·cos(iθj), trapezoidal weights w0 = wN = 1/(2N), wj = 1/N otherwise
//   η(θ)   = Σ_{i=0..N} ai·cos(iθ) with a0 = E0, ai = 2Ei (0 < i < N), aN = EN, which takes the
//            value ηj at every θj (discrete cosine transform and its inverse)

#include <functional>
#include <vector>

namespace nagiro {

class SurfaceSeries {
  public:
    explicit SurfaceSeries(const std::vector<double>& eta);
    int order() const { return static_cast<int>(a_.size()) - 1; }
    double amplitude(int i) const { return a_[i]; }  // ai
    double operator()(double theta) const;           // η(θ)
    double slope(double theta) const;                // dη/dθ

  private:
    std::vector<double> a_;
};

struct SurfaceExtremes {
    double highest = 0, thetaHighest = 0;
    double lowest = 0, thetaLowest = 0;
};

// The highest and lowest points of an even, 2π-periodic surface eta(θ) with derivative
// slope(θ): eta sampled at samples + 1 equally spaced phases over [0, π], each extreme sample
// refined by bisection on the sign of the slope between its neighbours. An extreme at θ = 0 or
// π is a stationary point of an even surface and is returned as eta(0) or eta(π) itself.
SurfaceExtremes findSurfaceExtremes(int samples, const std::function<double(double)>& eta,
                                    const std::function<double(double)>& slope);

}  // namespace nagiro
