#include "wavetrain/wave_by_wave.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numeric>
#include <stdexcept>

#include "common/fp_guard.h"
#include "random/dft.h"
#include "random/fft.h"

namespace nagiro {

// ---------------------------------------------------------------- band-pass filter

FilterResult BandPassFilter(std::span<double> d, std::int64_t Nhigh, std::int64_t Nlow) {
    const std::size_t n = d.size();
    auto refuse = [&](FilterResult result) {
        std::fill(d.begin(), d.end(), MissingPhysicalValue);
        return result;
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (IsMissingSample(d[i]))
            return refuse({FilterResult::Status::MissingSample, i});
    }
    if (n < 2)
        return {};
    try {
        std::vector<TComplex> X(n);
        const bool pow2 = IsPowerOfTwo(n);
        TFFT fft;
        TDFT dft;
        if (pow2) {
            for (std::size_t i = 0; i < n; ++i)
                X[i] = {d[i], 0.0};
            fft.Execute(n, false, X);
        } else {
            dft.Execute(n, d, X);
        }
        const auto half = static_cast<std::int64_t>(n / 2);
        // Below the band: lines 1 .. Nhigh − 1; above it: Nlow + 1 .. n div 2. Line 0 stays.
        for (std::int64_t i = 1; i < std::min(Nhigh, half + 1); ++i)
            X[static_cast<std::size_t>(i)] = {};
        for (std::int64_t i = std::max<std::int64_t>(Nlow + 1, 1); i <= half; ++i)
            X[static_cast<std::size_t>(i)] = {};
        // Every line above the middle is the conjugate of its mirror, so the filtered record
        // is real; for odd n that includes line n div 2 + 1, the mirror of line n div 2.
        for (std::size_t i = 1; i < n - i; ++i)
            X[n - i] = Conj(X[i]);
        if (pow2)
            fft.Execute(n, true, X);
        else
            dft.ExecInv(n, X);
        const double scale = 1.0 / static_cast<double>(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double v = X[i].Re * scale;
            if (!std::isfinite(v))
                return refuse({FilterResult::Status::Failed, 0});
            d[i] = v;
        }
    } catch (const std::exception&) {
        return refuse({FilterResult::Status::Failed, 0});
    }
    return {};
}

// ---------------------------------------------------------------- zero crossing

ZeroCrossResult ZeroCross(std::span<const double> d, std::size_t i1, std::size_t i2, double dt,
                          const WaveProcessing& method) {
    ZeroCrossResult r;
    if (i1 > i2 || i2 >= d.size()) {
        r.status = ZeroCrossResult::Status::BadRange;
        return r;
    }
    std::size_t s = i1;
    while (s <= i2 && IsMissingSample(d[s]))
        ++s;
    if (s > i2) {
        r.status = ZeroCrossResult::Status::NoSample;
        return r;
    }
    r.firstSample = s;
    for (std::size_t j = s + 1; j <= i2; ++j) {
        if (IsMissingSample(d[j])) {
            r.status = ZeroCrossResult::Status::MissingSample;
            r.missingAt = j;
            return r;
        }
    }

    const double Z = method.ZeroLevel;
    const bool up = method.ZeroUp;
    constexpr double kOnLevel = 1.0e-9;
    // Crossing time of the pair (l, l + k): interpolated for neighbours, the middle of a run.
    auto crossing = [&](std::size_t l, std::size_t k) {
        const double ld = static_cast<double>(l);
        return k == 1 ? ld + (Z - d[l]) / (d[l + 1] - d[l]) : ld + 0.5 * static_cast<double>(k);
    };

    int NW = -1;
    double t0 = 0, tc = 0;  // start of the open wave, its last opposite crossing (in samples)
    double mx = 0, mn = 0;  // crest and trough of the open wave, relative to Z
    std::size_t imax = 0, imin = 0;
    r.waves.reserve((i2 - s) / 16 + 16);  // grows for records of very short waves
    std::size_t l = s;
    while (l < i2) {
        std::size_t k = 1;
        if (std::abs(d[l + 1] - Z) < kOnLevel) {
            while (l + k < i2 && std::abs(d[l + k] - Z) <= kOnLevel)
                ++k;
        }
        if (NW >= 0) {
            // Samples l .. l + k − 1 lie before the pair's crossing: they belong to the open wave.
            for (std::size_t j = l; j < l + k; ++j) {
                const double v = d[j] - Z;
                if (v < mn) {
                    mn = v;
                    imin = j;
                }
                if (v > mx) {
                    mx = v;
                    imax = j;
                }
            }
        }
        const double a = d[l] - Z;
        const double b = d[l + k] - Z;
        const bool wanted = up ? (a < 0 && b > 0) : (a > 0 && b < 0);
        if (wanted) {
            const double tx = crossing(l, k);
            if (NW >= 0) {
                WaveProperty w;
                w.st = dt * t0;
                w.et = dt * tx;
                w.T = dt * (tx - t0);
                w.Tpp = dt * (static_cast<double>(imax) - static_cast<double>(imin));
                w.Tzp = dt * (static_cast<double>(imax) - tc);
                w.App = mx - mn;
                w.Azp = mx;
                r.waves.push_back(w);
            }
            ++NW;
            t0 = tx;
            tc = tx;
            mx = 0;
            mn = 0;
            imax = imin = l + k;
        } else if (NW >= 0) {
            const bool opposite = up ? (a > 0 && b < 0) : (a < 0 && b > 0);
            if (opposite)
                tc = crossing(l, k);
        }
        l += k;
    }
    r.NW = NW;
    return r;
}

// ---------------------------------------------------------------- representative waves

namespace {

// Counts of marked positions 0..n−1.
class Fenwick {
  public:
    explicit Fenwick(std::size_t n) : t_(n + 1, 0) {}
    void fillOnes() {
        for (std::size_t i = 1; i < t_.size(); ++i) {
            t_[i] += 1;
            const std::size_t parent = i + (i & (~i + 1));
            if (parent < t_.size())
                t_[parent] += t_[i];
        }
    }
    void add(std::size_t pos, int v) {
        for (std::size_t i = pos + 1; i < t_.size(); i += i & (~i + 1))
            t_[i] += v;
    }
    // Marked positions below pos.
    std::int64_t below(std::size_t pos) const {
        std::int64_t s = 0;
        for (std::size_t i = pos; i > 0; i -= i & (~i + 1))
            s += t_[i];
        return s;
    }
    // The (k+1)-th marked position (k from 0).
    std::size_t find(std::int64_t k) const {
        std::size_t pos = 0;  // 1-based index of the last place whose prefix holds ≤ k marks
        std::size_t step = 1;
        while (step * 2 < t_.size())
            step *= 2;
        for (; step > 0; step /= 2) {
            if (pos + step < t_.size() && t_[pos + step] <= k) {
                pos += step;
                k -= t_[pos];
            }
        }
        return pos;
    }

