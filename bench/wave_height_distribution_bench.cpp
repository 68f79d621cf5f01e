// CalCompositeWeibull per call, as the energy-flux models call it at every step of their march
// (below the Rayleigh limit it bisects with two incomplete gamma functions per residual), and
// the Calculate of the distribution and breaker tabs at their defaults (goal: under 100 ms,
// the 10 001-point density included).
#include <benchmark/benchmark.h>

#include "controllers/breaker_controller.h"
#include "controllers/wave_height_distribution_controller.h"
#include "distributions/composite_weibull.h"

namespace {

void BM_CalCompositeWeibull(benchmark::State& state, double xtr) {
    for (auto _ : state)
        benchmark::DoNotOptimize(nagiro::CalCompositeWeibull(xtr, 2.0, 3.6));
}
BENCHMARK_CAPTURE(BM_CalCompositeWeibull, xtr0_3, 0.3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalCompositeWeibull, xtr1_0, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalCompositeWeibull, xtr2_5, 2.5)->Unit(benchmark::kMicrosecond);

// A sweep as a march meets it: 1000 transition heights from 0.05 to 3.
void BM_CalCompositeWeibull_Sweep(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(nagiro::CalCompositeWeibull(0.05 + i * 0.00295, 2.0, 3.6));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1000);
}
BENCHMARK(BM_CalCompositeWeibull_Sweep)->Unit(benchmark::kMillisecond);

void BM_DistributionTab(benchmark::State& state) {
    nagiro::WaveHeightDistributionInputs in;
    in.distribution = static_cast<nagiro::HeightDistribution>(state.range(0));
    nagiro::FixedAnswerPrompts prompts(true);
    const nagiro::CoefficientSet c;
    for (auto _ : state)
        benchmark::DoNotOptimize(nagiro::runWaveHeightDistribution(in, c, 8, prompts, true));
}
// 0 Rayleigh, 1 Weibull, 2 Goda, 3 Battjes-Groenendijk, 4 Mendez.
BENCHMARK(BM_DistributionTab)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_BreakerTab(benchmark::State& state) {
    nagiro::BreakerInputs in;
    in.index = static_cast<nagiro::BreakerIndex>(state.range(0));
    in.item = nagiro::BreakerItem::FromDeepWater;
    nagiro::FixedAnswerPrompts prompts(true);
    const nagiro::CoefficientSet c;
    for (auto _ : state)
        benchmark::DoNotOptimize(nagiro::runBreakingLimits(in, c, prompts));
}
BENCHMARK(BM_BreakerTab)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
