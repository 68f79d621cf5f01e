#pragma once
// The subcommands of nagiro-cli. Each calculation adds one function here and one file
// <name>_command.cpp that declares its options (named after the tab's inputs) and runs the
// same controller as the desktop program.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "cli_context.h"
#include "controllers/input_descriptor.h"
#include "run_report.h"

namespace nagiro::cli {

void addSteadyCommand(CLI::App& app, CliContext& context, Streams streams);
void addHeaderCommand(CLI::App& app, CliContext& context, Streams streams);
void addConvertCommand(CLI::App& app, CliContext& context, Streams streams);
void addWindCommand(CLI::App& app, CliContext& context, Streams streams);
void addDirectionalCommand(CLI::App& app, CliContext& context, Streams streams);
void addShoalingCommand(CLI::App& app, CliContext& context, Streams streams);
void addDistributionCommand(CLI::App& app, CliContext& context, Streams streams);
void addBreakerCommand(CLI::App& app, CliContext& context, Streams streams);
void addVelocityCommand(CLI::App& app, CliContext& context, Streams streams);
void addBreakingVelocityCommand(CLI::App& app, CliContext& context, Streams streams);
void addMaxVelocityCommand(CLI::App& app, CliContext& context, Streams streams);
void addWavesCommand(CLI::App& app, CliContext& context, Streams streams);
void addSedimentCommand(CLI::App& app, CliContext& context, Streams streams);
void addQuarryRockCommand(CLI::App& app, CliContext& context, Streams streams);
void addCompareCommand(CLI::App& app, CliContext& context, Streams streams);
// velocity-series and height-series
void addSeriesCommands(CLI::App& app, CliContext& context, Streams streams);

// Builds the whole command line (used by main and by the tests).
void buildApp(CLI::App& app, CliContext& context, Streams streams);

inline constexpr int kUsageErrorStatus = 2;

// The options of a tab's inputs, one per descriptor (--option, its kind and range, its help,
// its default): "--slope NUMBER (0 < x ≤ 1) [0.01]".
template <typename Inputs>
void addInputOptions(CLI::App* cmd, Inputs& inputs, std::span<const TextInput<Inputs>> texts,
                     std::span<const ChoiceInput<Inputs>> choices = {},
                     std::span<const FlagInput<Inputs>> flags = {}) {
    for (const auto& t : texts) {
        cmd->add_option(std::string("--") + t.option, inputs.*t.member, t.help)
            ->type_name(t.typeText())
            ->capture_default_str();
    }
    for (const auto& c : choices) {
        const std::vector<std::string> names(c.names.begin(), c.names.end());
        cmd->add_option_function<std::string>(
               std::string("--") + c.option,
               [&inputs, c, names](const std::string& value) {
                   const auto at = std::find(names.begin(), names.end(), value);
                   c.set(inputs, static_cast<int>(at - names.begin()));
               },
               c.help)
            ->check(CLI::IsMember(names))
            ->default_str(c.defaultName());
    }
    for (const auto& f : flags) {
        cmd->add_flag_function(
            std::string("--") + f.option,
            [&inputs, f](std::int64_t count) { f.set(inputs, count > 0); }, f.help);
    }
}

// The inputs as the report names them: texts as typed, choices by name, flags true or false.
template <typename Inputs>
void reportInputs(RunReport& report, const Inputs& inputs, std::span<const TextInput<Inputs>> texts,
                  std::span<const ChoiceInput<Inputs>> choices = {},
                  std::span<const FlagInput<Inputs>> flags = {}) {
    for (const auto& c : choices)
        report.inputs.emplace_back(c.option, c.names[static_cast<size_t>(c.get(inputs))]);
    for (const auto& t : texts)
        report.inputs.emplace_back(t.option, inputs.*t.member);
    for (const auto& f : flags)
        report.inputs.emplace_back(f.option, f.get(inputs) ? "true" : "false");
}

// --batch FILE.csv of a calculation subcommand; the callback runs the batch instead of a single
// run when it was given (see batch.h).
void addBatchOption(CLI::App* cmd, std::string& path);
// Runs the batch of path when it is set; returns false when there is none.
bool runBatchIfGiven(const std::string& subcommand, const std::string& path,
                     const CliContext& context, Streams streams);

// What a subcommand adds beside its descriptors' options (nothing for most).
struct NoOptions {};

// A flag that adds a table to the result (--curve, --series, --march).
struct TableFlag {
    const char* option = nullptr;  // nullptr: none
    const char* help = nullptr;
};

// One run of a controller subcommand, as its run hook sees it.
template <typename Options>
struct CommandRun {
    const Options& options;  // the subcommand's own options as given
    bool tableAsked;         // its TableFlag was given
    const CliContext& context;
    Streams streams;
    ScriptedPrompts& prompts;
    const CoefficientEditor& editor;  // the coefficient set and the coefficient dialog's settings
    RunReport& report;                // a hook may fill its table and its extra fields

