#include <memory>
#include <ostream>

#include "commands.h"
#include "controllers/bottom_velocity_controller.h"
#include "controllers/max_velocity_waveform_controller.h"

namespace nagiro::cli {

namespace {

struct VelocityOptions {
    BottomVelocityInputs inputs;
    bool series = false;
    std::string batch;
};

struct MaxVelocityOptions {
    MaxVelocityWaveformFields fields;
    std::string batch;
};

// The inputs of the breaking-point estimate: the height is not one of them.
const TextInput<BottomVelocityInputs> kBreakingVelocityInputs[] = {
    kBottomVelocityTextInputs[0], kBottomVelocityTextInputs[1], kBottomVelocityTextInputs[3]};

std::string seriesCell(double x) {
    return fullPrecision(x);
}

}  // namespace

void addVelocityCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto opt = std::make_shared<VelocityOptions>();
    CLI::App* cmd = app.add_subcommand(
        "velocity", "near-bed orbital velocity of one wave by the chosen model (tab 底面軌道流速)");
    addInputOptions<BottomVelocityInputs>(cmd, opt->inputs, kBottomVelocityTextInputs,
                                          kBottomVelocityChoices);
    cmd->add_flag("--series", opt->series,
                  "waveform model: print the velocity series t, u (and a with Abreu's form) "
                  "over one period");
    addBatchOption(cmd, opt->batch);
    cmd->callback([opt, &context, streams] {
        if (runBatchIfGiven("velocity", opt->batch, context, streams))
            return;
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        RunReport report;
        report.coefficients = context.loadCoefficients().coefficients();
        reportInputs<BottomVelocityInputs>(report, opt->inputs, kBottomVelocityTextInputs,
                                           kBottomVelocityChoices);
        const BottomVelocityResult r = runBottomVelocity(opt->inputs, report.coefficients, prompts);
        if (opt->series && !r.u.empty()) {
            const bool withA = !r.a.empty();
            report.table.addRow(withA ? std::vector<std::string>{"t (s)", "u (m/s)", "a (m/s2)"}
                                      : std::vector<std::string>{"t (s)", "u (m/s)"});
            for (size_t i = 0; i < r.u.size(); ++i) {
                std::vector<std::string> row = {seriesCell(r.t[i]), seriesCell(r.u[i])};
                if (withA)
                    row.push_back(seriesCell(r.a[i]));
                report.table.addRow(row);
            }
        }
        report.result = r;
        deliverReport(context, streams, report);
    });
}

void addBreakingVelocityCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto opt = std::make_shared<VelocityOptions>();
    CLI::App* cmd = app.add_subcommand(
        "breaking-velocity",
        "near-bed velocity at the breaking point from Goda's breaker height (砕波波高からの推定)");
    // The height is not an input of this estimate.
    const TextInput<BottomVelocityInputs> texts[] = {
        kBottomVelocityTextInputs[0], kBottomVelocityTextInputs[1], kBottomVelocityTextInputs[3]};
    addInputOptions<BottomVelocityInputs>(cmd, opt->inputs, texts);
    addBatchOption(cmd, opt->batch);
    cmd->callback([opt, &context, streams] {
        if (runBatchIfGiven("breaking-velocity", opt->batch, context, streams))
            return;
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        RunReport report;
        report.coefficients = context.loadCoefficients().coefficients();
        reportInputs<BottomVelocityInputs>(report, opt->inputs, kBreakingVelocityInputs);
        report.result = runBreakingPointVelocity(opt->inputs, report.coefficients, prompts);
        deliverReport(context, streams, report);
    });
}

void addMaxVelocityCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto opt = std::make_shared<MaxVelocityOptions>();
    CLI::App* cmd = app.add_subcommand(
        "max-velocity",
        "velocity waveform parameters of the highest wave (tool 最大波動流速波形の計算)");
    addInputOptions<MaxVelocityWaveformFields>(cmd, opt->fields, kMaxVelocityWaveformInputs);
    addBatchOption(cmd, opt->batch);
    cmd->callback([opt, &context, streams] {
        if (runBatchIfGiven("max-velocity", opt->batch, context, streams))
            return;
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        RunReport report;
        report.coefficients = context.loadCoefficients().coefficients();
        reportInputs<MaxVelocityWaveformFields>(report, opt->fields, kMaxVelocityWaveformInputs);
        report.result = runMaxVelocityWaveform(opt->fields, report.coefficients, prompts);
        deliverReport(context, streams, report);
    });
}

}  // namespace nagiro::cli