  private:
    std::vector<std::int64_t> t_;
};

}  // namespace

// The exchange sort moves, in pass j, each left-to-right maximum of the records from j on to the
// place of the next one and the largest to j. Seen from the records of one height v, the higher
// records never move except that the first of them is taken out, so the equal ones behave like
// a queue over the records in their original order: one of height v joins it at the back where
// it stands, and each higher record behind a non-empty queue moves its front to the back. The
// queue's order at the end is their order in the sorted array; equal heights with no higher
// record between them keep their order. The rotations are counted with a Fenwick tree of the
// higher records, and the queue is kept as a cyclic list with a front index whose insertion
// places are resolved at the end (offline, by a second Fenwick tree of free places).
void SortByDecreasingHeight(std::span<WaveProperty> waves) {
    const std::size_t n = waves.size();
    if (n < 2)
        return;
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (waves[a].App != waves[b].App)
            return waves[a].App > waves[b].App;
        return a < b;
    });
    std::vector<WaveProperty> sorted;
    sorted.reserve(n);
    Fenwick higher(n);
    std::vector<std::int64_t> insertAt;
    std::vector<std::size_t> linear;
    for (std::size_t g0 = 0; g0 < n;) {
        std::size_t g1 = g0 + 1;
        while (g1 < n && waves[order[g1]].App == waves[order[g0]].App)
            ++g1;
        const std::size_t s = g1 - g0;
        const std::size_t* e = order.data() + g0;  // their positions, ascending
        if (s == 1) {
            sorted.push_back(waves[e[0]]);
        } else {
            insertAt.assign(s, 0);
            std::int64_t c = 1, f = 0;  // queue size, index of its front in the cyclic list
            auto rotate = [&](std::int64_t r) { f = (f + r % c) % c; };
            for (std::size_t i = 1; i < s; ++i) {
                rotate(higher.below(e[i]) - higher.below(e[i - 1] + 1));
                if (f == 0) {
                    insertAt[i] = c;  // the back of the queue closes the cycle
                } else {
                    insertAt[i] = f;  // just before the front
                    ++f;
                }
                ++c;
            }
            rotate(higher.below(n) - higher.below(e[s - 1] + 1));
            // Resolve the insertions from the last: each took the insertAt-th free place.
            linear.assign(s, 0);
            Fenwick free(s);
            free.fillOnes();
            for (std::size_t i = s; i-- > 0;) {
                const std::size_t place = free.find(insertAt[i]);
                linear[place] = e[i];
                free.add(place, -1);
            }
            for (std::size_t q = 0; q < s; ++q)
                sorted.push_back(waves[linear[(static_cast<std::size_t>(f) + q) % s]]);
        }
        for (std::size_t i = 0; i < s; ++i)
            higher.add(e[i], 1);
        g0 = g1;
    }
    std::copy(sorted.begin(), sorted.end(), waves.begin());
}

