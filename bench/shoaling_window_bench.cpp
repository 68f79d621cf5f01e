// What the shoaling window waits for: a run at its defaults with every step kept and the three
// charts built, and the longest gap between two progress reports of a long run (the window
// takes its events only at a report, so the gap bounds how long it can freeze; the goal is
// well under 100 ms), with the near-bed velocity of every step by the slowest method.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "controllers/shoaling_chart.h"

namespace {

using namespace nagiro;
using Clock = std::chrono::steady_clock;

void runWindow(benchmark::State& state, const ShoalingWindowInputs& w) {
    const CoefficientSet c;
    FixedAnswerPrompts prompts(true);
    double longestGap = 0;
    for (auto _ : state) {
        Clock::time_point last = Clock::now();
        const ProgressCallback progress = [&](int) {
            const Clock::time_point now = Clock::now();
            longestGap =
                std::max(longestGap, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            return true;
        };
        const ShoalingResult r = runShoaling(w.run, c, {}, prompts, true, progress);
        const ShoalingCharts charts =
            shoalingCharts(r, w, shoalingOffshore(w.run, c), planeSlopeOutline(0.1, 0, 10));
        benchmark::DoNotOptimize(charts.height.series.data());
    }
    state.counters["longest_gap_ms"] = longestGap;
}

void BM_ShoalingWindowDefaults(benchmark::State& state) {
    runWindow(state, ShoalingWindowInputs{});
}
BENCHMARK(BM_ShoalingWindowDefaults)->Unit(benchmark::kMillisecond);

// A small long wave on a gentle slope (many small steps) with the Fourier velocity.
void BM_ShoalingWindowLongRunFourier(benchmark::State& state) {
    ShoalingWindowInputs w;
    w.run.height = "0.5";
    w.run.period = "14";
    w.run.slope = "0.02";
    w.run.offshoreEnd = "20";
    w.run.velocity = true;
    w.run.velocityMethod = GodaVelocityMethod::fourier;
    w.run.velocityDisplay = 1;
    runWindow(state, w);
}
BENCHMARK(BM_ShoalingWindowLongRunFourier)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
