#include <ostream>

#include "commands.h"
#include "common/calc_error.h"

namespace nagiro::cli {

void buildApp(CLI::App& app, CliContext& context, Streams streams) {
    app.description(
        "Nagiro 4 on the command line: runs the calculator's calculations without a window and "
        "prints the same texts.\n"
        "Questions (Yes/No warnings) are answered with --answer; messages go to stderr.");
    app.require_subcommand(1);
    // Options a subcommand does not know go up to the program, so the global options may
    // stand before or after the subcommand (subcommands inherit this setting).
    app.fallthrough();
    app.set_version_flag("--version", std::string("nagiro-cli ") + NAGIRO_VERSION);
    app.add_option("--settings", context.settingsPath,
                   "take the coefficient set from this settings file (default: design defaults)")
        ->check(CLI::ExistingFile);
    app.add_option("--format", context.format, "output format")
        ->check(CLI::IsMember({"text", "json", "csv"}))
        ->capture_default_str();
    app.add_option("--answer", context.answer,
                   "reply to every Yes/No warning; where Yes stops a calculation (the cnoidal "
                   "range checks), --answer yes makes the warning stop the run")
        ->check(CLI::IsMember({"yes", "no"}))
        ->capture_default_str();
    addSteadyCommand(app, context, streams);
    addHeaderCommand(app, context, streams);
    addConvertCommand(app, context, streams);
    addWindCommand(app, context, streams);
    addDirectionalCommand(app, context, streams);
    addShoalingCommand(app, context, streams);
    addDistributionCommand(app, context, streams);
    addBreakerCommand(app, context, streams);
    addVelocityCommand(app, context, streams);
    addBreakingVelocityCommand(app, context, streams);
    addMaxVelocityCommand(app, context, streams);
    addWavesCommand(app, context, streams);
    addSedimentCommand(app, context, streams);
    addQuarryRockCommand(app, context, streams);
    addCompareCommand(app, context, streams);
    addSeriesCommands(app, context, streams);
}

namespace {

// The first word of the command line that is neither an option, nor the value of a global
// option, nor a subcommand: a mistyped subcommand ("" when there is none).
std::string unknownSubcommand(CLI::App& app, int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.rfind("-", 0) == 0) {
            if ((word == "--settings" || word == "--format" || word == "--answer") && i + 1 < argc)
                ++i;
            continue;
        }
        for (const CLI::App* sub : app.get_subcommands({})) {
            if (sub->get_name() == word)
                return "";
        }
        return word;
    }
    return "";
}

}  // namespace

int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"nagiro-cli", "nagiro-cli"};
    CliContext context;
    buildApp(app, context, {out, err});
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (const std::string unknown = unknownSubcommand(app, argc, argv); !unknown.empty()) {
            err << "unknown subcommand '" << unknown << "' (";
            for (size_t i = 0; i < app.get_subcommands({}).size(); ++i)
                err << (i ? ", " : "") << app.get_subcommands({})[i]->get_name();
            err << ")\n";
            return kUsageErrorStatus;
        }
        // Help and version exit with 0; every usage error with 2, the status the README promises
        // (CLI11's own codes differ by error kind).
        const int status = app.exit(e, out, err);
        return status == 0 ? 0 : kUsageErrorStatus;
    } catch (const CalcError& e) {
        err << errorText(e) << '\n';
        return 1;
    } catch (const ExitStatus& e) {
        return e.status;
    } catch (const std::exception& e) {
        // The last resort: whatever else goes wrong ends with its message, never with abort().
        err << "nagiro-cli: " << e.what() << '\n';
        return 1;
    }
    // Output that could not be written (a full disk, a closed pipe) is a failure too.
    out.flush();
    if (!out) {
        err << "nagiro-cli: the output could not be written\n";
        return 1;
    }
    return 0;
}

}  // namespace nagiro::cli
