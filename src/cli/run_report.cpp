/*
 * Turns a run's report into command-line output. JSON carries the inputs, the named coefficients,
 * the results, warnings, lines, an optional table and any extra fields. CSV is either the
 * requested table or one row per value at full precision, and text is the table, the result grid
 * and the lines. deliverReport either hands the report to a batch collector or prints it, echoes
 * the warnings and throws the failure. errorText formats such errors for the terminal.
 */
#include "run_report.h"

#include <charconv>
#include <ostream>

#include "batch.h"
#include "common/calc_error.h"
#include "format/number_format.h"

namespace nagiro::cli {

// The keys are fixed names for the JSON output; the boolean peak-period setting is stored as 1 or
// 0 so that every entry is a double.
std::vector<std::pair<std::string, double>> coefficientValues(const CoefficientSet& c) {
    return {{"gravity", c.Gravity},
            {"seawater_specific_density", c.SGfluid},
            {"seawater_density", c.Rho},
            {"spectrum_form", c.SpectrumForm},
            {"peak_to_significant_period_ratio", c.RTp},
            {"peak_period_auto", c.TpAutoSet ? 1.0 : 0.0},
            {"jonswap_gamma", c.GammaJONSWAP},
            {"jonswap_beta", c.BetaJONSWAP},
            {"wallops_m", c.mWallops},
            {"wallops_beta", c.BetaWallops},
            {"thornton_guza_gamma", c.gamma_TG},
            {"thornton_guza_b", c.B_TG},
            {"goda_breaker_a", c.GodaBreakerA},
            {"goda_breaker_formula", c.GodaBreakerFormula},
            {"ursell_limit_cnoidal", c.UrsellLimitCnoidal},
            {"goda_pdf_divisions", c.GodaPdfDivisions},
            {"roughness_ks", c.RoughnessKs},
            {"friction_factor_max", c.FwMax},
            {"k_ghw", c.K_gHw},
            {"k_ghw_d", c.K_gHw_d},
            {"k_gd", c.K_gd}};
}

void addCurveTable(const ChartModel& chart, ResultGrid& table) {
    // Only the first series is exported, headed by the first two item titles; the reset replaces
    // whatever the table held before.
    if (chart.series.empty() || chart.series[0].size() == 0)
        return;
    table.reset({chart.items[0], chart.items[1]});
    const ChartSeries& s = chart.series[0];
    for (std::size_t k = 0; k < s.size(); ++k)
        table.addRow({formatShortest(s.x[k]), formatShortest(s.y[k])});
}

std::string fullPrecision(double value) {
    char buffer[32];
    // std::to_chars without a precision writes the shortest form that reads back exactly; if the
    // 32-byte buffer is too small, the error code yields "nan".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("nan");
}

nlohmann::json reportJson(const RunReport& report) {
    nlohmann::json j;
    j["inputs"] = nlohmann::json::object();
    for (const auto& [name, text] : report.inputs)
        j["inputs"][name] = text;
    j["coefficients"] = nlohmann::json::object();
    for (const auto& [name, value] : coefficientValues(report.coefficients))
        j["coefficients"][name] = value;
    j["results"] = nlohmann::json::array();
    for (const ResultValue& v : report.result.values) {
        j["results"].push_back({{"key", v.key},
                                {"label", v.label},
                                {"value", v.value},
                                {"unit", v.unit},
                                {"text", v.text}});
    }
    j["warnings"] = report.result.warnings;
    j["lines"] = report.result.lines;
    if (!report.table.rows.empty())
        j["table"] = report.table.rows;
    // Extra fields are merged last, so a name equal to a standard key such as "results" replaces
    // that key.
    for (const auto& [name, value] : report.extra.items())
        j[name] = value;
    return j;
}

void printReport(std::ostream& out, const RunReport& report, OutputFormat format) {
    const CalculationResult& r = report.result;
    switch (format) {
        case OutputFormat::Json:
            out << reportJson(report).dump(2) << '\n';
            break;
        case OutputFormat::Csv:
            // In CSV a non-empty table replaces the value rows entirely; the break leaves the
            // switch before the key,label header is printed.
            if (!report.table.rows.empty()) {
                printRows(out, report.table, format);
                break;
            }
            out << "key,label,value,unit,text\n";
            for (const ResultValue& v : r.values) {
                out << csvField(v.key) << ',' << csvField(v.label) << ',' << fullPrecision(v.value)
                    << ',' << csvField(v.unit) << ',' << csvField(v.text) << '\n';
            }
            break;
        case OutputFormat::Text:
            printRows(out, report.table, format);
            printRows(out, r.grid, format);
            for (const auto& line : r.lines)
                out << line << '\n';
            break;
    }
}

void deliverReport(const CliContext& context, Streams streams, const RunReport& report) {
    // In a batch the collector takes the report as it is: nothing is printed, no warning is echoed
    // and no failure is thrown here.
    if (context.batch != nullptr) {
        context.batch->add(report);
        return;
    }
    printReport(streams.out, report, context.outputFormat());
    // Warnings go to stderr in every format (JSON carries them as well), so that a script
    // reading the results never mistakes one for a value and a person always sees them.
    for (const auto& warning : report.result.warnings)
        streams.err << warning << '\n';
    // The output and the warnings come before the throw, so a failed run still shows what it
    // produced.
    if (std::optional<CalcError> e = errorOf(report.result))
        throw *e;
}

std::optional<CalcError> errorOf(const CalculationResult& r) {
    if (r.failed())
        return CalcError(r.failure);
    return std::nullopt;
}

std::string errorText(const CalcError& e) {
    // An echo of a huge text is shortened: the message stays readable in a terminal.
    std::string message = e.what();
    const size_t open = message.find('\'');
    const size_t close = message.rfind('\'');
    // Shortens only when more than 64 bytes lie between the first and last apostrophe. With open
    // at 10 and close at 200, the cut lands at 51 and 189 bytes are reported. The text then
    // resumes at the closing apostrophe.
    if (open != std::string::npos && close > open + 64) {
        size_t cut = open + 1 + 40;
        // Continuation bytes have the top bits 10, so the cut moves forward to the start of the
        // next character, at most up to the closing apostrophe.
        while (cut < close && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80)
            ++cut;  // never inside a UTF-8 character
        message = message.substr(0, cut) + "…(" + std::to_string(close - open - 1) + " bytes)" +
                  message.substr(close);
    }
    // When the error names an input, it is prefixed as an option with two dashes; the allowed
    // values, if any, are appended after the message.
    std::string text = e.input().empty() ? message : "--" + e.input() + ": " + message;
    if (!e.allowed().empty())
        text += " (allowed: " + e.allowed() + ")";
    return text;
}

}  // namespace nagiro::cli
