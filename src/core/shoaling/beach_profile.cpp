#include "shoaling/beach_profile.h"

#include <algorithm>
#include <cmath>

#include "common/calc_error.h"
#include "numerics/wave_number.h"

namespace nagiro {

BeachProfile BeachProfile::planeSlope(double slope, double deepDepth) {
    if (!(slope > 0) || !std::isfinite(slope))
        throw CalcError("海底勾配を0より大きくして下さい。");
    BeachProfile p;
    p.plane_ = true;
    p.slope_ = slope;
    p.dist_ = {0, deepDepth / slope, deepDepth / slope};
    p.dpth_ = {0, deepDepth, deepDepth};
    return p;
}

BeachProfile BeachProfile::fromPoints(std::vector<double> distances, std::vector<double> depths) {
    if (distances.size() != depths.size() || distances.size() <= 2) {
        throw CalcError(
            "データ数が足りません。\n最初の行には項目名を入れます。離岸距離と水深は\n２行目から入力"
            "します。このとき、必ず\"0,"
            "0\"の汀線データ\nを最初につけて岸から沖の順番に入力します。");
    }
    double previous = 0;
    for (size_t i = 0; i < distances.size(); ++i) {
        if (!std::isfinite(distances[i]) || !std::isfinite(depths[i]))
            throw CalcError("海底断面データに数でない値があります。");
        if (distances[i] < previous) {
            throw CalcError("第１列目の離岸距離データは小さい方から\n大きい方に入力して下さい。");
        }
        previous = distances[i];
    }
    // A profile must reach somewhere: one of zero length has no segment to march over.
    if (!(distances.back() > distances.front()))
        throw CalcError("第１列目の離岸距離データは小さい方から\n大きい方に入力して下さい。");
    BeachProfile p;
    p.plane_ = false;
    p.dist_ = std::move(distances);
    p.dpth_ = std::move(depths);
    p.dist_.push_back(p.dist_.back());
    p.dpth_.push_back(p.dpth_.back());
    return p;
}

void BeachProfile::setDeepWaterPoint(double L0) {
    if (plane_) {
        dist_ = {0, L0 / slope_, L0 / slope_};
        dpth_ = {0, L0, L0};
        return;
    }
    const int np = pointCount();
    dpth_[np] = L0;
    dist_[np] = htox(L0);
}

bool BeachProfile::risesSeaward() const {
    for (int i = 0; i + 1 < pointCount(); ++i) {
        if (!(dist_[i] < dist_[i + 1] && dpth_[i] <= dpth_[i + 1]))
            return false;
    }
    return true;
}

double BeachProfile::xtoh(double x) const {
    if (plane_)
        return x * slope_ + tide_;
    const int np = pointCount();
    if (x > dist_[np - 1]) {
        const double span = dist_[np - 1] - dist_[np - 2];
        const double r = span > 0 ? (x - dist_[np - 2]) / span : 1.0;
        return tide_ + dpth_[np - 2] + r * (dpth_[np - 1] - dpth_[np - 2]);
    }
    if (x <= dist_[0])
        return 0;
    for (int i = 1; i < np; ++i) {
        if (dist_[i - 1] < x && x <= dist_[i]) {
            const double r = (x - dist_[i - 1]) / (dist_[i] - dist_[i - 1]);
            return tide_ + dpth_[i - 1] + r * (dpth_[i] - dpth_[i - 1]);
        }
    }
    return tide_ + dpth_[np - 1];
}

double BeachProfile::htox(double h) const {
    const double d = h - tide_;
    if (plane_)
        return d / slope_;
    const int np = pointCount();
    if (d > dpth_[np - 1]) {
        const double rise = dpth_[np - 1] - dpth_[np - 2];
        const double r = std::fabs(rise) < 1e-5 ? 0.1 : (d - dpth_[np - 2]) / rise;
        return dist_[np - 2] + r * (dist_[np - 1] - dist_[np - 2]);
    }
    for (int i = np - 1; i >= 1; --i) {
        if (dpth_[i - 1] <= d && d < dpth_[i])
            return dist_[i - 1] +
                   (d - dpth_[i - 1]) / (dpth_[i] - dpth_[i - 1]) * (dist_[i] - dist_[i - 1]);
    }
    // Shallower than every bracketing segment (above the shoreline point): the shoreline;
    // the deepest point itself lies at its own distance.
    return d >= dpth_[np - 1] ? dist_[np - 1] : dist_[0];
}

double BeachProfile::xAfterDepthStep(double x, double dh) const {
    if (plane_)
        return x - dh / slope_;
    const int np = pointCount();
    if (x <= dist_[0])
        return dist_[0];
    // The segment (i−1, i) that holds x; segments of zero length (a vertical step) hold no x.
    int i = np;
    for (int j = 1; j <= np; ++j) {
        if (x <= dist_[j] && dist_[j] > dist_[j - 1]) {
            i = j;
            break;
        }
    }
    const double run = dist_[i] - dist_[i - 1];
    const double c = run > 0 ? (dpth_[i] - dpth_[i - 1]) / run : 0.0;
    double next;
    if (c > 0)
        next = x - dh / c;
    else if (c < 0)
        next = x + dh / c;
    else
        next = dist_[i - 1];
    return std::max(next, dist_[i - 1]);
}

double BeachProfile::LocalSlope(double T, double h, double x, double fSL, double g) const {
    const double L = 2 * M_PI / WaveNumber(T, h, g);
    const double s = fSL * L / 10;
    double num = 0, den = 0;
    for (int i = 0; i <= 10; ++i) {
        num += i * s * (xtoh(x + i * s) - h);
        den += (i * s) * (i * s);
    }
    return num / den;
}

}  // namespace nagiro
