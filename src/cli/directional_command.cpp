#include "commands.h"
#include "controllers/directional_controller.h"

namespace nagiro::cli {

namespace {

DirectionalResult runWithCurve(const DirectionalInputs& inputs, CommandRun<NoOptions>& run) {
    DirectionalResult result = runDirectional(inputs, run.coefficients(), run.prompts);
    if (run.tableAsked && !result.failed())
        addCurveTable(result.chart, run.report.table);
    return result;
}

}  // namespace

void addDirectionalCommand(CLI::App& app, CliContext& context, Streams streams) {
    addControllerCommand(
        app, context, streams,
        ControllerCommand<DirectionalInputs>{
            "directional",
            "directional distribution of wave energy (tab 波浪エネルギーの方向分布)",
            kDirectionalTextInputs,
            kDirectionalChoices,
            {},
            {"--curve", "also print the density per degree at the 1441 directions"}},
        runWithCurve);
}

}  // namespace nagiro::cli