    const CoefficientSet& coefficients() const { return report.coefficients; }
};

// A subcommand that runs one controller: its inputs' descriptors and the hooks of what it
// needs beyond them. Each hook may be left out.
template <typename Inputs, typename Options = NoOptions>
struct ControllerCommand {
    const char* name;
    const char* description;
    std::span<const TextInput<Inputs>> texts;
    std::span<const ChoiceInput<Inputs>> choices = {};
    std::span<const FlagInput<Inputs>> flags = {};
    TableFlag table = {};
    // Options beside the descriptors' (they stand before --batch in the help).
    void (*addOptions)(CLI::App& cmd, Inputs& inputs, Options& options) = nullptr;
    // The inputs as the tab would run them (a selector's rules, options that select a mode);
    // a usage error is thrown from here, before the coefficients are read.
    void (*prepare)(Inputs& inputs, const CLI::App& cmd, const Options& options) = nullptr;
};

// Adds the subcommand of command. Each run: --batch when given; otherwise the inputs as given
// and prepared, reported with the coefficient set, and the result of run delivered (printed,
// or handed to the batch). run is the controller itself, run(inputs, coefficients, prompts), or
// a hook run(inputs, CommandRun<Options>&) that calls it and may add a table or fields.
template <typename Inputs, typename Options, typename Run>
void addControllerCommand(CLI::App& app, CliContext& context, Streams streams,
                          const ControllerCommand<Inputs, Options>& command, Run run) {
    struct Given {
        Inputs inputs;
        Options options;
        bool table = false;
        std::string batch;
    };
    auto given = std::make_shared<Given>();
    CLI::App* cmd = app.add_subcommand(command.name, command.description);
    addInputOptions<Inputs>(cmd, given->inputs, command.texts, command.choices, command.flags);
    if (command.table.option != nullptr)
        cmd->add_flag(command.table.option, given->table, command.table.help);
    if (command.addOptions != nullptr)
        command.addOptions(*cmd, given->inputs, given->options);
    addBatchOption(cmd, given->batch);
    cmd->callback([given, cmd, &context, streams, command, run] {
        if (runBatchIfGiven(command.name, given->batch, context, streams))
            return;
        Inputs inputs = given->inputs;
        if (command.prepare != nullptr)
            command.prepare(inputs, *cmd, given->options);
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        const CoefficientEditor editor = context.loadCoefficients();
        RunReport report;
        report.coefficients = editor.coefficients();
        reportInputs<Inputs>(report, inputs, command.texts, command.choices, command.flags);
        if constexpr (std::is_invocable_v<Run, const Inputs&, const CoefficientSet&, Prompts&>) {
            report.result = run(inputs, report.coefficients, prompts);
        } else {
            CommandRun<Options> session{given->options, given->table, context, streams,
                                        prompts,        editor,       report};
            report.result = run(inputs, session);  // moved: a million-point chart is not copied
        }
        deliverReport(context, streams, report);
    });
}

// Parses and runs; returns the exit status (0 success, 1 calculation error, 2 usage error).
int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace nagiro::cli
