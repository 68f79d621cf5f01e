#include "wavetrain/wave_by_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "common/calc_error.h"
#include "random/complex.h"
#include "random/fft.h"
#include "random/rand_gene.h"

namespace nagiro {
namespace {

constexpr double kPi = std::numbers::pi;

// d[i] = sin(2π(i + 0.5)/16), i = 0..159: the Part's record of ten waves of 16 samples.
// Its crests and troughs are pairs of samples equal in exact arithmetic (3.5 and 4.5 samples
// from a crossing); in floating point one of a pair may be higher by an ulp, so Tpp is −8·dt
// (up-crossing) or +8·dt (down-crossing) to within one sample: the first highest and first
// lowest samples decide, as TrueTpp works them out from the record.
std::vector<double> SineRecord() {
    std::vector<double> d(160);
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = std::sin(2 * kPi * (static_cast<double>(i) + 0.5) / 16);
    return d;
}

// Tpp of the wave between the crossing times st and et (in samples) from the first highest and
// first lowest sample inside it.
double TrueTpp(const std::vector<double>& d, double st, double et) {
    std::size_t imax = 0, imin = 0;
    double mx = 0, mn = 0;
    for (auto i = static_cast<std::size_t>(std::ceil(st)); static_cast<double>(i) < et; ++i) {
        if (d[i] > mx) {
            mx = d[i];
            imax = i;
        }
        if (d[i] < mn) {
            mn = d[i];
            imin = i;
        }
    }
    return static_cast<double>(imax) - static_cast<double>(imin);
}

WaveProcessing Up(double level = 0) {
    return {true, level};
}
WaveProcessing Down(double level = 0) {
    return {false, level};
}

// ---------------------------------------------------------------- ZeroCross

TEST(ZeroCross, SineUpCrossingGivesEightWavesFrom15_5) {
    const auto d = SineRecord();
    const double dt = 0.5;
    const ZeroCrossResult r = ZeroCross(d, 0, 159, dt, Up());
    ASSERT_TRUE(r);
    EXPECT_EQ(r.NW, 8);
    ASSERT_EQ(r.waves.size(), 8u);
    EXPECT_NEAR(r.waves[0].st, 15.5 * dt, 1e-12);
    for (const WaveProperty& w : r.waves) {
        EXPECT_NEAR(w.T, 16 * dt, 1e-12);
        EXPECT_NEAR(w.et - w.st, 16 * dt, 1e-12);
        EXPECT_NEAR(w.App, 2 * std::sin(7 * kPi / 16), 1e-12);
        EXPECT_NEAR(w.App, 1.9616, 5e-5);
        EXPECT_NEAR(w.Azp, std::sin(7 * kPi / 16), 1e-12);
        EXPECT_NEAR(w.Tpp, -8 * dt, dt + 1e-12);
        EXPECT_DOUBLE_EQ(w.Tpp, dt * TrueTpp(d, w.st / dt, w.et / dt));
    }
    // The down-crossing inside the first wave is at 23.5; its crest is sample 19 or 20
    // (equal in exact arithmetic), whichever is higher in floating point, the first when equal.
    const double crest = d[20] > d[19] ? 20 : 19;
    EXPECT_NEAR(r.waves[0].Tzp, (crest - 23.5) * dt, 1e-12);
    EXPECT_NEAR(r.waves[7].et, 143.5 * dt, 1e-12);
}

TEST(ZeroCross, SineDownCrossingGivesNineWavesFrom7_5) {
    const auto d = SineRecord();
    const double dt = 0.5;
    const ZeroCrossResult r = ZeroCross(d, 0, 159, dt, Down());
    ASSERT_TRUE(r);
    EXPECT_EQ(r.NW, 9);
    ASSERT_EQ(r.waves.size(), 9u);
    EXPECT_NEAR(r.waves[0].st, 7.5 * dt, 1e-12);
    for (const WaveProperty& w : r.waves) {
        EXPECT_NEAR(w.T, 16 * dt, 1e-12);
        EXPECT_NEAR(w.App, 2 * std::sin(7 * kPi / 16), 1e-12);
        EXPECT_NEAR(w.Tpp, 8 * dt, dt + 1e-12);
        EXPECT_DOUBLE_EQ(w.Tpp, dt * TrueTpp(d, w.st / dt, w.et / dt));
        EXPECT_GT(w.Tzp, 0);
    }
}

TEST(ZeroCross, OneCrossingGivesNoCompleteWaveAndNoneGivesMinusOne) {
    const std::vector<double> once = {-1, -0.5, 0.5, 1, 0.8};
    const ZeroCrossResult r1 = ZeroCross(once, 0, 4, 1, Up());
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1.NW, 0);
    EXPECT_TRUE(r1.waves.empty());
    const std::vector<double> never = {1, 2, 3, 2, 1};
    const ZeroCrossResult r2 = ZeroCross(never, 0, 4, 1, Up());
    ASSERT_TRUE(r2);
    EXPECT_EQ(r2.NW, -1);
    EXPECT_TRUE(r2.waves.empty());
    // Only a down-crossing: none for the up-crossing analysis.
    const std::vector<double> downOnly = {1, 0.5, -0.5, -1};
    EXPECT_EQ(ZeroCross(downOnly, 0, 3, 1, Up()).NW, -1);
    EXPECT_EQ(ZeroCross(downOnly, 0, 3, 1, Down()).NW, 0);
}

TEST(ZeroCross, RunOnTheLevelCrossesAtItsMiddle) {
    // −1, three samples on the level, +1: one up-crossing at the middle of the run (sample 2).
    // The record then falls and rises again, closing one wave at 8 + 0.5.
    const std::vector<double> d = {-1, 0, 0, 0, 1, 2, 1, -1, -2, 1, 2};
    const ZeroCrossResult r = ZeroCross(d, 0, 10, 1, Up());
    ASSERT_TRUE(r);
    ASSERT_EQ(r.NW, 1);
    EXPECT_DOUBLE_EQ(r.waves[0].st, 2.0);
    EXPECT_DOUBLE_EQ(r.waves[0].et, 8 + 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(r.waves[0].App, 4.0);
    EXPECT_DOUBLE_EQ(r.waves[0].Azp, 2.0);
    EXPECT_DOUBLE_EQ(r.waves[0].Tpp, 5 - 8);
    EXPECT_DOUBLE_EQ(r.waves[0].Tzp, 5 - 6.5);  // the down-crossing between 6 and 7

    // The same run between two negative samples only touches the level: no crossing.
    const std::vector<double> touch = {-1, 0, 0, 0, -1, -2, -1};
    EXPECT_EQ(ZeroCross(touch, 0, 6, 1, Up()).NW, -1);
    // … and for the down-crossing analysis it is no crossing either.
    EXPECT_EQ(ZeroCross(touch, 0, 6, 1, Down()).NW, -1);
}

TEST(ZeroCross, RunAboveTheLevelIsNoIntermediateCrossing) {
    // Up-crossing analysis: a run on the level touched from above (samples 3–4) is not the
    // down-crossing inside the wave; that comes between samples 6 and 7.
    const std::vector<double> d = {-1, 1, 2, 0, 0, 3, 1, -1, -2, 1};
    const ZeroCrossResult r = ZeroCross(d, 0, 9, 1, Up());
    ASSERT_TRUE(r);
    ASSERT_EQ(r.NW, 1);
    EXPECT_DOUBLE_EQ(r.waves[0].Tzp, 5 - 6.5);
}

TEST(ZeroCross, SingleSampleCrestBeforeTheClosingCrossingCounts) {
    // Down-crossing: the crest is one sample (5) right before the closing down-crossing.
    const std::vector<double> d = {1, -1, -2, -1, 5, -1, -2};
    const ZeroCrossResult r = ZeroCross(d, 0, 6, 1, Down());
    ASSERT_TRUE(r);
    ASSERT_EQ(r.NW, 1);
    EXPECT_DOUBLE_EQ(r.waves[0].Azp, 5);
    EXPECT_DOUBLE_EQ(r.waves[0].App, 7);
    EXPECT_DOUBLE_EQ(r.waves[0].Tpp, 4 - 2);
    EXPECT_DOUBLE_EQ(r.waves[0].Tzp, 4 - (3 + 1.0 / 6.0));
    // Up-crossing: a trough of one sample right before the closing up-crossing.
    const std::vector<double> u = {-1, 1, 2, 1, -5, 1, 2};
    const ZeroCrossResult ru = ZeroCross(u, 0, 6, 1, Up());
    ASSERT_EQ(ru.NW, 1);
    EXPECT_DOUBLE_EQ(ru.waves[0].App, 7);
    EXPECT_DOUBLE_EQ(ru.waves[0].Tpp, 2 - 4);
}

TEST(ZeroCross, CrossingBetweenTheLastTwoSamplesClosesAWave) {
    const std::vector<double> d = {-1, 1, 2, -2, -1, 1};
    const ZeroCrossResult r = ZeroCross(d, 0, 5, 1, Up());
    ASSERT_TRUE(r);
    ASSERT_EQ(r.NW, 1);
    EXPECT_DOUBLE_EQ(r.waves[0].et, 4.5);
    // The range ends where the caller says: without the last sample there is no second crossing.
    EXPECT_EQ(ZeroCross(d, 0, 4, 1, Up()).NW, 0);
}

TEST(ZeroCross, RangeAndLevel) {
    const auto d = SineRecord();
    // Samples 20..100 only: up-crossings at 31.5, 47.5, 63.5, 79.5, 95.5.
    const ZeroCrossResult r = ZeroCross(d, 20, 100, 1, Up());
    ASSERT_TRUE(r);
    EXPECT_EQ(r.NW, 4);
    EXPECT_NEAR(r.waves[0].st, 31.5, 1e-12);
    // A level of 0.5: heights and crests relative to it.
    const ZeroCrossResult h = ZeroCross(d, 0, 159, 1, Up(0.5));
    ASSERT_TRUE(h);
    EXPECT_EQ(h.NW, 9);
    EXPECT_NEAR(h.waves[0].App, 2 * std::sin(7 * kPi / 16), 1e-12);
    EXPECT_NEAR(h.waves[0].Azp, std::sin(7 * kPi / 16) - 0.5, 1e-12);
    EXPECT_EQ(ZeroCross(d, 10, 5, 1, Up()).status, ZeroCrossResult::Status::BadRange);
    EXPECT_EQ(ZeroCross(d, 0, 160, 1, Up()).status, ZeroCrossResult::Status::BadRange);
}

TEST(ZeroCross, MissingSamplesAtTheStartAreSkippedAndLaterOnesRefused) {
    auto d = SineRecord();
    d[0] = d[1] = d[2] = MissingPhysicalValue;
    const ZeroCrossResult skipped = ZeroCross(d, 0, 159, 1, Down());
    ASSERT_TRUE(skipped);
    EXPECT_EQ(skipped.firstSample, 3u);
    EXPECT_EQ(skipped.NW, 9);

    d[80] = MissingPhysicalValue;
    const ZeroCrossResult gap = ZeroCross(d, 0, 159, 1, Down());
    EXPECT_FALSE(gap);
    EXPECT_EQ(gap.status, ZeroCrossResult::Status::MissingSample);
    EXPECT_EQ(gap.missingAt, 80u);
    EXPECT_EQ(gap.NW, -1);
    EXPECT_TRUE(gap.waves.empty());

    // NaN and −huge are no samples either; a whole range of them is nothing to analyse.
    d[80] = std::nan("");
    EXPECT_EQ(ZeroCross(d, 0, 159, 1, Down()).status, ZeroCrossResult::Status::MissingSample);
    d[80] = -MissingPhysicalValue;
    EXPECT_EQ(ZeroCross(d, 0, 159, 1, Down()).missingAt, 80u);
    EXPECT_EQ(ZeroCross(d, 0, 2, 1, Down()).status, ZeroCrossResult::Status::NoSample);
}

// ---------------------------------------------------------------- CalWaveStatistics

// The program's exchange sort, as the reference of the fast one.
void ExchangeSort(std::vector<WaveProperty>& w) {
    for (std::size_t j = 0; j + 1 < w.size(); ++j) {
        for (std::size_t k = j + 1; k < w.size(); ++k) {
            if (w[k].App > w[j].App)
                std::swap(w[j], w[k]);
        }
    }
}

std::vector<WaveProperty> Waves(const std::vector<double>& heights) {
    std::vector<WaveProperty> w;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        WaveProperty p;
        p.App = heights[i];
        p.Azp = heights[i] / 2;
        p.T = 10.0 + static_cast<double>(i);  // tells the waves apart
        p.st = static_cast<double>(i);
        w.push_back(p);
    }
    return w;
}

TEST(WaveStatistics, EqualHeightsTakeTheExchangeSortOrder) {
    // Heights (2, 1, 2, 3), the two 2s a (T = 10) and b (T = 12): 3, b, a, 1.
    auto w = Waves({2, 1, 2, 3});
    SortByDecreasingHeight(w);
    EXPECT_EQ(w[0].App, 3);
    EXPECT_EQ(w[1].T, 12);
    EXPECT_EQ(w[2].T, 10);
    EXPECT_EQ(w[3].App, 1);
}

TEST(WaveStatistics, FastSortEqualsTheExchangeSort) {
    std::mt19937 gen(7);
    for (int trial = 0; trial < 3000; ++trial) {
        const int n = 1 + static_cast<int>(gen() % 40);
        const int levels = 1 + static_cast<int>(gen() % 8);
        std::vector<double> h(static_cast<std::size_t>(n));
        for (double& v : h)
            v = static_cast<double>(gen() % static_cast<unsigned>(levels));
        auto fast = Waves(h);
        auto slow = fast;
        SortByDecreasingHeight(fast);
        ExchangeSort(slow);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(fast[static_cast<std::size_t>(i)].T, slow[static_cast<std::size_t>(i)].T)
                << "trial " << trial << " index " << i;
        }
    }
    // A long record of quantised heights, as measured records give.
    std::vector<double> h(3000);
    for (double& v : h)
        v = 0.01 * static_cast<double>(gen() % 60);
    auto fast = Waves(h);
    auto slow = fast;
    SortByDecreasingHeight(fast);
    ExchangeSort(slow);
    for (std::size_t i = 0; i < h.size(); ++i)
        ASSERT_EQ(fast[i].T, slow[i].T) << i;
}

