#include "cli_context.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "common/calc_error.h"
#include "settings/ini_file.h"
#include "timeseries/sdf_data_set.h"

namespace nagiro::cli {

void ScriptedPrompts::error(const std::string& text) {
    err_ << text << '\n';
}

bool ScriptedPrompts::warningYesNo(const std::string& text) {
    const bool yes = text == sdfmsg::kOldFormat ? updateInPlace_ : answerYes_;
    err_ << text << (yes ? " -> Yes" : " -> No") << '\n';
    return yes;
}

void ScriptedPrompts::question(const std::string& text) {
    err_ << text << '\n';
}

void ScriptedPrompts::information(const std::string& text) {
    err_ << text << '\n';
}

OutputFormat CliContext::outputFormat() const {
    if (format == "json")
        return OutputFormat::Json;
    if (format == "csv")
        return OutputFormat::Csv;
    return OutputFormat::Text;
}

CoefficientEditor CliContext::loadCoefficients() const {
    CoefficientEditor editor;
    if (settingsPath.empty())
        return editor;
    // A settings file named on the command line that cannot be read is an error: going on with
    // the design values would give other numbers than the user asked for.
    const IniFile ini = IniFile::load(settingsPath);
    if (ini.unreadable())
        throw CalcError("--settings: " + settingsPath + " cannot be read");
    try {
        editor.readParameters(ini);
    } catch (const CalcError& e) {
        CalcError named(settingsPath + ": " + e.what(), e.allowed());
        named.setInput("settings");
        throw named;
    }
    return editor;
}

int surfBeatSectionsOf(const CoefficientEditor& editor) {
    try {
        return editor.surfBeatSections();
    } catch (CalcError& e) {
        e.setInput("settings");
        throw;
    }
}

std::string csvField(const std::string& cell) {
    if (cell.find_first_of(",\"\n") == std::string::npos)
        return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void printRows(std::ostream& out, const ResultGrid& grid, OutputFormat format) {
    const bool csv = format == OutputFormat::Csv;
    for (const auto& row : grid.rows) {
        for (size_t i = 0; i < row.size(); ++i)
            out << (i ? (csv ? "," : "\t") : "") << (csv ? csvField(row[i]) : row[i]);
        out << '\n';
    }
}

void printOutput(std::ostream& out, const CliOutput& output, OutputFormat format) {
    switch (format) {
        case OutputFormat::Json: {
            nlohmann::json j;
            j["rows"] = output.grid.rows;
            j["lines"] = output.lines;
            out << j.dump(2) << '\n';
            break;
        }
        case OutputFormat::Csv:
            printRows(out, output.grid, format);
            for (const auto& line : output.lines)
                out << csvField(line) << '\n';
            break;
        case OutputFormat::Text:
            printRows(out, output.grid, format);
            for (const auto& line : output.lines)
                out << line << '\n';
            break;
    }
}

}  // namespace nagiro::cli
