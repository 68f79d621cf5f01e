// nagiro-cli waves FILE --item N [--burst K] [--down-crossing] [--band F1 F2] [--output OUT]:
// zero-crossing analysis of one item of a time-series file, printing the representative waves
// and, with --list, the waves one by one (as CSV with --format csv); --output writes the record
// as analysed. The options of the inputs come from the controller's descriptors, so --batch
// takes a CSV whose header names them (file, item, burst, crossing, zero-level, low-frequency,
// high-frequency).
#include <ostream>

#include "commands.h"
#include "controllers/wave_analysis_controller.h"
#include "timeseries/record_writer.h"

namespace nagiro::cli {

namespace {

// The options beside the inputs' descriptors.
struct WavesOptions {
    std::vector<std::string> band;
    bool list = false;
    bool updateInPlace = false;
    std::string output;
};

// Writes the analysed record to path, the kind named by its extension; never over the input.
void writeOutput(const std::string& path, const WaveAnalysisResult& result,
                 const RecordSource& input, Prompts& prompts) {
    const std::vector<std::string> inputs = inputPaths({&input});
    if (!writeRecord(path, result.outputs.front(), *RecordKindOf(path), prompts, inputs))
        throw CalcError(path + ": not written (its replacement was declined)");
}

void addWavesOptions(CLI::App& cmd, WaveAnalysisInputs& in, WavesOptions& opt) {
    // FILE and --item are required of a single run; a batch gives them in its rows.
    cmd.add_option("FILE", in.file, "time-series file (.sdf or .tsd), as --file")
        ->type_name("FILE");
    cmd.add_flag("--down-crossing", in.downCrossing, "the same as --crossing down");
    cmd.add_option("--band", opt.band,
                   "band-pass filter first, keeping the frequencies F1 to F2 (Hz) and the mean")
        ->expected(2)
        ->type_name("F1 F2");
    cmd.add_flag("--list", opt.list,
                 "also print every wave in record order (only the list with --format csv)");
    cmd.add_flag("--update-in-place", opt.updateInPlace,
                 "rewrite an old-version SDF file as version 4 (the file changes); without it "
                 "such a file is not read");
    cmd.add_option("--output", opt.output,
                   "write the record as analysed (filtered with --band) to this .sdf or .tsd "
                   "file; never over FILE")
        ->check(CLI::Validator(
            [](std::string& path) {
                return RecordKindOf(path) ? std::string() : "needs the extension .sdf or .tsd";
            },
            "FILE.sdf|FILE.tsd"));
}

void requireFileAndItem(WaveAnalysisInputs& inputs, const CLI::App& cmd, const WavesOptions& opt) {
    if (inputs.file.empty())
        throw CLI::RequiredError("FILE");
    if (cmd.get_option("--item")->count() == 0)
        throw CLI::RequiredError("--item");
    if (opt.band.size() == 2) {
        inputs.lowFrequency = opt.band[0];
        inputs.highFrequency = opt.band[1];
    }
}

// The record read, analysed and written when asked; the waves listed when asked.
WaveAnalysisResult analyse(const WaveAnalysisInputs& inputs, CommandRun<WavesOptions>& run) {
    const WavesOptions& opt = run.options;
    run.prompts.allowUpdateInPlace(opt.updateInPlace);
    RecordFile elevation(inputs.file, run.prompts);
    WaveAnalysisResult result =
        runWaveAnalysis(inputs, {elevation}, run.coefficients(), run.prompts);
    if (!opt.output.empty() && !result.failed() && !result.outputs.empty())
        writeOutput(opt.output, result, elevation, run.prompts);
    if (opt.list && !result.failed())
        run.report.table = result.waveList();
    return result;
}

}  // namespace

void addWavesCommand(CLI::App& app, CliContext& context, Streams streams) {
    const char* description =
        "zero-crossing analysis of a time-series item (個々波解析): Hmax, H1/10, H1/3, Hmean, "
        "their periods, Hrms and the number of waves";
    addControllerCommand(
        app, context, streams,
        ControllerCommand<WaveAnalysisInputs, WavesOptions>{"waves",
                                                            description,
                                                            kWaveAnalysisTextInputs,
                                                            kWaveAnalysisChoices,
                                                            {},
                                                            {},
                                                            addWavesOptions,
                                                            requireFileAndItem},
        analyse);
}

}  // namespace nagiro::cli