TEST(WaveStatistics, ThresholdsOf15And30Waves) {
    std::vector<double> h;
    for (int i = 1; i <= 14; ++i)
        h.push_back(i);
    auto w14 = Waves(h);
    WaveStatistics st;
    double hrms = -1;
    CalWaveStatistics(14, w14, st, hrms);
    EXPECT_EQ(st[kSignificantWave].App, kMissingStatistic);
    EXPECT_EQ(st[kSignificantWave].T, kMissingStatistic);
    EXPECT_EQ(st[kTenthWave].App, kMissingStatistic);
    EXPECT_EQ(st[kHighestWave].App, 14);
    EXPECT_EQ(st[kHighestWave].T, 10 + 13);
    EXPECT_DOUBLE_EQ(st[kMeanWave].App, 7.5);

    h.push_back(15);
    auto w15 = Waves(h);
    CalWaveStatistics(15, w15, st, hrms);
    EXPECT_DOUBLE_EQ(st[kSignificantWave].App, (15 + 14 + 13 + 12 + 11) / 5.0);
    EXPECT_DOUBLE_EQ(st[kSignificantWave].T, (24 + 23 + 22 + 21 + 20) / 5.0);
    EXPECT_EQ(st[kTenthWave].App, kMissingStatistic);
    double s2 = 0;
    for (double v : h)
        s2 += v * v;
    EXPECT_DOUBLE_EQ(hrms, std::sqrt(s2 / 15));

    // 16 waves: the highest third is 16 div 3 = 5 waves.
    h.push_back(16);
    auto w16 = Waves(h);
    CalWaveStatistics(16, w16, st, hrms);
    EXPECT_DOUBLE_EQ(st[kSignificantWave].App, (16 + 15 + 14 + 13 + 12) / 5.0);

    for (int i = 17; i <= 30; ++i)
        h.push_back(i);
    auto w30 = Waves(h);
    CalWaveStatistics(30, w30, st, hrms);
    EXPECT_DOUBLE_EQ(st[kTenthWave].App, (30 + 29 + 28) / 3.0);
    EXPECT_DOUBLE_EQ(st[kSignificantWave].App,
                     (30 + 29 + 28 + 27 + 26 + 25 + 24 + 23 + 22 + 21) / 10.0);
    EXPECT_DOUBLE_EQ(st[kMeanWave].App, 15.5);
    // The caller's array is sorted.
    EXPECT_EQ(w30[0].App, 30);
    EXPECT_EQ(w30[29].App, 1);
}

