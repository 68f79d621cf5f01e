#include <memory>
#include <ostream>

#include "commands.h"
#include "common/calc_error.h"
#include "controllers/wind_wave_controller.h"

namespace nagiro::cli {

namespace {

struct WindOptions {
    WindWaveInputs inputs;
    int method = 0;
    bool finite = false;
    std::string batch;
};

}  // namespace

void addWindCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto opt = std::make_shared<WindOptions>();
    CLI::App* cmd = app.add_subcommand("wind", "wind waves from wind speed and fetch (tab 風波)");
    cmd->add_option("--method", opt->method,
                    "0 SMB (Shore Protection Manual 1973), 1 Wilson IV (Ijima), "
                    "2 Shore Protection Manual (1984)")
        ->check(CLI::Range(0, 2))
        ->capture_default_str();
    addTextOptions<WindWaveInputs>(cmd, opt->inputs, kWindWaveTextInputs);
    cmd->add_flag("--deep-water", opt->inputs.deepWater,
                  "deep water (深海域): the depth is not used");
    cmd->add_flag("--finite", opt->finite,
                  "finite wind duration (有限); the default is an unlimited duration (無限)");
    addBatchOption(cmd, opt->batch);
    cmd->callback([opt, cmd, &context, streams] {
        if (runBatchIfGiven("wind", opt->batch, context, streams))
            return;
        WindWaveInputs inputs = opt->inputs;
        inputs.method = static_cast<WindWaveMethod>(opt->method);
        // Giving the height checks "風速観測高さを与える"; giving the duration selects "有限".
        inputs.windLevelGiven = cmd->count("--level") > 0;
        if (!inputs.windLevelGiven)
            inputs.windObsLevel = WindWaveInputs{}.windObsLevel;
        if (opt->finite || cmd->count("--duration") > 0)
            inputs.isDuration = TDuration::drtFinite;

        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        RunReport report;
        report.coefficients = context.loadCoefficients().coefficients();
        report.inputs.emplace_back("method", std::to_string(opt->method));
        reportTextInputs<WindWaveInputs>(report, inputs, kWindWaveTextInputs);
        report.inputs.emplace_back("deep-water", inputs.deepWater ? "true" : "false");
        report.inputs.emplace_back("finite",
                                   inputs.isDuration == TDuration::drtFinite ? "true" : "false");
        report.result = runWindWave(inputs, report.coefficients, prompts);
        deliverReport(context, streams, report);
    });
}

}  // namespace nagiro::cli
