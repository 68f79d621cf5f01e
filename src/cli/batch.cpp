#include "batch.h"

#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <sstream>

#include "commands.h"
#include "common/calc_error.h"

namespace nagiro::cli {

std::vector<std::vector<std::string>> readCsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, fieldStarted = false;
    const auto endRow = [&] {
        if (fieldStarted || !row.empty()) {
            row.push_back(field);
            rows.push_back(row);
        }
        row.clear();
        field.clear();
        fieldStarted = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = fieldStarted = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
            fieldStarted = true;
        } else if (c == '\n') {
            endRow();
        } else if (c != '\r') {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted)
        throw CalcError("CSV: a quoted field is not closed");
    endRow();
    return rows;
}

namespace {

struct BatchRun {
    std::vector<std::pair<std::string, std::string>> cells;  // header, cell of the row
    std::optional<RunReport> report;
    std::string error;
};

BatchRun runRow(const std::string& subcommand, const std::vector<std::string>& header,
                const std::vector<std::string>& cells, const CliContext& context) {
    BatchRun run;
    std::vector<std::string> args = {"nagiro-cli", subcommand};
    for (size_t c = 0; c < header.size(); ++c) {
        const std::string cell = c < cells.size() ? cells[c] : "";
        run.cells.emplace_back(header[c], cell);
        if (!cell.empty())
            args.push_back("--" + header[c] + "=" + cell);
    }
    if (!context.settingsPath.empty())
        args.push_back("--settings=" + context.settingsPath);
    args.push_back("--answer=" + context.answer);
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());

    CLI::App app{"nagiro-cli", "nagiro-cli"};
    CliContext rowContext;
    BatchCollector collector;
    rowContext.batch = &collector;
    std::ostringstream out, err;
    buildApp(app, rowContext, {out, err});
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::ParseError& e) {
        run.error = e.what();
    } catch (const CalcError& e) {
        run.error = errorText(e);
    }
    if (!collector.reports().empty()) {
        run.report = collector.reports().front();
        if (std::optional<CalcError> e = errorOf(run.report->result); run.error.empty() && e)
            run.error = errorText(*e);
    } else if (run.error.empty()) {
        run.error = "no result";
    }
    return run;
}

void printCsv(std::ostream& out, const std::vector<BatchRun>& runs) {
    // Input columns as the runs used them, then every result key in the order first met.
    std::vector<std::string> inputs, keys;
    const auto addUnique = [](std::vector<std::string>& list, const std::string& name) {
        if (std::find(list.begin(), list.end(), name) == list.end())
            list.push_back(name);
    };
    for (const BatchRun& run : runs) {
        if (run.report) {
            for (const auto& [name, text] : run.report->inputs)
                addUnique(inputs, name);
            for (const ResultValue& v : run.report->result.values)
                addUnique(keys, v.key);
        } else {
            for (const auto& [name, text] : run.cells)
                addUnique(inputs, name);
        }
    }
    bool first = true;
    for (const auto& name : inputs) {
        out << (first ? "" : ",") << csvField(name);
        first = false;
    }
    for (const auto& key : keys)
        out << ',' << csvField(key);
    out << ",error\n";
    for (const BatchRun& run : runs) {
        std::map<std::string, std::string> in, values;
        for (const auto& [name, text] : run.cells)
            in[name] = text;
        if (run.report) {
            for (const auto& [name, text] : run.report->inputs)
                in[name] = text;
            for (const ResultValue& v : run.report->result.values)
                values[v.key] = fullPrecision(v.value);
        }
        first = true;
        for (const auto& name : inputs) {
            out << (first ? "" : ",") << csvField(in[name]);
            first = false;
        }
        for (const auto& key : keys)
            out << ',' << values[key];
        out << ',' << csvField(run.error) << '\n';
    }
}

}  // namespace

void addBatchOption(CLI::App* cmd, std::string& path) {
    cmd->add_option("--batch", path,
                    "run once per row of this CSV file, whose header names the options")
        ->check(CLI::ExistingFile);
}

bool runBatchIfGiven(const std::string& subcommand, const std::string& path,
                     const CliContext& context, Streams streams) {
    if (path.empty() || context.batch != nullptr)
        return false;
    const int status = runBatch(subcommand, path, context, streams);
    if (status != 0)
        throw ExitStatus{status};
    return true;
}

int runBatch(const std::string& subcommand, const std::string& path, const CliContext& context,
             Streams streams) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CalcError(path + ": cannot be opened");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto rows = readCsvRows(text);
    if (rows.empty())
        throw CalcError(path + ": no header row");
    const std::vector<std::string>& header = rows.front();

    std::vector<BatchRun> runs;
    for (size_t r = 1; r < rows.size(); ++r)
        runs.push_back(runRow(subcommand, header, rows[r], context));

    bool anyFailed = false;
    for (const BatchRun& run : runs)
        anyFailed = anyFailed || !run.error.empty();
    switch (context.outputFormat()) {
        case OutputFormat::Csv:
            printCsv(streams.out, runs);
            break;
        case OutputFormat::Json: {
            nlohmann::json all = nlohmann::json::array();
            for (const BatchRun& run : runs) {
                nlohmann::json j = run.report ? reportJson(*run.report) : nlohmann::json::object();
                if (!run.report) {
                    j["inputs"] = nlohmann::json::object();
                    for (const auto& [name, cell] : run.cells)
                        j["inputs"][name] = cell;
                }
                j["error"] =
                    run.error.empty() ? nlohmann::json(nullptr) : nlohmann::json(run.error);
                all.push_back(j);
            }
            streams.out << all.dump(2) << '\n';
            break;
        }
        case OutputFormat::Text:
            for (size_t r = 0; r < runs.size(); ++r) {
                streams.out << "# row " << r + 1 << '\n';
                if (runs[r].report)
                    printReport(streams.out, *runs[r].report, OutputFormat::Text);
                if (!runs[r].error.empty())
                    streams.out << runs[r].error << '\n';
            }
            break;
    }
    for (size_t r = 0; r < runs.size(); ++r) {
        if (!runs[r].error.empty())
            streams.err << "row " << r + 1 << ": " << runs[r].error << '\n';
    }
    return anyFailed ? 1 : 0;
}

}  // namespace nagiro::cli