TEST(WaveStatistics, NoWavesLeaveEveryStatisticMissing) {
    WaveStatistics st;
    st[0].st = 4;
    double hrms = 5;
    std::vector<WaveProperty> none;
    CalWaveStatistics(-1, none, st, hrms);
    EXPECT_EQ(hrms, 0);
    for (const WaveProperty& w : st) {
        EXPECT_EQ(w.App, kMissingStatistic);
        EXPECT_EQ(w.Tpp, kMissingStatistic);
    }
    EXPECT_EQ(st[0].st, 4);  // st and et are not touched
    auto w = Waves({1, std::nan("")});
    EXPECT_THROW(CalWaveStatistics(2, w, st, hrms), CalcError);
}

// ---------------------------------------------------------------- BandPassFilter

// The filter by the definition: the direct transform, the lines outside the band removed on
// both sides, the direct inverse.
std::vector<double> DirectBandPass(const std::vector<double>& d, long nhigh, long nlow) {
    const long n = static_cast<long>(d.size());
    std::vector<double> out(d.size(), 0.0);
    for (long k = 0; k < n; ++k) {
        const long line = std::min(k, n - k);
        if (line != 0 && (line < nhigh || line > nlow))
            continue;
        double re = 0, im = 0;
        for (long j = 0; j < n; ++j) {
            const double a = -2 * kPi * static_cast<double>(j * k % n) / static_cast<double>(n);
            re += d[static_cast<std::size_t>(j)] * std::cos(a);
            im += d[static_cast<std::size_t>(j)] * std::sin(a);
        }
        for (long m = 0; m < n; ++m) {
            const double a = 2 * kPi * static_cast<double>(k * m % n) / static_cast<double>(n);
            out[static_cast<std::size_t>(m)] +=
                (re * std::cos(a) - im * std::sin(a)) / static_cast<double>(n);
        }
    }
    return out;
}

