// One Fourier-approximation solution: the start-up defaults (N = 20, a single height stage)
// and a steep wave at 90 % of the limiting height (N = 32, four height stages). The goal at
// the defaults is well under a millisecond.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "numerics/breaking_limit.h"
#include "numerics/stream_function_wave.h"
#include "numerics/wave_number.h"

namespace {

constexpr double g = 9.80665;

void BM_StreamFunctionDefaults(benchmark::State& state) {
    nagiro::StreamFunctionSolution s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nagiro::solveStreamFunction(20, 10, 8, 3, g, s));
    }
    state.SetLabel("N=20 d=10 T=8 H=3, " + std::to_string(s.iterations) + " steps");
}
BENCHMARK(BM_StreamFunctionDefaults)->Unit(benchmark::kMicrosecond);

void BM_StreamFunctionNearBreaking(benchmark::State& state) {
    const double d = 10, T = 8;
    const double L = 2 * std::numbers::pi / nagiro::WaveNumber(T, d, g);
    const double H = 0.9 * d * nagiro::WaveBreakingLimit(L / d);
    nagiro::StreamFunctionSolution s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nagiro::solveStreamFunction(32, d, T, H, g, s));
    }
    state.SetLabel("N=32 H=0.9·Hlim, " + std::to_string(s.stages) + " stages, " +
                   std::to_string(s.iterations) + " steps");
}
BENCHMARK(BM_StreamFunctionNearBreaking)->Unit(benchmark::kMicrosecond);

}  // namespace
