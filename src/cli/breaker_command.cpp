#include "commands.h"
#include "controllers/breaker_controller.h"

namespace nagiro::cli {

namespace {

// The item as the tab leaves it: Battjes-Janssen and Nelson take the depth item.
void selectIndex(BreakerInputs& inputs, const CLI::App&, const NoOptions&) {
    BreakerForm form;
    form.inputs() = inputs;
    form.setIndex(inputs.index);
    inputs = form.inputs();
}

}  // namespace

void addBreakerCommand(CLI::App& app, CliContext& context, Streams streams) {
    addControllerCommand(
        app, context, streams,
        ControllerCommand<BreakerInputs>{"breaker",
                                         "breaking limits by one breaker index (tab 砕波限界)",
                                         kBreakerTextInputs,
                                         kBreakerChoices,
                                         {},
                                         {},
                                         nullptr,
                                         selectIndex},
        runBreakingLimits);
}

}  // namespace nagiro::cli