std::vector<double> NoisyRecord(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> d(n);
    for (double& v : d)
        v = 0.3 + u(gen);
    return d;
}

TEST(BandPassFilter, WholeBandReturnsTheRecord) {
    for (std::size_t n : {64u, 100u, 101u}) {
        const auto d = NoisyRecord(n, 1);
        auto all = d;
        ASSERT_TRUE(BandPassFilter(all, 0, static_cast<std::int64_t>(n / 2)));
        auto one = d;
        ASSERT_TRUE(BandPassFilter(one, 1, static_cast<std::int64_t>(n)));
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_NEAR(all[i], d[i], 1e-12) << n;
            EXPECT_NEAR(one[i], d[i], 1e-12) << n;
        }
    }
}

TEST(BandPassFilter, AgreesWithTheDirectFilterForEvenOddAndPowerOfTwoLengths) {
    for (std::size_t n : {64u, 100u, 101u, 257u}) {
        const auto d = NoisyRecord(n, static_cast<unsigned>(n));
        for (auto [nh, nl] :
             {std::pair{3L, 10L}, std::pair{5L, 50L}, std::pair{0L, 2L}, std::pair{8L, 4L}}) {
            auto got = d;
            ASSERT_TRUE(BandPassFilter(got, nh, nl));
            const auto want = DirectBandPass(d, nh, nl);
            double mean = 0;
            for (double v : got)
                mean += v;
            for (std::size_t i = 0; i < n; ++i)
                ASSERT_NEAR(got[i], want[i], 1e-11) << n << " " << nh << " " << nl << " " << i;
            // Any pass band keeps the mean.
            double dmean = 0;
            for (double v : d)
                dmean += v;
            EXPECT_NEAR(mean / static_cast<double>(n), dmean / static_cast<double>(n), 1e-12);
        }
    }
}

