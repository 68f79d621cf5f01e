// Goda's shoaling march: the window's defaults (plane slope 1/10, H 3 m, T 8 s, points
// 2, 4, 6 m), a gentle long wave that takes many small steps (H 0.1 m, T 20 s on 1/50), and
// one point at one depth as the wave-height distribution tab and the time-series tools call it;
// and the defaults with the near-bed velocity of every step by each method.
#include <benchmark/benchmark.h>

#include "shoaling/shoaling_model.h"
#include "velocity/goda_step_velocity.h"

namespace {

using namespace nagiro;

void runPlane(benchmark::State& state, double slope, double H, double T,
              const GodaVelocitySettings* velocity = nullptr) {
    const CoefficientSet c;
    FixedAnswerPrompts prompts(true);
    ShoalingSetup s;
    s.slope = slope;
    s.height = H;
    s.period = T;
    long steps = 0;
    for (auto _ : state) {
        ShoalingModel model(c);
        model.SetCalPoints("2,4,6");
        model.SetUp(s, prompts);
        const ShoalingRun run = model.CalShoaling(
            0, true, {},
            velocity ? GodaStepVelocityFunction(*velocity, model.T0(), c) : StepVelocityFunction{});
        steps = static_cast<long>(run.march.size());
        benchmark::DoNotOptimize(run.points.data());
    }
    state.counters["steps_in_range"] = static_cast<double>(steps);
}

void BM_GodaDefaults(benchmark::State& state) {
    runPlane(state, 0.1, 3, 8);
}
BENCHMARK(BM_GodaDefaults)->Unit(benchmark::kMillisecond);

void BM_GodaSmallLongWave(benchmark::State& state) {
    runPlane(state, 0.02, 0.1, 20);
}
BENCHMARK(BM_GodaSmallLongWave)->Unit(benchmark::kMillisecond);

// Argument: the velocity method (0 finite amplitude … 4 the highest wave's waveform).
void BM_GodaDefaultsWithVelocity(benchmark::State& state) {
    GodaVelocitySettings v;
    v.method = static_cast<GodaVelocityMethod>(state.range(0));
    v.display = v.method == GodaVelocityMethod::rovodaKobayashi ? GodaVelocityDisplay::waveform
                                                                : GodaVelocityDisplay::Hs;
    runPlane(state, 0.1, 3, 8, &v);
}
BENCHMARK(BM_GodaDefaultsWithVelocity)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_GodaAtOneDepth(benchmark::State& state) {
    const CoefficientSet c;
    for (auto _ : state)
        benchmark::DoNotOptimize(GodaModelAtDepth(3, 8, 0.02, 5, 0.1, 8, c).step.Hrms);
}
BENCHMARK(BM_GodaAtOneDepth)->Unit(benchmark::kMillisecond);

}  // namespace
