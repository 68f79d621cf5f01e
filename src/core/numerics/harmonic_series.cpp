#include "numerics/harmonic_series.h"

#include <cmath>

namespace nagiro {

double HarmonicSeries::etaAt(double theta) const {
    const double c1 = std::cos(theta), s1 = std::sin(theta);
    double c = 1, s = 0, sum = 0;
    for (size_t j = 1; j < eta.size(); ++j) {
        const double next = c * c1 - s * s1;
        s = s * c1 + c * s1;
        c = next;
        sum += eta[j] * c;
    }
    return sum;
}

std::pair<double, double> HarmonicSeries::uvAt(double theta) const {
    const double c1 = std::cos(theta), s1 = std::sin(theta);
    double c = 1, s = 0, uSum = 0, vSum = 0;
    for (size_t j = 1; j < u.size(); ++j) {
        const double next = c * c1 - s * s1;
        s = s * c1 + c * s1;
        c = next;
        uSum += u[j] * c;
        vSum += v[j] * s;
    }
    return {uSum, vSum};
}

}  // namespace nagiro