TEST(BandPassFilter, MiddleLineOfAnOddRecordIsFiltered) {
    // n = 9: line 4 (and its mirror 5) is the highest; a band up to line 3 removes it whole.
    const std::size_t n = 9;
    std::vector<double> d(n);
    for (std::size_t i = 0; i < n; ++i)
        d[i] = 2.0 + std::cos(2 * kPi * 4 * static_cast<double>(i) / 9);
    ASSERT_TRUE(BandPassFilter(d, 1, 3));
    for (double v : d)
        EXPECT_NEAR(v, 2.0, 1e-12);
}

TEST(BandPassFilter, MissingSampleIsRefusedNotTransformed) {
    auto d = NoisyRecord(36, 3);
    d[17] = MissingPhysicalValue;
    const FilterResult r = BandPassFilter(d, 1, 5);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.status, FilterResult::Status::MissingSample);
    EXPECT_EQ(r.missingAt, 17u);
    for (double v : d)
        EXPECT_EQ(v, MissingPhysicalValue);
    // Whatever reads the record afterwards finds nothing to analyse.
    EXPECT_EQ(ZeroCross(d, 0, 35, 1, Up()).status, ZeroCrossResult::Status::NoSample);
}

TEST(BandPassFilter, ShortRecordsStayAsTheyAre) {
    std::vector<double> one = {4.0};
    EXPECT_TRUE(BandPassFilter(one, 3, 0));
    EXPECT_EQ(one[0], 4.0);
    std::vector<double> none;
    EXPECT_TRUE(BandPassFilter(none, 0, 0));
}

