#include <memory>
#include <ostream>

#include "commands.h"
#include "common/calc_error.h"
#include "controllers/wind_wave_controller.h"

namespace nagiro::cli {

namespace {

struct WindOptions {
    WindWaveInputs inputs;
    std::string batch;
};

}  // namespace

void addWindCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto opt = std::make_shared<WindOptions>();
    CLI::App* cmd = app.add_subcommand("wind", "wind waves from wind speed and fetch (tab 風波)");
    addInputOptions<WindWaveInputs>(cmd, opt->inputs, kWindWaveTextInputs, kWindWaveChoices,
                                    kWindWaveFlags);
    addBatchOption(cmd, opt->batch);
    cmd->callback([opt, cmd, &context, streams] {
        if (runBatchIfGiven("wind", opt->batch, context, streams))
            return;
        WindWaveInputs inputs = opt->inputs;
        // Giving the height checks "風速観測高さを与える"; giving the duration selects "有限".
        if (cmd->count("--level") > 0)
            inputs.windLevelGiven = true;
        if (!inputs.windLevelGiven)
            inputs.windObsLevel = WindWaveInputs{}.windObsLevel;
        if (cmd->count("--duration") > 0)
            inputs.isDuration = TDuration::drtFinite;

        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        RunReport report;
        report.coefficients = context.loadCoefficients().coefficients();
        reportInputs<WindWaveInputs>(report, inputs, kWindWaveTextInputs, kWindWaveChoices,
                                     kWindWaveFlags);
        report.result = runWindWave(inputs, report.coefficients, prompts);
        deliverReport(context, streams, report);
    });
}

}  // namespace nagiro::cli
