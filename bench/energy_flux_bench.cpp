// The energy-flux marches (Battjes-Janssen, Thornton-Guza) on the shoaling window's defaults
// (plane slope 1/10, Hs 3 m, T 8 s, points 2, 4, 6 m, the wave given in deep water) and on a
// calm sea (Hs 0.2 m), as the window runs them (every step kept) and as a time-series tool
// runs them once per sample (points only); and a year of hourly samples (8760 runs).
#include <benchmark/benchmark.h>

#include <cmath>

#include "common/prompts.h"
#include "controllers/velocity_series_controller.h"
#include "settings/coefficient_editor.h"
#include "shoaling/energy_flux_model.h"
#include "shoaling/shoaling_model.h"

namespace {

using namespace nagiro;

struct Case {
    TransformationKind kind;
    double Hs;
};

Case caseOf(const benchmark::State& state) {
    return {
        state.range(0) == 0 ? TransformationKind::battjesJanssen : TransformationKind::thorntonGuza,
        state.range(1) == 0 ? 3.0 : 0.2};
}

void setUp(ShoalingModel& model, double Hs) {
    FixedAnswerPrompts prompts(true);
    ShoalingSetup s;
    s.slope = 0.1;
    s.height = Hs;
    s.period = 8;
    model.SetCalPoints("2,4,6");
    model.SetUp(s, prompts);
}

// Arguments: model (0 Battjes-Janssen, 1 Thornton-Guza), sea (0 defaults, 1 calm).
void BM_EnergyFluxWindowRun(benchmark::State& state) {
    const CoefficientSet c;
    const Case k = caseOf(state);
    const EnergyFluxModel flux(k.kind, c);
    long steps = 0;
    for (auto _ : state) {
        ShoalingModel model(c);
        model.setModel(flux);
        setUp(model, k.Hs);
        const ShoalingRun run = model.CalShoaling(0, true);
        steps = static_cast<long>(run.march.size());
        benchmark::DoNotOptimize(run.points.data());
    }
    state.counters["steps_in_range"] = static_cast<double>(steps);
}
BENCHMARK(BM_EnergyFluxWindowRun)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_EnergyFluxPerSample(benchmark::State& state) {
    const CoefficientSet c;
    const Case k = caseOf(state);
    const EnergyFluxModel flux(k.kind, c);
    ShoalingModel model(c);
    model.setModel(flux);
    setUp(model, k.Hs);
    for (auto _ : state)
        benchmark::DoNotOptimize(model.CalShoalingAtPoints(0).points.data());
}
BENCHMARK(BM_EnergyFluxPerSample)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

// A year of hourly samples: heights between 0.2 and 4 m, tides of ±1 m, Battjes-Janssen.
void BM_EnergyFluxYearOfHours(benchmark::State& state) {
    const CoefficientSet c;
    const EnergyFluxModel flux(TransformationKind::battjesJanssen, c);
    for (auto _ : state) {
        ShoalingModel model(c);
        model.setModel(flux);
        setUp(model, 1);
        double sum = 0;
        for (int i = 0; i < 8760; ++i) {
            model.SetOffshoreWave(8, 0.2 + 3.8 * ((i * 37) % 100) / 100.0, 0, 0);
            sum += model.CalShoalingAtPoints(std::sin(i * 0.5)).points[0].step.Hrms;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EnergyFluxYearOfHours)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same year through the velocity-series tool (records in, a record out, every processor),
// with the near-bed velocity Us at the points.
void BM_VelocitySeriesYearOfHours(benchmark::State& state) {
    const CoefficientSet c = CoefficientEditor().coefficients();
    RecordHeader h;
    h.samplesPerBurst = 8760;
    h.sampling = {1, tuHr};
    h.items = {{"Hs", "m", {}}, {"Ts", "s", {}}};
    TimeSeriesRecord waves = TimeSeriesRecord::missingSamples(h);
    h.items = {{"Tide", "m", {}}};
    TimeSeriesRecord tide = TimeSeriesRecord::missingSamples(h);
    for (size_t i = 0; i < 8760; ++i) {
        waves.bursts[0].items[0].set(i, 0.2 + 3.8 * static_cast<double>((i * 37) % 100) / 100);
        waves.bursts[0].items[1].set(i, 8);
        tide.bursts[0].items[0].set(i, std::sin(static_cast<double>(i) * 0.5));
    }
    VelocitySeriesInputs in;
    in.shoaling.model = TransformationKind::battjesJanssen;
    in.shoaling.velocity = true;
    in.shoaling.velocityDisplay = 2;
    FixedAnswerPrompts prompts(true);
    for (auto _ : state) {
        RecordInMemory w(waves), t(tide);
        const VelocitySeriesResult r = runVelocitySeries(in, {w, t}, c, prompts);
        benchmark::DoNotOptimize(r.outputs.data());
    }
}
BENCHMARK(BM_VelocitySeriesYearOfHours)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
