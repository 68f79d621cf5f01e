// Drawing cost of the graph window's longest series: 2^20 points per series, thinned to the
// points a display needs, and the mouse read-out searching the full series.
#include <benchmark/benchmark.h>

#include <cmath>

#include "common/chart_decimate.h"
#include "common/chart_readout.h"

namespace {

constexpr std::size_t kPoints = std::size_t{1} << 20;

nagiro::ChartSeries longRecord() {
    nagiro::ChartSeries s;
    s.active = true;
    s.x.resize(kPoints);
    s.y.resize(kPoints);
    for (std::size_t i = 0; i < kPoints; ++i) {
        s.x[i] = 0.05 * static_cast<double>(i);
        s.y[i] = std::sin(0.01 * static_cast<double>(i)) + 0.1 * std::sin(0.37 * i);
    }
    return s;
}

void BM_DecimateTimeSeries(benchmark::State& state) {
    const nagiro::ChartSeries s = longRecord();
    const nagiro::DecimationWindow window{0, s.x.back(), false, static_cast<int>(state.range(0))};
    for (auto _ : state) {
        auto picked = nagiro::DecimateForDrawing(s.x, s.y, window);
        benchmark::DoNotOptimize(picked.data());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_DecimateTimeSeries)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_DecimateCurve(benchmark::State& state) {
    nagiro::ChartSeries s = longRecord();
    std::swap(s.x, s.y);  // x no longer monotonic
    const nagiro::DecimationWindow window{-1.1, 1.1, false, 2000};
    for (auto _ : state) {
        auto picked = nagiro::DecimateForDrawing(s.x, s.y, window);
        benchmark::DoNotOptimize(picked.data());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_DecimateCurve)->Unit(benchmark::kMillisecond);

// One mouse move over three full series where no point is near: the worst case.
void BM_ReadoutMiss(benchmark::State& state) {
    nagiro::ChartModel chart = nagiro::ChartModel::GraphWindowChart();
    for (auto& s : chart.series)
        s = longRecord();
    const nagiro::AxisPixelMap bottom{0, chart.series[0].x.back(), false, 60, 1060};
    const nagiro::AxisPixelMap left{-2, 2, false, 700, 40};
    for (auto _ : state) {
        auto hit = nagiro::FindPointUnderMouse(chart, bottom, left, left, 500, 45);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_ReadoutMiss)->Unit(benchmark::kMillisecond);

}  // namespace
