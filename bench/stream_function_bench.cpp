// Fourier-approximation solutions: the start-up defaults (N = 20, a single height stage of the
// direct stepping), a steep wave of intermediate depth (N = 32), and long waves, which the
// height continuation solves: the reported d = 2 m, T = 12 s, H = 0.5 m, and near-breaking
// waves at 95 % of the limiting height at their own wavelength (L/d about 26 and 75). Goals:
// the defaults well under a millisecond, the near-breaking long wave (L/d 26) under 10 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

#include "numerics/breaking_limit.h"
#include "numerics/stream_function_wave.h"
#include "numerics/wave_number.h"

namespace {

constexpr double g = 9.80665;

std::string describe(const nagiro::StreamFunctionSolution& s) {
    return "N=" + std::to_string(s.N) + ", " + std::to_string(s.stages) + " stages, " +
           std::to_string(s.iterations) + " steps" +
           (s.route == nagiro::StreamFunctionRoute::Continuation ? ", continued" : "");
}

void solve(benchmark::State& state, int N, double d, double T, double H) {
    nagiro::StreamFunctionSolution s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nagiro::solveStreamFunction(N, d, T, H, g, s));
    }
    state.SetLabel(describe(s));
}

// The limiting height at the own wavelength, as the refusal of an impossible height names it.
double limitingHeight(double d, double T) {
    nagiro::StreamFunctionSolution s;
    nagiro::solveStreamFunction(20, d, T, 0.9 * d, g, s);
    return s.limitingHeight;
}

void BM_StreamFunctionDefaults(benchmark::State& state) {
    solve(state, 20, 10, 8, 3);
}
BENCHMARK(BM_StreamFunctionDefaults)->Unit(benchmark::kMicrosecond);

void BM_StreamFunctionNearBreaking(benchmark::State& state) {
    const double d = 10, T = 8;
    const double L = 2 * std::numbers::pi / nagiro::WaveNumber(T, d, g);
    solve(state, 32, d, T, 0.9 * d * nagiro::WaveBreakingLimit(L / d));
}
BENCHMARK(BM_StreamFunctionNearBreaking)->Unit(benchmark::kMicrosecond);

void BM_StreamFunctionLongWave(benchmark::State& state) {
    solve(state, 20, 2, 12, 0.5);
}
BENCHMARK(BM_StreamFunctionLongWave)->Unit(benchmark::kMicrosecond);

void BM_StreamFunctionNearBreakingLongWave(benchmark::State& state) {
    const double d = 2, T = 10;  // T·√(g/d) = 22
    solve(state, 20, d, T, 0.95 * limitingHeight(d, T));
}
BENCHMARK(BM_StreamFunctionNearBreakingLongWave)->Unit(benchmark::kMicrosecond);

void BM_StreamFunctionNearBreakingVeryLongWave(benchmark::State& state) {
    const double d = 1, T = 60 / std::sqrt(g);  // T·√(g/d) = 60
    solve(state, 20, d, T, 0.95 * limitingHeight(d, T));
}
BENCHMARK(BM_StreamFunctionNearBreakingVeryLongWave)->Unit(benchmark::kMicrosecond);

void BM_StreamFunctionRefusedAboveTheLimit(benchmark::State& state) {
    solve(state, 20, 10, 8, 7.5);
}
BENCHMARK(BM_StreamFunctionRefusedAboveTheLimit)->Unit(benchmark::kMicrosecond);

}  // namespace
