// The directional-distribution calculation: 1440 frequency bins, 1441 directions, one
// normalising integral per bin. The tab runs it on every Calculate; it must stay well under
// a second for every accepted direction range, the whole circle included.

#include <benchmark/benchmark.h>

#include "controllers/directional_controller.h"
#include "settings/coefficient_editor.h"
#include "spectra/directional_spreading.h"

namespace {

nagiro::CoefficientSet startupSpectrum(double Ts) {
    nagiro::CoefficientSet c = nagiro::CoefficientEditor().coefficients();
    c.PeakPeriod = Ts * c.RTp;
    return c;
}

// The tab's defaults: ±90°, share within ±15°, smax = 10.
void BM_SpreadingDefaults(benchmark::State& state) {
    const nagiro::CoefficientSet c = startupSpectrum(8);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nagiro::CalcDirectionalSpreading(c, 10, -90, 90, -15, 15));
    }
}
BENCHMARK(BM_SpreadingDefaults)->Unit(benchmark::kMillisecond);

// An asymmetric range with partial share intervals and a concentrated spreading.
void BM_SpreadingAsymmetric(benchmark::State& state) {
    const nagiro::CoefficientSet c = startupSpectrum(8);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nagiro::CalcDirectionalSpreading(c, 75, -40, 130, -10.3, 33.33));
    }
}
BENCHMARK(BM_SpreadingAsymmetric)->Unit(benchmark::kMillisecond);

// The whole circle: the spreading function has a cusp at ±180°, the hard case for the
// normalising integrals.
void BM_SpreadingWholeCircle(benchmark::State& state) {
    const nagiro::CoefficientSet c = startupSpectrum(8);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nagiro::CalcDirectionalSpreading(c, 10, -180, 180, -180, 180));
    }
}
BENCHMARK(BM_SpreadingWholeCircle)->Unit(benchmark::kMillisecond);

// The Calculate command as the tab runs it, chart filling included.
void BM_DirectionalTabCalculate(benchmark::State& state) {
    const nagiro::CoefficientSet c = nagiro::CoefficientEditor().coefficients();
    nagiro::FixedAnswerPrompts prompts(false);  // the run never asks
    for (auto _ : state) {
        const nagiro::DirectionalResult r = nagiro::runDirectional({}, c, prompts);
        benchmark::DoNotOptimize(r.chart.series[0].y.data());
    }
}
BENCHMARK(BM_DirectionalTabCalculate)->Unit(benchmark::kMillisecond);

}  // namespace