namespace {

// Mean of App, Azp, T, Tzp, Tpp over the first m waves into w (st, et untouched).
void MeanOf(std::span<const WaveProperty> waves, std::size_t m, WaveProperty& w) {
    double app = 0, azp = 0, t = 0, tzp = 0, tpp = 0;
    for (std::size_t i = 0; i < m; ++i) {
        app += waves[i].App;
        azp += waves[i].Azp;
        t += waves[i].T;
        tzp += waves[i].Tzp;
        tpp += waves[i].Tpp;
    }
    const double dm = static_cast<double>(m);
    w.App = app / dm;
    w.Azp = azp / dm;
    w.T = t / dm;
    w.Tzp = tzp / dm;
    w.Tpp = tpp / dm;
}

}  // namespace

void CalWaveStatistics(int NW, std::span<WaveProperty> waves, WaveStatistics& WaveStat,
                       double& Hrms) {
    for (WaveProperty& w : WaveStat) {
        w.App = w.Azp = w.T = w.Tzp = w.Tpp = kMissingStatistic;
    }
    Hrms = 0;
    if (NW < 1)
        return;
    const auto nw = static_cast<std::size_t>(NW);
    if (nw > waves.size())
        throw std::invalid_argument("CalWaveStatistics: NW beyond the waves given");
    const std::span<WaveProperty> used = waves.first(nw);
    double sum2 = 0;
    for (const WaveProperty& w : used) {
        finite(w.App);
        sum2 += w.App * w.App;
    }
    Hrms = std::sqrt(sum2 / static_cast<double>(nw));
    SortByDecreasingHeight(used);
    WaveStat[kHighestWave] = used[0];
    if (nw >= 15)
        MeanOf(used, nw / 3, WaveStat[kSignificantWave]);
    if (nw >= 30)
        MeanOf(used, nw / 10, WaveStat[kTenthWave]);
    MeanOf(used, nw, WaveStat[kMeanWave]);
}

}  // namespace nagiro
