/*
 * Registers the shoaling subcommand with a --march table option. Its run hook reads the surf-beat
 * section count and friction-factor model from the coefficient editor, runs runShoaling, and with
 * --march puts the march into the report table.
 */
#include "commands.h"
#include "controllers/shoaling_controller.h"

namespace nagiro::cli {

namespace {

// The run with the coefficient dialog's settings it reads, and the march as the table.
ShoalingResult runWithMarch(const ShoalingInputs& inputs, CommandRun<NoOptions>& run) {
    ShoalingDialogSettings dialog;
    dialog.surfBeatSections = surfBeatSectionsOf(run.editor);
    dialog.frictionFactorModel = run.editor.frictionFactorModel();
    // tableAsked is passed to runShoaling as well; the march then becomes the report table, which
    // CSV prints instead of the values.
    ShoalingResult result =
        runShoaling(inputs, run.coefficients(), dialog, run.prompts, run.tableAsked);
    if (run.tableAsked)
        run.report.table = result.march;
    return result;
}

}  // namespace

void addShoalingCommand(CLI::App& app, CliContext& context, Streams streams) {
    addControllerCommand(
        app, context, streams,
        ControllerCommand<ShoalingInputs>{
            "shoaling",
            "random-wave transformation over a beach profile by Goda's, Battjes-Janssen's or "
            "Thornton-Guza's model (波の浅水変形)",
            kShoalingTextInputs,
            kShoalingChoices,
            kShoalingFlags,
            {"--march",
             "add every step of the march inside the range as a table (the CSV output "
             "with --format csv)"}},
        runWithMarch);
}

}  // namespace nagiro::cli
