// WaveNumber over the whole range of relative depth, kh from 0.01 (very shallow) to 300.
#include <benchmark/benchmark.h>

#include <cmath>

#include "numerics/wave_number.h"

namespace {

constexpr double g = 9.80665;

// The depth that gives the wanted kh for T = 8 s.
double depthFor(double kh, double T) {
    const double omega = 2 * M_PI / T;
    const double k = omega * omega / (g * std::tanh(kh));
    return kh / k;
}

void BM_WaveNumber(benchmark::State& state) {
    const double kh = static_cast<double>(state.range(0)) / 100.0;
    const double T = 8.0;
    const double h = depthFor(kh, T);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nagiro::WaveNumber(T, h, g));
    }
    state.SetLabel("kh=" + std::to_string(kh));
}
BENCHMARK(BM_WaveNumber)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Arg(30000);

}  // namespace
