#include <memory>
#include <ostream>

#include "commands.h"
#include "common/calc_error.h"
#include "random/wind_wave_tab.h"

namespace nagiro::cli {

namespace {

struct WindOptions {
    WindWaveInputs inputs;
    int method = 0;
    bool deepWater = false;
    bool finite = false;
    std::string level;     // empty: "風速観測高さを与える" unchecked (10 m)
    std::string duration;  // empty: the field's default, used only in the finite mode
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
    cmd->add_option("--depth", opt->inputs.depth, "water depth h (m)")->capture_default_str();
    cmd->add_flag("--deep-water", opt->deepWater, "deep water (深海域): the depth is not used");
    cmd->add_option("--speed", opt->inputs.windSpeed,
                    "wind speed U (m/s) at the measurement height")
        ->capture_default_str();
    cmd->add_option("--fetch", opt->inputs.fetch, "fetch F (km)")->capture_default_str();
    cmd->add_option("--level", opt->level,
                    "height of the wind measurement zw (m); without it the wind is taken at 10 m");
    cmd->add_flag("--finite", opt->finite,
                  "finite wind duration (有限); the default is an unlimited duration (無限)");
    cmd->add_option("--duration", opt->duration,
                    "wind duration t (h); giving it selects the finite mode (default 10)");
    cmd->add_option("--temp-diff", opt->inputs.tempDiff,
                    "air minus sea temperature (°C), method 2 only")
        ->capture_default_str();
    cmd->callback([opt, &context, streams] {
        WindWaveTab tab;
        tab.onShow();
        tab.inputs() = opt->inputs;
        tab.setMethod(static_cast<WindWaveMethod>(opt->method));
        tab.setDeepWater(opt->deepWater);
        tab.setWindLevelGiven(!opt->level.empty());
        if (!opt->level.empty())
            tab.inputs().windObsLevel = opt->level;
        if (!opt->duration.empty())
            tab.inputs().duration = opt->duration;
        if (opt->finite || !opt->duration.empty())
            tab.setDurationMode(TDuration::drtFinite);

        CoefficientEditor editor = context.loadCoefficients();
        WindWaveTextResult result;
        CliOutput output;
        try {
            tab.calculate(editor.coefficients(), result);
        } catch (const CalcError&) {
            output.lines = result.lines;
            if (!output.lines.empty())
                printOutput(streams.out, output, context.outputFormat());
            throw;
        }
        output.lines = result.lines;
        printOutput(streams.out, output, context.outputFormat());
    });
}

}  // namespace nagiro::cli
