#include "commands.h"
#include "common/calc_error.h"
#include "controllers/steady_wave_controller.h"
#include "timeseries/graph_export.h"

namespace nagiro::cli {

namespace {

struct GraphCsvOption {
    std::string graphCsv;
};

void addGraphCsvOption(CLI::App& cmd, SteadyWaveInputs&, GraphCsvOption& options) {
    cmd.add_option("--graph-csv", options.graphCsv,
                   "write the graph series to this CSV file (needs a graph flag)");
}

void checkGraphOptions(SteadyWaveInputs& inputs, const CLI::App&, const GraphCsvOption& options) {
    if (inputs.graph.ucProfile && (inputs.graph.surfaceLevel || inputs.graph.velocity))
        throw CLI::ValidationError("--profile", "cannot be combined with --surface or --velocity");
    // The program draws nothing for these without a word; a file asked for must not come out
    // empty or not at all.
    if (!options.graphCsv.empty() && !inputs.graph.any()) {
        CalcError e(
            "グラフのファイルには --surface、--velocity または --profile を指定して下さい。");
        e.setInput("graph-csv");
        throw e;
    }
}

// The run, and its graph written by the graph window's chunked writer in the command line's
// style (15 digits, LF).
SteadyWaveResult runWithGraphCsv(const SteadyWaveInputs& inputs, CommandRun<GraphCsvOption>& run) {
    SteadyWaveResult result = runSteadyWave(inputs, run.coefficients(), run.prompts);
    const std::string& path = run.options.graphCsv;
    if (!path.empty() && result.graphShown && !result.failed())
        SaveGraphCsv(result.chart, path, kCommandLineCsv);
    return result;
}

}  // namespace

void addSteadyCommand(CLI::App& app, CliContext& context, Streams streams) {
    addControllerCommand(app, context, streams,
                         ControllerCommand<SteadyWaveInputs, GraphCsvOption>{
                             "steady",
                             "steady progressive wave (tab 定常進行波)",
                             kSteadyWaveTextInputs,
                             kSteadyWaveChoices,
                             kSteadyWaveFlags,
                             {},
                             addGraphCsvOption,
                             checkGraphOptions},
                         runWithGraphCsv);
}

}  // namespace nagiro::cli
