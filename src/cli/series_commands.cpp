// The series tools of the shoaling models, record in, record out:
//   nagiro-cli velocity-series --wave-file W --hs-item N --ts-item N --tide-file T
//       --tide-item N [the shoaling options: --model bj|tg, --points, --profile, --velocity ...]
//       --output OUT.sdf|OUT.tsd
//   nagiro-cli height-series FILE --tide-item N --velocity-item N --period-item N
//       --output OUT.tsd
// The output is written through the replacement path, never over an input, and only after the
// run has finished: a failed or cancelled run leaves no file and the old one intact.
#include <string_view>

#include "commands.h"
#include "controllers/height_series_controller.h"
#include "controllers/velocity_series_controller.h"
#include "timeseries/record_writer.h"

namespace nagiro::cli {

namespace {

// Holds the --output path that both series commands add beside their input descriptors; the run
// hooks read it through run.options.
struct OutputOption {
    std::string output;
};

void addOutputOption(CLI::App& cmd, std::string& output, const char* help) {
    cmd.add_option("--output,-o", output, help)
        ->check(CLI::Validator(
            [](std::string& path) {
                // An empty string tells CLI11 that the value passed; the kind is recognised from
                // the extension, so any other extension is rejected while parsing.
                return RecordKindOf(path) ? std::string() : "needs the extension .sdf or .tsd";
            },
            "FILE.sdf|FILE.tsd"));
}

// Writes the tool's record to path (its kind by the extension), never over an input.
void writeOutput(const std::string& path, const TimeSeriesRecord& record, TFileKind kind,
                 Prompts& prompts, std::initializer_list<const RecordSource*> inputs) {
    // The paths of the records being read are handed to writeRecord so that the target can be kept
    // off them.
    const std::vector<std::string> reading = inputPaths(inputs);
    // A false return means the file was not written, and it becomes an error naming the path.
    if (!writeRecord(path, record, kind, prompts, reading))
        throw CalcError(path + ": 上書きしなかったため、出力しませんでした。");
}

// The shoaling window's inputs that a series tool reads: each sample brings its own height,
// period and tide.
const std::vector<TextInput<ShoalingInputs>>& shoalingTexts() {
    // Filtered once, on the first call, from the shoaling descriptors; the static keeps the vector
    // alive for the references handed to option parsing.
    static const std::vector<TextInput<ShoalingInputs>> texts = [] {
        std::vector<TextInput<ShoalingInputs>> t;
        for (const auto& d : kShoalingTextInputs) {
            const std::string_view o = d.option;
            if (o != "height" && o != "period" && o != "tide")
                t.push_back(d);
        }
        return t;
    }();
    return texts;
}

const std::vector<ChoiceInput<ShoalingInputs>>& shoalingChoices() {
    // The same filtering for choices: the height and period definitions are dropped and the other
    // shoaling choices are kept.
    static const std::vector<ChoiceInput<ShoalingInputs>> choices = [] {
        std::vector<ChoiceInput<ShoalingInputs>> c;
        for (const auto& d : kShoalingChoices) {
            const std::string_view o = d.option;
            if (o != "height-definition" && o != "period-definition")
                c.push_back(d);
        }
        return c;
    }();
    return choices;
}

void addVelocitySeriesOptions(CLI::App& cmd, VelocitySeriesInputs& in, OutputOption& opt) {
    // The model is set to Battjes-Janssen before the options are added, so it stands unless
    // --model is given.
    in.shoaling.model = TransformationKind::battjesJanssen;
    addInputOptions<ShoalingInputs>(&cmd, in.shoaling, shoalingTexts(), shoalingChoices(),
                                    kShoalingFlags);
    addOutputOption(cmd, opt.output, "the output series (.sdf or .tsd); required");
}

void requireVelocitySeriesFiles(VelocitySeriesInputs& in, const CLI::App&,
                                const OutputOption& opt) {
    // Each missing path raises CLI11's RequiredError under its option's name, checked in the order
    // wave file, tide file, output.
    if (in.waveFile.empty())
        throw CLI::RequiredError("--wave-file");
    if (in.tideFile.empty())
        throw CLI::RequiredError("--tide-file");
    if (opt.output.empty())
        throw CLI::RequiredError("--output");
}

VelocitySeriesResult velocitySeries(const VelocitySeriesInputs& given,
                                    CommandRun<OutputOption>& run) {
    // Only the filtered shoaling descriptors are echoed into the report, so height, period and
    // tide do not appear among the inputs.
    reportInputs<ShoalingInputs>(run.report, given.shoaling, shoalingTexts(), shoalingChoices(),
                                 kShoalingFlags);
    VelocitySeriesInputs in = given;
    // The run works on a copy so that the surf-beat section count and friction-factor model from
    // the coefficient editor can be filled in.
    in.dialog.surfBeatSections = surfBeatSectionsOf(run.editor);
    in.dialog.frictionFactorModel = run.editor.frictionFactorModel();
    // Both records are opened with the run's prompts and passed in the order wave, then tide.
    RecordFile waves(in.waveFile, run.prompts), tide(in.tideFile, run.prompts);
    VelocitySeriesResult result =
        runVelocitySeries(in, {waves, tide}, run.coefficients(), run.prompts);
    // Only the first output record is written, and only after a successful run that produced one;
    // RecordKindOf has a value here because the --output validator accepted the path.
    if (!result.failed() && !result.outputs.empty())
        writeOutput(run.options.output, result.outputs.front(), *RecordKindOf(run.options.output),
                    run.prompts, {&waves, &tide});
    return result;
}

void addHeightSeriesOptions(CLI::App& cmd, HeightSeriesInputs& in, OutputOption& opt) {
    cmd.add_option("FILE", in.file, "time-series file (.sdf or .tsd), as --file")
        ->type_name("FILE");
    addOutputOption(cmd, opt.output, "the output series, a TSD file (.tsd); required");
}

void requireHeightSeriesFiles(HeightSeriesInputs& in, const CLI::App&, const OutputOption& opt) {
    if (in.file.empty())
        throw CLI::RequiredError("FILE");
    if (opt.output.empty())
        throw CLI::RequiredError("--output");
    // The height series accepts only a TSD target: an .sdf path passes the --output validator but
    // is rejected here.
    if (RecordKindOf(opt.output) != TFileKind::flkdTSD)
        throw CLI::ValidationError("--output", "the output is a TSD file (.tsd)");
}

HeightSeriesResult heightSeries(const HeightSeriesInputs& in, CommandRun<OutputOption>& run) {
    RecordFile input(in.file, run.prompts);
    HeightSeriesResult result = runHeightSeries(in, {input}, run.coefficients(), run.prompts);
    // The kind is TSD without looking at the path again, since the requirement check has already
    // enforced the .tsd extension.
    if (!result.failed() && !result.outputs.empty())
        writeOutput(run.options.output, result.outputs.front(), TFileKind::flkdTSD, run.prompts,
                    {&input});
    return result;
}

}  // namespace

void addSeriesCommands(CLI::App& app, CliContext& context, Streams streams) {
    // Both commands carry OutputOption as their extra options, with an add hook for the output
    // option and a require hook for the files.
    addControllerCommand(
        app, context, streams,
        ControllerCommand<VelocitySeriesInputs, OutputOption>{
            "velocity-series",
            "wave height and near-bed velocity series at the estimation points from offshore "
            "waves and tide, by an energy-flux model (沖波と潮位から波動流速／波高時系列を推定)",
            kVelocitySeriesTextInputs,
            kVelocitySeriesChoices,
            kVelocitySeriesFlags,
            {},
            addVelocitySeriesOptions,
            requireVelocitySeriesFiles},
        velocitySeries);
    // The height-series command gives only its text inputs; its FILE and --output come from the
    // add hook.
    addControllerCommand(
        app, context, streams,
        ControllerCommand<HeightSeriesInputs, OutputOption>{
            "height-series",
            "significant wave height series from a near-bed velocity amplitude and peak period "
            "series by linear theory (底面流速の振幅と周期から波高の時系列を求める)",
            kHeightSeriesTextInputs,
            {},
            {},
            {},
            addHeightSeriesOptions,
            requireHeightSeriesFiles},
        heightSeries);
}

}  // namespace nagiro::cli
