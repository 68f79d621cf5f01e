// Qnor per call: at u = 0.9368 and u = 2.6431, where the refinement once chased rounding noise
// (millions of integrand evaluations for one value), and averaged over a sweep of u; Pnor,
// which calls Qnor once.
#include <benchmark/benchmark.h>

#include "distributions/cal_prob.h"

namespace {

void BM_Qnor_At(benchmark::State& state, double u) {
    for (auto _ : state)
        benchmark::DoNotOptimize(nagiro::Qnor(u));
}
BENCHMARK_CAPTURE(BM_Qnor_At, u0_9368, 0.9368)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Qnor_At, u2_6431, 2.6431)->Unit(benchmark::kMicrosecond);

// 3851 values of u from −38.5 to 38.5 per iteration.
void BM_Qnor_Sweep(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = -1925; i <= 1925; ++i)
            benchmark::DoNotOptimize(nagiro::Qnor(i * 0.02));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 3851);
}
BENCHMARK(BM_Qnor_Sweep)->Unit(benchmark::kMillisecond);

void BM_Pnor(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(nagiro::Pnor(0.025));
}
BENCHMARK(BM_Pnor)->Unit(benchmark::kMicrosecond);

}  // namespace
