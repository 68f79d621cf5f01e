#include <memory>
#include <ostream>

#include "commands.h"
#include "common/calc_error.h"
#include "waves/steady_wave_run.h"

namespace nagiro::cli {

void addSteadyCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto inputs = std::make_shared<SteadyWaveInputs>();
    CLI::App* cmd = app.add_subcommand("steady", "steady progressive wave (tab 定常進行波)");
    cmd->add_option("--depth", inputs->depth, "water depth h (m)")->capture_default_str();
    cmd->add_option("--period", inputs->period, "wave period T (s)")->capture_default_str();
    cmd->add_option("--height", inputs->height, "wave height H (m)")->capture_default_str();
    cmd->add_option("--z", inputs->calDepth, "height above the bed for velocities (m)")
        ->capture_default_str();
    cmd->add_option("--points", inputs->outputNumPoint, "graph intervals per period")
        ->capture_default_str();
    cmd->add_option("--theta0", inputs->theta0, "initial phase as a fraction of 2π")
        ->capture_default_str();
    cmd->callback([inputs, &context, streams] {
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        CoefficientEditor editor = context.loadCoefficients();
        CliOutput output;
        SteadyWaveResult result;
        try {
            runSteadyWave(*inputs, editor.coefficients(), prompts, result);
        } catch (const CalcError&) {
            output.grid = result.grid;
            printOutput(streams.out, output, context.outputFormat());
            throw;
        }
        output.grid = result.grid;
        printOutput(streams.out, output, context.outputFormat());
    });
}

}  // namespace nagiro::cli
