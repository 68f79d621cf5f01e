#include "commands.h"
#include "controllers/sediment_controller.h"

namespace nagiro::cli {

void addSedimentCommand(CLI::App& app, CliContext& context, Streams streams) {
    addControllerCommand<SedimentInputs>(
        app, context, streams, "sediment",
        "critical depth of sand movement, or the movement of sand grains under a wave at a "
        "depth (底質粒子の移動)",
        kSedimentTextInputs, kSedimentChoices, kSedimentFlags, runSediment);
}

}  // namespace nagiro::cli
