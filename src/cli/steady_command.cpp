#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <thread>
#include <utility>
#include <vector>

#include "commands.h"
#include "common/calc_error.h"
#include "common/field_parse.h"
#include "common/messages.h"
#include "common/replacement_file.h"
#include "controllers/steady_wave_controller.h"
#include "format/g15_format.h"

namespace nagiro::cli {

namespace {

struct SteadyOptions {
    SteadyWaveInputs inputs;
    std::string graphCsv;
    std::string batch;
};

// The graph series as a CSV table: the export titles as the header, then one row per point
// with x and the y of every active series (the steady-wave series share their x values).
void writeGraphCsv(const std::string& path, const ChartModel& chart) {
    ReplacementFile file(path);
    std::ofstream out(file.tempPath(), std::ios::binary);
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
    // Numbers as printf's %.15g, by writeG15 (the stream's own formatting took a microsecond
    // per row, std::to_chars a tenth of one). Formatting is most of the time, so chunks of rows are
    // formatted on every processor at once and written in their order.
    const auto formatRows = [&](std::size_t first, std::size_t last, std::string& text) {
        // Written through a pointer into room for the longest rows, then cut to length.
        const std::size_t longestRow = (active.size() + 1) * (kG15MaxChars + 1);
        text.resize((last - first) * longestRow);
        char* o = text.data();
        const ChartSeries& xs = chart.series[active.front()];
        for (std::size_t i = first; i < last; ++i) {
            o = writeG15(o, i < xs.size() ? xs.x[i] : 0.0);
            for (std::size_t s : active) {
                *o++ = ',';
                if (i < chart.series[s].size())
                    o = writeG15(o, chart.series[s].y[i]);
            }
            *o++ = '\n';
        }
        text.resize(static_cast<std::size_t>(o - text.data()));
    };
    constexpr std::size_t kChunkRows = 1 << 15;
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::string> pieces(workers);
    for (std::size_t first = 0; first < rows; first += workers * kChunkRows) {
        std::vector<std::thread> threads;
        for (std::size_t w = 0; w < workers; ++w) {
            const std::size_t from = std::min(rows, first + w * kChunkRows);
            const std::size_t to = std::min(rows, from + kChunkRows);
            pieces[w].clear();
            if (w == 0 || from >= to)
                continue;  // the first chunk is this thread's own; past the end, nothing
            threads.emplace_back([&, w, from, to] { formatRows(from, to, pieces[w]); });
        }
        formatRows(first, std::min(rows, first + kChunkRows), pieces[0]);
        for (std::thread& t : threads)
            t.join();
        for (const std::string& piece : pieces)
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    }
    out.close();
    if (!out)
        throw CalcError(msg::fill(msg::kCannotWrite, path));
    file.commit();
}

}  // namespace

void addSteadyCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto options = std::make_shared<SteadyOptions>();
    SteadyWaveInputs& in = options->inputs;
    CLI::App* cmd = app.add_subcommand("steady", "steady progressive wave (tab 定常進行波)");
    addInputOptions<SteadyWaveInputs>(cmd, in, kSteadyWaveTextInputs, kSteadyWaveChoices,
                                      kSteadyWaveFlags);
    cmd->add_option("--graph-csv", options->graphCsv,
                    "write the graph series to this CSV file (needs a graph flag)");
    addBatchOption(cmd, options->batch);
    cmd->callback([options, &context, streams] {
        if (runBatchIfGiven("steady", options->batch, context, streams))
            return;
        const SteadyWaveInputs& inputs = options->inputs;
        if (inputs.graph.ucProfile && (inputs.graph.surfaceLevel || inputs.graph.velocity)) {
            throw CLI::ValidationError("--profile",
                                       "cannot be combined with --surface or --velocity");
        }
        // The program draws nothing for these without a word; a file asked for must not come
        // out empty or not at all.
        if (!options->graphCsv.empty() && !inputs.graph.any()) {
            CalcError e(
                "グラフのファイルには --surface、--velocity または --profile を指定して下さい。");
            e.setInput("graph-csv");
            throw e;
        }
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        RunReport report;
        report.coefficients = context.loadCoefficients().coefficients();
        reportInputs<SteadyWaveInputs>(report, inputs, kSteadyWaveTextInputs, kSteadyWaveChoices,
                                       kSteadyWaveFlags);
        SteadyWaveResult result = runSteadyWave(inputs, report.coefficients, prompts);
        if (!options->graphCsv.empty() && result.graphShown && !result.failed())
            writeGraphCsv(options->graphCsv, result.chart);
        report.result = std::move(result);  // a million-point chart is not copied
        deliverReport(context, streams, report);
    });
}

}  // namespace nagiro::cli
