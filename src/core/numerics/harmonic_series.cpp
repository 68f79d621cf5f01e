#include "numerics/harmonic_series.h"

#include <algorithm>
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

HarmonicSeries::Point HarmonicSeries::at(double theta) const {
    const double c1 = std::cos(theta), s1 = std::sin(theta);
    const size_t nEta = eta.size(), nUV = std::min(u.size(), v.size());
    const size_t n = std::max(nEta, nUV);
    double c = 1, s = 0, etaSum = 0, uSum = 0, vSum = 0;
    for (size_t j = 1; j < n; ++j) {
        const double next = c * c1 - s * s1;
        s = s * c1 + c * s1;
        c = next;
        if (j < nEta)
            etaSum += eta[j] * c;
        if (j < nUV) {
            uSum += u[j] * c;
            vSum += v[j] * s;
        }
    }
    return {etaSum, uSum, vSum};
}

}  // namespace nagiro
