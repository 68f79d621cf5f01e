// Bottom-velocity models as the profile march and the time-series tools call them, once per
// step or sample: Soulsby's spectral velocity with the spectrum table kept (and built per call
// for comparison), and Abreu's waveform at the tab's defaults (crest-time fit) and fitted to
// the Elfrink series.
#include <benchmark/benchmark.h>

#include "settings/coefficient_editor.h"
#include "velocity/abreu_waveform.h"
#include "velocity/bottom_velocity.h"
#include "velocity/spectral_velocity.h"

namespace {

using namespace nagiro;

const CoefficientSet& standardSet() {
    static const CoefficientSet c = CoefficientEditor().coefficients();
    return c;
}

void BM_SoulsbyKeptTable(benchmark::State& state) {
    const SoulsbyModel model(standardSet());
    double h = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model(spectralSea(h, 2, 8.4)).Urms);
        h = h > 2 ? h - 0.01 : 10;  // a march: a new depth every call
    }
}
BENCHMARK(BM_SoulsbyKeptTable)->Unit(benchmark::kMicrosecond);

void BM_SoulsbyGeneralModel(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SoulsbyGeneralModel(spectralSea(10, 2, 8.4), standardSet()).Urms);
}
BENCHMARK(BM_SoulsbyGeneralModel)->Unit(benchmark::kMicrosecond);

AbreuInputs defaults(const WaveformParameters& w, int n) {
    AbreuInputs in;
    in.R = w.Uc / w.Uf;
    in.Uw = w.Uf / 2;
    in.T = 8;
    in.tq = w.Tc;
    in.n = n;
    return in;
}

WaveformParameters elfrinkAtDefaults() {
    return *ElfrinkModel_Rev2({.depth = 10, .height = 2, .period = 8}, true, standardSet());
}

void BM_AbreuCrestTime(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const AbreuInputs in = defaults(elfrinkAtDefaults(), n);
    for (auto _ : state)
        benchmark::DoNotOptimize(VelocityFormAbreu2010(in).beta);
}
BENCHMARK(BM_AbreuCrestTime)->Arg(1)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_AbreuSeriesFit(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const WaveformParameters w = elfrinkAtDefaults();
    const std::vector<double> series = VelocityFormElfrink2006(w, 8, true, n);
    AbreuInputs in = defaults(w, n);
    in.target = AbreuFitTarget::Series;
    in.series = series;
    for (auto _ : state)
        benchmark::DoNotOptimize(VelocityFormAbreu2010(in).beta);
}
BENCHMARK(BM_AbreuSeriesFit)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
