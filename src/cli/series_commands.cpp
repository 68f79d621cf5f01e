// The series tools of the shoaling models, record in, record out:
//   nagiro-cli velocity-series --wave-file W --hs-item N --ts-item N --tide-file T
//       --tide-item N [the shoaling options: --model bj|tg, --points, --profile, --velocity ...]
//       --output OUT.sdf|OUT.tsd
//   nagiro-cli height-series FILE --tide-item N --velocity-item N --period-item N
//       --output OUT.tsd
// The output is written through the replacement path, never over an input, and only after the
// run has finished: a failed or cancelled run leaves no file and the old one intact.
#include <memory>
#include <ostream>
#include <string_view>

#include "commands.h"
#include "controllers/height_series_controller.h"
#include "controllers/velocity_series_controller.h"
#include "timeseries/record_writer.h"

namespace nagiro::cli {

namespace {

// The shoaling window's inputs that a series tool reads: each sample brings its own height,
// period and tide.
std::vector<TextInput<ShoalingInputs>> shoalingTextsOfSeries() {
    std::vector<TextInput<ShoalingInputs>> texts;
    for (const auto& t : kShoalingTextInputs) {
        const std::string_view o = t.option;
        if (o != "height" && o != "period" && o != "tide")
            texts.push_back(t);
    }
    return texts;
}

std::vector<ChoiceInput<ShoalingInputs>> shoalingChoicesOfSeries() {
    std::vector<ChoiceInput<ShoalingInputs>> choices;
    for (const auto& c : kShoalingChoices) {
        const std::string_view o = c.option;
        if (o != "height-definition" && o != "period-definition")
            choices.push_back(c);
    }
    return choices;
}

CLI::Option* addOutputOption(CLI::App* cmd, std::string& output, const char* help) {
    return cmd->add_option("--output,-o", output, help)
        ->check(CLI::Validator(
            [](std::string& path) {
                return RecordKindOf(path) ? std::string() : "needs the extension .sdf or .tsd";
            },
            "FILE.sdf|FILE.tsd"));
}

// Writes the tool's record to path (its kind by the extension), never over an input.
void writeOutput(const std::string& path, const TimeSeriesRecord& record, TFileKind kind,
                 Prompts& prompts, std::initializer_list<const RecordSource*> inputs) {
    const std::vector<std::string> reading = inputPaths(inputs);
    if (!writeRecord(path, record, kind, prompts, reading))
        throw CalcError(path + ": 上書きしなかったため、出力しませんでした。");
}

void addVelocitySeriesCommand(CLI::App& app, CliContext& context, Streams streams) {
    struct Given {
        VelocitySeriesInputs inputs;
        std::vector<TextInput<ShoalingInputs>> shoalingTexts = shoalingTextsOfSeries();
        std::vector<ChoiceInput<ShoalingInputs>> shoalingChoices = shoalingChoicesOfSeries();
        std::string output;
    };
    auto given = std::make_shared<Given>();
    given->inputs.shoaling.model = TransformationKind::battjesJanssen;
    CLI::App* cmd = app.add_subcommand(
        "velocity-series",
        "wave height and near-bed velocity series at the estimation points from offshore waves "
        "and tide, by an energy-flux model (沖波と潮位から波動流速／波高時系列を推定)");
    addInputOptions<VelocitySeriesInputs>(cmd, given->inputs, kVelocitySeriesTextInputs,
                                          kVelocitySeriesChoices, kVelocitySeriesFlags);
    addInputOptions<ShoalingInputs>(cmd, given->inputs.shoaling, given->shoalingTexts,
                                    given->shoalingChoices, kShoalingFlags);
    addOutputOption(cmd, given->output, "the output series (.sdf or .tsd)")->required();
    cmd->callback([given, &context, streams] {
        const VelocitySeriesInputs& in = given->inputs;
        if (in.waveFile.empty())
            throw CLI::RequiredError("--wave-file");
        if (in.tideFile.empty())
            throw CLI::RequiredError("--tide-file");
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        RunReport report;
        const CoefficientEditor editor = context.loadCoefficients();
        report.coefficients = editor.coefficients();
        reportInputs<VelocitySeriesInputs>(report, in, kVelocitySeriesTextInputs,
                                           kVelocitySeriesChoices, kVelocitySeriesFlags);
        reportInputs<ShoalingInputs>(report, in.shoaling, given->shoalingTexts,
                                     given->shoalingChoices, kShoalingFlags);
        VelocitySeriesInputs inputs = in;
        inputs.dialog.surfBeatSections = surfBeatSectionsOf(editor);
        inputs.dialog.frictionFactorModel = editor.frictionFactorModel();
        RecordFile waves(inputs.waveFile, prompts), tide(inputs.tideFile, prompts);
        const VelocitySeriesResult result =
            runVelocitySeries(inputs, {waves, tide}, report.coefficients, prompts);
        if (!result.failed() && !result.outputs.empty())
            writeOutput(given->output, result.outputs.front(), *RecordKindOf(given->output),
                        prompts, {&waves, &tide});
        report.result = result;
        deliverReport(context, streams, report);
    });
}

void addHeightSeriesCommand(CLI::App& app, CliContext& context, Streams streams) {
    struct Given {
        HeightSeriesInputs inputs;
        std::string output;
    };
    auto given = std::make_shared<Given>();
    CLI::App* cmd = app.add_subcommand(
        "height-series",
        "significant wave height series from a near-bed velocity amplitude and peak period "
        "series by linear theory (底面流速の振幅と周期から波高の時系列を求める)");
    addInputOptions<HeightSeriesInputs>(cmd, given->inputs, kHeightSeriesTextInputs);
    cmd->add_option("FILE", given->inputs.file, "time-series file (.sdf or .tsd), as --file")
        ->type_name("FILE");
    addOutputOption(cmd, given->output, "the output series (a TSD file: .tsd)")->required();
    cmd->callback([given, &context, streams] {
        const HeightSeriesInputs& in = given->inputs;
        if (in.file.empty())
            throw CLI::RequiredError("FILE");
        if (RecordKindOf(given->output) != TFileKind::flkdTSD)
            throw CLI::ValidationError("--output", "the output is a TSD file (.tsd)");
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        RunReport report;
        report.coefficients = context.loadCoefficients().coefficients();
        reportInputs<HeightSeriesInputs>(report, in, kHeightSeriesTextInputs);
        RecordFile input(in.file, prompts);
        const HeightSeriesResult result =
            runHeightSeries(in, {input}, report.coefficients, prompts);
        if (!result.failed() && !result.outputs.empty())
            writeOutput(given->output, result.outputs.front(), TFileKind::flkdTSD, prompts,
                        {&input});
        report.result = result;
        deliverReport(context, streams, report);
    });
}

}  // namespace

void addSeriesCommands(CLI::App& app, CliContext& context, Streams streams) {
    addVelocitySeriesCommand(app, context, streams);
    addHeightSeriesCommand(app, context, streams);
}

}  // namespace nagiro::cli