// ---------------------------------------------------------------- a sea state

// JONSWAP spectrum (Hasselmann et al. 1973) in the shape of Goda (1988), up to a factor:
// S(f) ∝ f⁻⁵·exp(−1.25(fp/f)⁴)·γ^exp(−(f/fp − 1)²/(2σ²)), γ = 3.3, σ = 0.07 / 0.09.
double Jonswap(double f, double fp) {
    const double sigma = f <= fp ? 0.07 : 0.09;
    const double r = f / fp - 1;
    return std::pow(f, -5) * std::exp(-1.25 * std::pow(fp / f, 4)) *
           std::pow(3.3, std::exp(-r * r / (2 * sigma * sigma)));
}

// A Gaussian record from random phases on the lines of an inverse transform (2^17 samples of
// 0.25 s, Tp = 8 s, lines between 0.5 fp and 6 fp, Hm0 = 4√m0 = 2 m). Its zero-crossing H1/3
// lies within the spread that simulations and field records give for H1/3/√m0: about 3.8
// (Goda 2000, Random Seas and Design of Maritime Structures, §2.4: 3.8 in records, 4.004 for
// the Rayleigh distribution), within 3.7 and 4.05; Tmean near Tm02 = √(m0/m2).
TEST(WaveStatistics, JonswapRecordGivesH13NearFourRootM0) {
    const std::size_t n = std::size_t{1} << 17;
    const double dt = 0.25;
    const double fp = 1.0 / 8.0;
    const double df = 1.0 / (static_cast<double>(n) * dt);
    std::vector<double> amp(n / 2, 0.0);
    double m0 = 0, m2 = 0;
    for (std::size_t k = 1; k < n / 2; ++k) {
        const double f = static_cast<double>(k) * df;
        if (f < 0.5 * fp || f > 6 * fp)
            continue;
        amp[k] = std::sqrt(2 * Jonswap(f, fp) * df);
        m0 += amp[k] * amp[k] / 2;
    }
    const double scale = 0.5 / std::sqrt(m0);  // Hm0 = 2 m
    m0 = 0;
    TRN rn;
    rn.SetSeed(20240607);
    std::vector<TComplex> X(n);
    for (std::size_t k = 1; k < n / 2; ++k) {
        const double a = amp[k] * scale;
        const double f = static_cast<double>(k) * df;
        m0 += a * a / 2;
        m2 += f * f * a * a / 2;
        const double phase = 2 * kPi * rn.rnd();
        X[k] = {a / 2 * std::cos(phase), a / 2 * std::sin(phase)};
        X[n - k] = Conj(X[k]);
    }
    TFFT fft;
    fft.Execute(n, true, X);
    std::vector<double> eta(n);
    for (std::size_t i = 0; i < n; ++i)
        eta[i] = X[i].Re;

    for (bool up : {true, false}) {
        ZeroCrossResult r = ZeroCross(eta, 0, n - 1, dt, {up, 0.0});
        ASSERT_TRUE(r);
        ASSERT_GT(r.NW, 3000);
        WaveStatistics st;
        double hrms = 0;
        CalWaveStatistics(r.NW, r.waves, st, hrms);
        const double ratio = st[kSignificantWave].App / std::sqrt(m0);
        EXPECT_GT(ratio, 3.7) << up;
        EXPECT_LT(ratio, 4.05) << up;
        EXPECT_NEAR(st[kMeanWave].T / std::sqrt(m0 / m2), 1.0, 0.1) << up;
        EXPECT_GT(st[kTenthWave].App, st[kSignificantWave].App);
        EXPECT_GT(st[kSignificantWave].App, st[kMeanWave].App);
        EXPECT_GE(st[kHighestWave].App, st[kTenthWave].App);
        // Rayleigh: Hrms = √(8 m0) for a narrow band; a real spectrum gives a little less.
        EXPECT_NEAR(hrms / std::sqrt(8 * m0), 0.95, 0.06) << up;
    }
}

}  // namespace
}  // namespace nagiro
