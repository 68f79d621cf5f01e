#pragma once
// Geometry of a beach profile for the shoaling march.
//   x     distance from the still-water shoreline, seaward positive (m)
//   h     water depth at x, tide included (m), positive downward
//   d     depth below the profile datum (m), h = d + tide
//   SL    slope tanβ of a plane beach (–), > 0
// A profile is a polyline (Dist[i], dpth[i]), i = 0 … NP−1, from the shoreline point (0, 0)
// seaward, plus one deep-water point (L0/2 is reached from there) that the offshore wave sets.
// Beyond the last point the last segment is extended.

#include <vector>

namespace nagiro {

class BeachProfile {
  public:
    // A plane slope SL > 0 reaching the depth `deepDepth` (the deep-water wavelength L0).
    static BeachProfile planeSlope(double slope, double deepDepth);
    // A measured profile: at least three points, distances never decreasing. Throws CalcError
    // with the user's message otherwise.
    static BeachProfile fromPoints(std::vector<double> distances, std::vector<double> depths);

    bool isPlaneSlope() const { return plane_; }
    double slope() const { return slope_; }
    int pointCount() const { return static_cast<int>(dist_.size()) - 1; }  // NP
    const std::vector<double>& distances() const { return dist_; }
    const std::vector<double>& depths() const { return dpth_; }

    double tide() const { return tide_; }
    void setTide(double tide) { tide_ = tide; }

    // Writes the deep-water extension point: depth L0 at htox(L0) (profiles only).
    void setDeepWaterPoint(double L0);
    // Whether the depth never decreases seaward (Goda's model needs it).
    bool risesSeaward() const;

    double xtoh(double x) const;
    double htox(double h) const;
    // The distance reached from x by a decrease dh of depth; never shoreward of the start of
    // the segment that holds x.
    double xAfterDepthStep(double x, double dh) const;
    // Least-squares slope through the origin of the depth change over x + i·s, i = 0 … 10,
    // s = fSL·L/10 with L the local wavelength of period T at depth h.
    double LocalSlope(double T, double h, double x, double fSL, double g) const;

  private:
    bool plane_ = true;
    double slope_ = 0.1;
    double tide_ = 0;
    // NP + 1 points; the last is the deep-water extension point.
    std::vector<double> dist_, dpth_;
};

}  // namespace nagiro
