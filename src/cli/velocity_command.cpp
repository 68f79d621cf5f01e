/*
 * Registers three velocity subcommands. velocity adds a --series table built by its own hook.
 * breaking-velocity takes three of the bottom-velocity text inputs and leaves out the third one.
 * max-velocity uses the waveform descriptors. The last two pass their controller functions
 * straight to the helper.
 */
#include "commands.h"
#include "controllers/bottom_velocity_controller.h"
#include "controllers/max_velocity_waveform_controller.h"

namespace nagiro::cli {

namespace {

// The velocity series t, u (and a) at full precision, when asked for and computed.
BottomVelocityResult runWithSeries(const BottomVelocityInputs& inputs, CommandRun<NoOptions>& run) {
    BottomVelocityResult r = runBottomVelocity(inputs, run.coefficients(), run.prompts);
    // Without --series, or when the model produced no series, the report table stays empty.
    if (!run.tableAsked || r.u.empty())
        return r;
    ResultGrid& table = run.report.table;
    // The acceleration column is added only when a is non-empty, and a is then read with the same
    // index as t and u.
    const bool withA = !r.a.empty();
    // The header goes in as an ordinary row rather than through reset, so it is the table's first
    // row.
    table.addRow(withA ? std::vector<std::string>{"t (s)", "u (m/s)", "a (m/s2)"}
                       : std::vector<std::string>{"t (s)", "u (m/s)"});
    for (size_t i = 0; i < r.u.size(); ++i) {
        std::vector<std::string> row = {fullPrecision(r.t[i]), fullPrecision(r.u[i])};
        if (withA)
            row.push_back(fullPrecision(r.a[i]));
        table.addRow(row);
    }
    return r;
}

// The inputs of the breaking-point estimate: the height is not one of them.
const TextInput<BottomVelocityInputs> kBreakingVelocityInputs[] = {
    kBottomVelocityTextInputs[0], kBottomVelocityTextInputs[1], kBottomVelocityTextInputs[3]};

}  // namespace

void addVelocityCommand(CLI::App& app, CliContext& context, Streams streams) {
    addControllerCommand(
        app, context, streams,
        ControllerCommand<BottomVelocityInputs>{
            "velocity",
            "near-bed orbital velocity of one wave by the chosen model (tab 底面軌道流速)",
            kBottomVelocityTextInputs,
            kBottomVelocityChoices,
            {},
            {"--series",
             "waveform model: print the velocity series t, u (and a with Abreu's form) "
             "over one period"}},
        runWithSeries);
}

void addBreakingVelocityCommand(CLI::App& app, CliContext& context, Streams streams) {
    const char* description =
        "near-bed velocity at the breaking point from Goda's breaker height (砕波波高からの推定)";
    // Only text inputs are given, so this command has no choices, flags or table option.
    addControllerCommand(app, context, streams,
                         ControllerCommand<BottomVelocityInputs>{"breaking-velocity", description,
                                                                 kBreakingVelocityInputs},
                         runBreakingPointVelocity);
}

void addMaxVelocityCommand(CLI::App& app, CliContext& context, Streams streams) {
    const char* description =
        "velocity waveform parameters of the highest wave (tool 最大波動流速波形の計算)";
    addControllerCommand(app, context, streams,
                         ControllerCommand<MaxVelocityWaveformFields>{"max-velocity", description,
                                                                      kMaxVelocityWaveformInputs},
                         runMaxVelocityWaveform);
}

}  // namespace nagiro::cli
