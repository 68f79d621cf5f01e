#pragma once
// The subcommands of nagiro-cli. Each calculation adds one function here and one file
// <name>_command.cpp that declares its options (named after the tab's inputs) and runs the
// same controller as the desktop program.

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <span>
#include <string>

#include "cli_context.h"
#include "controllers/input_descriptor.h"
#include "run_report.h"

namespace nagiro::cli {

void addSteadyCommand(CLI::App& app, CliContext& context, Streams streams);
void addHeaderCommand(CLI::App& app, CliContext& context, Streams streams);
void addConvertCommand(CLI::App& app, CliContext& context, Streams streams);
void addWindCommand(CLI::App& app, CliContext& context, Streams streams);
void addDirectionalCommand(CLI::App& app, CliContext& context, Streams streams);

// Builds the whole command line (used by main and by the tests).
void buildApp(CLI::App& app, CliContext& context, Streams streams);

inline constexpr int kUsageErrorStatus = 2;

// The options of a tab's text inputs, one per descriptor (--option, its help, its default).
template <typename Inputs>
void addTextOptions(CLI::App* cmd, Inputs& inputs, std::span<const TextInput<Inputs>> texts) {
    for (const auto& t : texts) {
        cmd->add_option(std::string("--") + t.option, inputs.*t.member, t.help)
            ->capture_default_str();
    }
}

// The text inputs as the report names them.
template <typename Inputs>
void reportTextInputs(RunReport& report, const Inputs& inputs,
                      std::span<const TextInput<Inputs>> texts) {
    for (const auto& t : texts)
        report.inputs.emplace_back(t.option, inputs.*t.member);
}

// --batch FILE.csv of a calculation subcommand; the callback runs the batch instead of a single
// run when it was given (see batch.h).
void addBatchOption(CLI::App* cmd, std::string& path);
// Runs the batch of path when it is set; returns false when there is none.
bool runBatchIfGiven(const std::string& subcommand, const std::string& path,
                     const CliContext& context, Streams streams);

// Parses and runs; returns the exit status (0 success, 1 calculation error, 2 usage error).
int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace nagiro::cli
