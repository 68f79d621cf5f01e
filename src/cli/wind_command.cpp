#include "commands.h"
#include "controllers/wind_wave_controller.h"

namespace nagiro::cli {

namespace {

// Giving the height checks "風速観測高さを与える"; giving the duration selects "有限".
void selectByGivenOptions(WindWaveInputs& inputs, const CLI::App& cmd, const NoOptions&) {
    if (cmd.count("--level") > 0)
        inputs.windLevelGiven = true;
    if (!inputs.windLevelGiven)
        inputs.windObsLevel = WindWaveInputs{}.windObsLevel;
    if (cmd.count("--duration") > 0)
        inputs.isDuration = TDuration::drtFinite;
}

}  // namespace

void addWindCommand(CLI::App& app, CliContext& context, Streams streams) {
    addControllerCommand(
        app, context, streams,
        ControllerCommand<WindWaveInputs>{"wind",
                                          "wind waves from wind speed and fetch (tab 風波)",
                                          kWindWaveTextInputs,
                                          kWindWaveChoices,
                                          kWindWaveFlags,
                                          {},
                                          nullptr,
                                          selectByGivenOptions},
        runWindWave);
}

}  // namespace nagiro::cli
