#include "numerics/stream_function_surface.h"

#include <cmath>
#include <numbers>

namespace nagiro {

namespace {
constexpr double kPi = std::numbers::pi;
// Halvings of the bracket around a sampled extreme: from π/samples to below 1e-15 rad.
constexpr int kBisectionSteps = 60;
}  // namespace

SurfaceSeries::SurfaceSeries(const std::vector<double>& eta) : a_(eta.size(), 0.0) {
    const int N = static_cast<int>(eta.size()) - 1;
    if (N < 1) {
        if (N == 0)
            a_[0] = eta[0];
        return;
    }
    // cos(i·j·π/N) from the reduced angle, exact at the symmetric points
    std::vector<double> cosTable(2 * N);
    for (int m = 0; m < 2 * N; ++m)
        cosTable[m] = std::cos(m * kPi / N);
    for (int i = 0; i <= N; ++i) {
        double sum = 0;
        for (int j = 0; j <= N; ++j) {
            const double w = (j == 0 || j == N ? 0.5 : 1.0) / N;
            sum += w * eta[j] * cosTable[(static_cast<long long>(i) * j) % (2LL * N)];
        }
        a_[i] = (i == 0 || i == N) ? sum : 2.0 * sum;
    }
}

double SurfaceSeries::operator()(double theta) const {
    // Clenshaw's recurrence for Σ ai·cos(iθ) = Σ ai·Ti(cos θ).
    const double x = std::cos(theta);
    double b1 = 0, b2 = 0;
    for (int i = order(); i >= 1; --i) {
        const double b0 = a_[i] + 2.0 * x * b1 - b2;
        b2 = b1;
        b1 = b0;
    }
    return a_[0] + x * b1 - b2;
}

double SurfaceSeries::slope(double theta) const {
    // −Σ i·ai·sin(iθ) with sin(iθ) by the recurrence sin((i+1)θ) = 2cos θ·sin(iθ) − sin((i−1)θ).
    const double c = std::cos(theta);
    double previous = 0, current = std::sin(theta), sum = 0;
    for (int i = 1; i <= order(); ++i) {
        sum += i * a_[i] * current;
        const double next = 2.0 * c * current - previous;
        previous = current;
        current = next;
    }
    return -sum;
}

namespace {

// The stationary point of eta between lo and hi where the slope changes sign (positive to
// negative for a maximum), or the sample itself when it does not.
double refine(double lo, double hi, double sampleTheta, bool maximum,
              const std::function<double(double)>& slope) {
    const double sign = maximum ? 1.0 : -1.0;
    if (!(sign * slope(lo) > 0 && sign * slope(hi) < 0))
        return sampleTheta;
    for (int step = 0; step < kBisectionSteps && hi - lo > 1e-15; ++step) {
        const double mid = 0.5 * (lo + hi);
        if (sign * slope(mid) > 0)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

}  // namespace

SurfaceExtremes findSurfaceExtremes(int samples, const std::function<double(double)>& eta,
                                    const std::function<double(double)>& slope) {
    SurfaceExtremes x;
    const double step = kPi / samples;
    int high = 0, low = 0;
    double highest = eta(0.0), lowest = highest;
    for (int m = 1; m <= samples; ++m) {
        const double value = m == samples ? eta(kPi) : eta(m * step);
        if (value > highest) {
            highest = value;
            high = m;
        }
        if (value < lowest) {
            lowest = value;
            low = m;
        }
    }
    const auto at = [&](int m) { return m == samples ? kPi : m * step; };
    x.highest = highest;
    x.thetaHighest = at(high);
    x.lowest = lowest;
    x.thetaLowest = at(low);
    if (high != 0 && high != samples) {
        const double theta = refine(at(high - 1), at(high + 1), at(high), true, slope);
        const double value = eta(theta);
        if (value > x.highest) {
            x.highest = value;
            x.thetaHighest = theta;
        }
    }
    if (low != 0 && low != samples) {
        const double theta = refine(at(low - 1), at(low + 1), at(low), false, slope);
        const double value = eta(theta);
        if (value < x.lowest) {
            x.lowest = value;
            x.thetaLowest = theta;
        }
    }
    return x;
}

}  // namespace nagiro
