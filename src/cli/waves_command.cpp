// nagiro-cli waves FILE --item N [--burst K] [--down-crossing] [--band F1 F2]: zero-crossing
// analysis of one item of a time-series file, printing the representative waves and, with
// --list, the waves one by one (as CSV with --format csv).
#include <memory>
#include <ostream>

#include "commands.h"
#include "controllers/wave_analysis_controller.h"

namespace nagiro::cli {

namespace {

struct WavesOptions {
    WaveAnalysisInputs inputs;
    std::vector<std::string> band;
    bool list = false;
    bool updateInPlace = false;
};

}  // namespace

void addWavesCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto opt = std::make_shared<WavesOptions>();
    WaveAnalysisInputs& in = opt->inputs;
    CLI::App* cmd = app.add_subcommand(
        "waves",
        "zero-crossing analysis of a time-series item (個々波解析): Hmax, H1/10, H1/3, "
        "Hmean, their periods, Hrms and the number of waves");
    cmd->add_option("FILE", in.file, "time-series file (.sdf or .tsd)")->required();
    cmd->add_option("--item", in.item, "interval item, counted from 1 as the header's No.")
        ->required();
    cmd->add_option("--burst", in.burst, "burst, counted from 1")->capture_default_str();
    cmd->add_flag("--down-crossing", in.downCrossing,
                  "split the record at zero-down-crossings (default: zero-up-crossings)");
    cmd->add_option("--zero-level", in.zeroLevel,
                    "reference level in the item's unit, or \"mean\" for the mean of the burst")
        ->capture_default_str();
    cmd->add_option("--band", opt->band,
                    "band-pass filter first, keeping the frequencies F1 to F2 (Hz) and the mean")
        ->expected(2)
        ->type_name("F1 F2");
    cmd->add_flag("--list", opt->list,
                  "also print every wave in record order (only the list with --format csv)");
    cmd->add_flag("--update-in-place", opt->updateInPlace,
                  "rewrite an old-version SDF file as version 4 (the file changes); without it "
                  "such a file is not read");
    cmd->callback([opt, &context, streams] {
        WaveAnalysisInputs inputs = opt->inputs;
        if (opt->band.size() == 2) {
            inputs.lowFrequency = opt->band[0];
            inputs.highFrequency = opt->band[1];
        }
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        prompts.allowUpdateInPlace(opt->updateInPlace);
        RunReport report;
        report.inputs = {{"file", inputs.file},
                         {"item", inputs.item},
                         {"burst", inputs.burst},
                         {"crossing", inputs.downCrossing ? "down" : "up"},
                         {"zero-level", inputs.zeroLevel},
                         {"band", inputs.lowFrequency.empty()
                                      ? std::string()
                                      : inputs.lowFrequency + " " + inputs.highFrequency}};
        const WaveAnalysisResult result = runWaveAnalysis(inputs, prompts);
        report.result = result;
        if (opt->list && !result.failed())
            report.table = result.waveList();
        // CSV has no place for them: the skipped samples are said on stderr.
        if (context.outputFormat() == OutputFormat::Csv && context.batch == nullptr) {
            for (const std::string& w : result.warnings)
                streams.err << w << '\n';
        }
        deliverReport(context, streams, report);
    });
}

}  // namespace nagiro::cli
