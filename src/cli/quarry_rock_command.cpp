/*
 * Registers the quarry-rock subcommand, whose options come from the quarry-rock text, choice and
 * flag descriptors and whose parsed inputs go to runQuarryRock.
 */
#include "commands.h"
#include "controllers/quarry_rock_controller.h"

namespace nagiro::cli {

void addQuarryRockCommand(CLI::App& app, CliContext& context, Streams streams) {
    addControllerCommand(
        app, context, streams,
        ControllerCommand<QuarryRockInputs>{
            "quarry-rock",
            "stable mass of quarry rock for a permitted damage rate, or the damage rate of a mass "
            "(割石の安定質量と被害率)",
            kQuarryRockTextInputs, kQuarryRockChoices, kQuarryRockFlags},
        runQuarryRock);
}

}  // namespace nagiro::cli
