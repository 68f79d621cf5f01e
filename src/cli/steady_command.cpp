#include <fstream>
#include <map>
#include <memory>
#include <ostream>

#include "commands.h"
#include "common/calc_error.h"
#include "common/messages.h"
#include "controllers/steady_wave_controller.h"

namespace nagiro::cli {

namespace {

struct SteadyOptions {
    SteadyWaveInputs inputs;
    std::string theory = "linear";
    int celerity = 1;
    std::string graphCsv;
    std::string batch;
};

// The graph series as a CSV table: the export titles as the header, then one row per point
// with x and the y of every active series (the steady-wave series share their x values).
void writeGraphCsv(const std::string& path, const ChartModel& chart) {
    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw CalcError(msg::fill(msg::kCannotWrite, path));
    std::vector<std::size_t> active;
    for (std::size_t s = 0; s < chart.series.size() && s < 3; ++s) {
        if (chart.series[s].active)
            active.push_back(s);
    }
    out << chart.items[0];
    for (std::size_t s : active)
        out << ',' << chart.items[s + 1];
    out << '\n';
    std::size_t rows = 0;
    for (std::size_t s : active)
        rows = std::max(rows, chart.series[s].size());
    out.precision(15);
    for (std::size_t i = 0; i < rows; ++i) {
        bool first = true;
        for (std::size_t s : active) {
            if (first) {
                out << (i < chart.series[s].size() ? chart.series[s].x[i] : 0.0);
                first = false;
            }
        }
        for (std::size_t s : active) {
            out << ',';
            if (i < chart.series[s].size())
                out << chart.series[s].y[i];
        }
        out << '\n';
    }
    if (!out)
        throw CalcError(msg::fill(msg::kCannotWrite, path));
}

}  // namespace

void addSteadyCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto options = std::make_shared<SteadyOptions>();
    SteadyWaveInputs& in = options->inputs;
    CLI::App* cmd = app.add_subcommand("steady", "steady progressive wave (tab 定常進行波)");
    addTextOptions<SteadyWaveInputs>(cmd, in, kSteadyWaveTextInputs);
    cmd->add_option("--theory", options->theory, "wave theory")
        ->check(CLI::IsMember({"linear", "stokes", "cnoidal", "fourier"}))
        ->capture_default_str();
    cmd->add_option("--celerity", options->celerity,
                    "celerity definition of the Stokes and cnoidal theories: 1 mean Eulerian "
                    "current zero (第一近似), 2 mean mass-transport velocity zero (第二近似)")
        ->check(CLI::IsMember({1, 2}))
        ->capture_default_str();
    cmd->add_flag("--surface", in.graph.surfaceLevel, "graph the surface elevation (水面変位)");
    cmd->add_flag("--velocity", in.graph.velocity, "graph the velocities at z (流速)");
    cmd->add_flag("--profile", in.graph.ucProfile,
                  "graph the crest velocity profile (波峰水平流速分布); excludes the other two");
    cmd->add_option("--graph-csv", options->graphCsv,
                    "write the graph series to this CSV file (needs a graph flag)");
    addBatchOption(cmd, options->batch);
    cmd->callback([options, &context, streams] {
        if (runBatchIfGiven("steady", options->batch, context, streams))
            return;
        SteadyWaveInputs inputs = options->inputs;
        const std::map<std::string, WaveTheory> theories = {{"linear", WaveTheory::Linear},
                                                            {"stokes", WaveTheory::Stokes},
                                                            {"cnoidal", WaveTheory::Cnoidal},
                                                            {"fourier", WaveTheory::Fourier}};
        inputs.theory = theories.at(options->theory);
        inputs.stokesApproximation = options->celerity - 1;
        if (inputs.graph.ucProfile && (inputs.graph.surfaceLevel || inputs.graph.velocity)) {
            throw CLI::ValidationError("--profile",
                                       "cannot be combined with --surface or --velocity");
        }
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        RunReport report;
        report.coefficients = context.loadCoefficients().coefficients();
        reportTextInputs<SteadyWaveInputs>(report, inputs, kSteadyWaveTextInputs);
        report.inputs.emplace_back("theory", options->theory);
        report.inputs.emplace_back("celerity", std::to_string(options->celerity));
        const SteadyWaveResult result = runSteadyWave(inputs, report.coefficients, prompts);
        if (!options->graphCsv.empty() && result.graphShown && !result.failed())
            writeGraphCsv(options->graphCsv, result.chart);
        report.result = result;
        deliverReport(context, streams, report);
    });
}

}  // namespace nagiro::cli
