// The steady-wave graph of a million points and its CSV as the graph window saves it (7
// digits): the calculation with its graph, then the file. Goal of the issue: under 0.2 s for
// every theory. (bench/run.sh times the same through the command line, 15 digits.)
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/prompts.h"
#include "controllers/steady_wave_controller.h"
#include "timeseries/graph_export.h"

namespace {

using namespace nagiro;

void BM_SteadyGraphAndWindowCsv(benchmark::State& state) {
    SteadyWaveInputs inputs;
    inputs.theory = static_cast<WaveTheory>(state.range(0));
    inputs.outputNumPoint = "1000000";
    inputs.graph = {true, true, false};
    const CoefficientSet coefficients;
    FixedAnswerPrompts prompts(false);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("nagiro_graph_" + std::to_string(getpid()) + ".csv"))
                                 .string();
    for (auto _ : state) {
        const SteadyWaveResult result = runSteadyWave(inputs, coefficients, prompts);
        SaveGraphCsv(result.chart, path);
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_SteadyGraphAndWindowCsv)
    ->ArgName("theory")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The command line's --graph-csv of the same graph (15 digits), the file alone: the core's
// chunked writer in the command line's style.
void BM_CommandLineGraphCsv(benchmark::State& state) {
    SteadyWaveInputs inputs;
    inputs.theory = static_cast<WaveTheory>(state.range(0));
    inputs.outputNumPoint = "1000000";
    inputs.graph = {true, true, false};
    const CoefficientSet coefficients;
    FixedAnswerPrompts prompts(false);
    const SteadyWaveResult result = runSteadyWave(inputs, coefficients, prompts);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("nagiro_cli_graph_" + std::to_string(getpid()) + ".csv"))
                                 .string();
    for (auto _ : state)
        SaveGraphCsv(result.chart, path, kCommandLineCsv);
    std::remove(path.c_str());
}
BENCHMARK(BM_CommandLineGraphCsv)
    ->ArgName("theory")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
