// Wave-by-wave analysis. Targets of the issue: zero-crossing analysis of a 2^20-sample record in
// tens of milliseconds; the band-pass filter of a 36,000-sample record (not a power of two, so
// the any-length transform) in milliseconds.
// The records are Gaussian sea states: random phases on a JONSWAP-shaped spectrum (Tp = 8 s,
// dt = 0.25 s, about 20 samples per wave, 50,000 waves in 2^20 samples), rounded to 1 mm as an
// SDF record with A = 0.001 holds them, so that many waves share their height.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "random/complex.h"
#include "random/dft.h"
#include "random/rand_gene.h"
#include "wavetrain/wave_by_wave.h"

namespace {

using namespace nagiro;

constexpr double kDt = 0.25;

std::vector<double> SeaRecord(std::size_t n) {
    const double fp = 1.0 / 8.0;
    const double df = 1.0 / (static_cast<double>(n) * kDt);
    TRN rn;
    rn.SetSeed(4711);
    std::vector<TComplex> X(n);
    for (std::size_t k = 1; k < (n + 1) / 2; ++k) {
        const double f = static_cast<double>(k) * df;
        if (f < 0.5 * fp || f > 6 * fp)
            continue;
        const double r = f / fp - 1;
        const double sigma = f <= fp ? 0.07 : 0.09;
        const double s = std::pow(f, -5) * std::exp(-1.25 * std::pow(fp / f, 4)) *
                         std::pow(3.3, std::exp(-r * r / (2 * sigma * sigma)));
        const double a = std::sqrt(2 * s * df) * 0.05;
        const double phase = 2 * std::numbers::pi * rn.rnd();
        X[k] = {a / 2 * std::cos(phase), a / 2 * std::sin(phase)};
        X[n - k] = Conj(X[k]);
    }
    TDFT dft;
    dft.ExecInv(n, X);
    std::vector<double> eta(n);
    for (std::size_t i = 0; i < n; ++i)
        eta[i] = std::round(X[i].Re * 1000) / 1000;
    return eta;
}

const std::vector<double>& Record2to20() {
    static const std::vector<double> r = SeaRecord(std::size_t{1} << 20);
    return r;
}

void BM_ZeroCross_2to20(benchmark::State& state) {
    const auto& d = Record2to20();
    int nw = 0;
    for (auto _ : state) {
        ZeroCrossResult r = ZeroCross(d, 0, d.size() - 1, kDt, {true, 0.0});
        nw = r.NW;
        benchmark::DoNotOptimize(r.waves.data());
    }
    state.counters["waves"] = nw;
}
BENCHMARK(BM_ZeroCross_2to20)->Unit(benchmark::kMillisecond);

// The analysis as nagiro-cli waves runs it: the crossings, then the statistics (the sort in
// the exchange sort's order of 50,000 heights on 1 mm steps).
void BM_ZeroCrossAndStatistics_2to20(benchmark::State& state) {
    const auto& d = Record2to20();
    for (auto _ : state) {
        ZeroCrossResult r = ZeroCross(d, 0, d.size() - 1, kDt, {true, 0.0});
        WaveStatistics st;
        double hrms = 0;
        CalWaveStatistics(r.NW, r.waves, st, hrms);
        benchmark::DoNotOptimize(st[kSignificantWave].App);
    }
}
BENCHMARK(BM_ZeroCrossAndStatistics_2to20)->Unit(benchmark::kMillisecond);

void BM_BandPassFilter(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const std::vector<double> record = SeaRecord(n);
    std::vector<double> d;
    const double dn = kDt * static_cast<double>(n);
    for (auto _ : state) {
        d = record;
        const FilterResult r = BandPassFilter(d, std::lround(dn * 0.04), std::lround(dn * 0.5));
        benchmark::DoNotOptimize(r.status);
        benchmark::DoNotOptimize(d.data());
    }
}
BENCHMARK(BM_BandPassFilter)->Arg(36000)->Arg(32768)->Unit(benchmark::kMillisecond);

}  // namespace
