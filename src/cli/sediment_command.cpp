/*
 * Registers the sediment subcommand from the sediment text, choice and flag descriptors; the
 * parsed inputs are run through runSediment.
 */
#include "commands.h"
#include "controllers/sediment_controller.h"

namespace nagiro::cli {

void addSedimentCommand(CLI::App& app, CliContext& context, Streams streams) {
    const char* description =
        "critical depth of sand movement, or the movement of sand grains under a wave at a depth "
        "(底質粒子の移動)";
    addControllerCommand(
        app, context, streams,
        ControllerCommand<SedimentInputs>{"sediment", description, kSedimentTextInputs,
                                          kSedimentChoices, kSedimentFlags},
        runSediment);
}

}  // namespace nagiro::cli
