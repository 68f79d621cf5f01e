#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "batch.h"
#include "cli_run.h"
#include "commands.h"
#include "common/calc_error.h"
#include "common/prompts.h"
#include "controllers/steady_wave_controller.h"

namespace nagiro::cli {
namespace {

const char* kLinearTable =
    "項目\t値\n"
    "波長 L (m)\t70.883\n"
    "L/h\t7.088 (intermediate depth)\n"
    "波速 C (m/s)\t8.860\n"
    "群速度 Cg (m/s)\t7.178\n"
    "浅水係数 Ks\t0.933\n";

TEST(CliSteady, PrintsTheLinearTable) {
    CliRun r = run({"steady", "--depth", "10", "--period", "8", "--height", "3", "--z", "0"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, std::string(kLinearTable).size()), kLinearTable);
    EXPECT_NE(r.out.find("圧力応答関数\t0.705\n"), std::string::npos);
}

const nlohmann::json* resultOf(const nlohmann::json& j, const std::string& key) {
    for (const auto& r : j.at("results")) {
        if (r.at("key") == key)
            return &r;
    }
    return nullptr;
}

TEST(CliSteady, JsonCarriesTypedNumbersInputsAndCoefficients) {
    CliRun r = run({"--format", "json", "steady"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    const nlohmann::json* L = resultOf(j, "wavelength");
    ASSERT_NE(L, nullptr) << r.out;
    ASSERT_TRUE(L->at("value").is_number());
    EXPECT_NEAR(L->at("value").get<double>(), 70.883, 5e-4);
    EXPECT_NE(L->at("value").get<double>(), 70.883);  // full precision, not the shown text
    EXPECT_EQ(L->at("unit"), "m");
    EXPECT_EQ(L->at("label"), "波長 L (m)");
    EXPECT_EQ(L->at("text"), "70.883");
    EXPECT_EQ(resultOf(j, "relative_wavelength")->at("text"), "7.088");
    EXPECT_EQ(j.at("inputs").at("depth"), "10");
    EXPECT_EQ(j.at("inputs").at("theory"), "linear");
    EXPECT_EQ(j.at("coefficients").at("gravity"), 9.80665);
    EXPECT_EQ(j.at("lines")[0], "Ur = 15.1(<40：ストークス波適用範囲)");
    EXPECT_TRUE(j.at("warnings").is_array());
}

TEST(CliSteady, CsvCarriesKeyLabelValueUnitText) {
    CliRun r = run({"--format", "csv", "steady"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = readCsvRows(r.out);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"key", "label", "value", "unit", "text"}));
    bool found = false;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u);
        if (row[0] == "wavelength") {
            found = true;
            EXPECT_NEAR(std::stod(row[2]), 70.883, 5e-4);
            EXPECT_EQ(row[3], "m");
            EXPECT_EQ(row[4], "70.883");
        }
    }
    EXPECT_TRUE(found) << r.out;
}

TEST(CliEveryCalculation, JsonAndCsvParse) {
    for (const char* command :
         {"steady", "wind", "directional", "shoaling", "distribution", "breaker"}) {
        CliRun json = run({"--format", "json", command});
        ASSERT_EQ(json.status, 0) << command << json.err;
        const nlohmann::json j = nlohmann::json::parse(json.out);
        EXPECT_FALSE(j.at("results").empty()) << command;
        for (const auto& v : j.at("results"))
            EXPECT_TRUE(v.at("value").is_number()) << command << v.dump();
        CliRun csv = run({"--format", "csv", command});
        const auto rows = readCsvRows(csv.out);
        EXPECT_EQ(rows.size(), j.at("results").size() + 1) << command;
    }
}

TEST(CliInputs, ChoicesAndFlagsReachTheCalculationAndTheReport) {
    CliRun smax = run({"--format", "json", "directional", "--smax-mode", "computed"});
    ASSERT_EQ(smax.status, 0) << smax.err;
    const nlohmann::json d = nlohmann::json::parse(smax.out);
    EXPECT_EQ(d.at("inputs").at("smax-mode"), "computed");
    EXPECT_EQ(resultOf(d, "smax")->at("text"), "22.63");

    CliRun wind = run({"--format", "json", "wind", "--duration", "2", "--deep-water"});
    ASSERT_EQ(wind.status, 0) << wind.err;
    const nlohmann::json w = nlohmann::json::parse(wind.out);
    EXPECT_EQ(w.at("inputs").at("finite"), "true");  // giving the duration selects it
    EXPECT_EQ(w.at("inputs").at("deep-water"), "true");
    // 2 h is below the 6.03 h the group needs over the fetch: the duration governs.
    EXPECT_EQ(resultOf(w, "minimum_duration")->at("text"), "6.03");
    EXPECT_LT(resultOf(w, "effective_fetch")->at("value").get<double>(), 100.0);
    EXPECT_EQ(w.at("lines").back(), "吹送時間で制限");

    CliRun second = run({"steady", "--theory", "stokes", "--approximation", "2"});
    EXPECT_NE(second.out.find("波長L (m)\t72.038"), std::string::npos) << second.out;
}

// Writes text to a file of the test's own, removed when the test ends.
struct TempFile {
    explicit TempFile(const std::string& name, const std::string& text)
        : path((std::filesystem::temp_directory_path() /
                ("nagiro_cli_" + std::to_string(::getpid()) + "_" + name))
                   .string()) {
        std::ofstream(path, std::ios::binary) << text;
    }
    ~TempFile() { std::filesystem::remove(path); }
    std::string path;
};

TEST(CliBatch, HundredSteadyCasesEqualHundredSingleRuns) {
    std::string csv = "depth,period,height,theory\n";
    std::vector<std::vector<std::string>> cases;
    const char* theories[] = {"linear", "stokes", "fourier", "linear"};
    for (int i = 0; i < 100; ++i) {
        cases.push_back({std::to_string(5 + i % 10), std::to_string(6 + i % 7),
                         std::to_string(0.5 + 0.1 * (i % 5)), theories[i % 4]});
        csv += cases.back()[0] + "," + cases.back()[1] + "," + cases.back()[2] + "," +
               cases.back()[3] + "\n";
    }
    TempFile file("batch100.csv", csv);
    CliRun batch = run({"--format", "json", "steady", "--batch", file.path.c_str()});
    ASSERT_EQ(batch.status, 0) << batch.err;
    const nlohmann::json all = nlohmann::json::parse(batch.out);
    ASSERT_EQ(all.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        CliRun single = run({"--format", "json", "steady", "--depth", cases[i][0].c_str(),
                             "--period", cases[i][1].c_str(), "--height", cases[i][2].c_str(),
                             "--theory", cases[i][3].c_str()});
        ASSERT_EQ(single.status, 0) << i;
        nlohmann::json one = nlohmann::json::parse(single.out);
        EXPECT_TRUE(all[i].at("error").is_null()) << i;
        EXPECT_EQ(all[i].at("results"), one.at("results")) << i;
        EXPECT_EQ(all[i].at("inputs"), one.at("inputs")) << i;
    }
}

TEST(CliBatch, AFailedRowGetsItsMessageAndTheOthersGoOn) {
    TempFile file("batch_fail.csv",
                  "depth,period,height\n10,8,3\n10,x,3\n\"12\",8,3\n10,8,3,extra\n");
    CliRun r = run({"--format", "csv", "steady", "--batch", file.path.c_str()});
    EXPECT_EQ(r.status, 1);
    const auto rows = readCsvRows(r.out);
    ASSERT_EQ(rows.size(), 5u) << r.out;
    const auto& header = rows[0];
    ASSERT_EQ(header.back(), "error");
    const auto column = [&](const std::string& name) {
        return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    ASSERT_LT(column("wavelength"), header.size());
    EXPECT_EQ(rows[1].back(), "");
    EXPECT_NEAR(std::stod(rows[1][column("wavelength")]), 70.883, 5e-4);
    EXPECT_EQ(rows[2].back(),
              "--period: 'x' は浮動小数点数ではありません (allowed: a decimal number)");
    EXPECT_EQ(rows[2][column("wavelength")], "");
    EXPECT_EQ(rows[3][column("depth")], "12");
    EXPECT_EQ(rows[3].back(), "");
    EXPECT_NE(r.err.find("row 2: --period: 'x' は浮動小数点数ではありません"), std::string::npos)
        << r.err;
}

TEST(CliBatch, FlagAndChoiceColumns) {
    TempFile file("batch_flags.csv", "surface,points,theory\ntrue,4,stokes\nfalse,4,linear\n");
    CliRun r = run({"--format", "json", "steady", "--batch", file.path.c_str()});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json all = nlohmann::json::parse(r.out);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].at("inputs").at("surface"), "true");
    EXPECT_EQ(all[0].at("inputs").at("theory"), "stokes");
    EXPECT_EQ(all[1].at("inputs").at("surface"), "false");
    EXPECT_EQ(resultOf(all[1], "wavelength")->at("text"), "70.883");
}

TEST(CliBatch, UnknownColumnIsTheRowsUsageError) {
    TempFile file("batch_bad.csv", "depth,colour\n10,red\n");
    CliRun r = run({"--format", "json", "steady", "--batch", file.path.c_str()});
    EXPECT_EQ(r.status, 1);
    const nlohmann::json all = nlohmann::json::parse(r.out);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_NE(all[0].at("error").get<std::string>().find("--colour"), std::string::npos);
}

TEST(CliBatch, CsvReaderQuotesAndLineEnds) {
    EXPECT_EQ(readCsvRows("a,\"b,c\"\r\n\"d\"\"e\",\n\n"),
              (std::vector<std::vector<std::string>>{{"a", "b,c"}, {"d\"e", ""}}));
    EXPECT_THROW(readCsvRows("a,\"b"), CalcError);
}

TEST(CliSteady, ConversionErrorOnStderrWithNonZeroStatus) {
    CliRun r = run({"steady", "--period", "x"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "--period: 'x' は浮動小数点数ではありません (allowed: a decimal number)\n");
    EXPECT_EQ(r.out, "");
}

// A depth, period or height <= 0 stops the run after the grid is cleared to its header, with
// a message naming the input and its range (the program used to stop without a word).
TEST(CliSteady, NonPositiveInputIsNamedAndFails) {
    const struct {
        const char* option;
        std::string message;
    } inputs[] = {
        {"--depth", "水深 h (m)は0より大きくして下さい。 (allowed: 0 < x ≤ 10000)"},
        {"--period", "波周期 T (s)は0より大きくして下さい。 (allowed: 0 < x ≤ 1000)"},
        {"--height", "波高 H (m)は0より大きくして下さい。 (allowed: 0 < x ≤ 100)"},
    };
    for (const auto& in : inputs) {
        for (const char* value : {"0", "-0", "-1"}) {
            CliRun r = run({"steady", in.option, value});
            EXPECT_EQ(r.status, 1) << in.option << value;
            EXPECT_EQ(r.out, "項目\t値\n");
            EXPECT_EQ(r.err, std::string(in.option) + ": " + in.message + "\n");
        }
    }
}

// Every message names what is wrong: the option, what it allows, a shortened echo; no INF or
// NAN ever reaches the output.
TEST(CliSteady, MessagesNameTheInputAndItsRange) {
    const std::string longText(200, 'x');
    const struct {
        std::vector<const char*> args;
        std::string err;
    } cases[] = {
        {{"steady", "--theory", "fourier", "--order", "-1"},
         "--order: 次数Nは1～200で指定して下さい。 (allowed: 1 to 200, not -1)\n"},
        {{"steady", "--points", "99999999999"},
         "--points: '99999999999' は整数ではありません (allowed: a whole number from "
         "-2147483648 to 2147483647)\n"},
        {{"steady", "--period", longText.c_str()},
         "--period: '" + std::string(40, 'x') +
             "…(200 bytes)' は浮動小数点数ではありません (allowed: a decimal number)\n"},
        {{"steady", "--height", "1e308"},
         "--height: 波高 H (m)は100以下にして下さい。 (allowed: 0 < x ≤ 100)\n"},
        {{"steady", "--graph-csv", "g.csv"},
         "--graph-csv: グラフのファイルには --surface、--velocity または --profile "
         "を指定して下さい。\n"},
        {{"steady", "--surface", "--points", "-5", "--graph-csv", "g.csv"},
         "--points: 出力点数は1～1000000で指定して下さい。 (allowed: 1 to 1000000, not -5)\n"},
        {{"wind", "--fetch", "abc"},
         "--fetch: 'abc' は浮動小数点数ではありません (allowed: a decimal number)\n"},
        {{"directional", "--theta-min", "?"},
         "--theta-min: '?' は浮動小数点数ではありません (allowed: a decimal number)\n"},
    };
    for (const auto& c : cases) {
        CliRun r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.err;
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out.find("INF"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("NAN"), std::string::npos) << r.out;
    }
}

// --graph-csv writes the graph's series as printf's %.15g with LF line ends, every row in
// order across the writer's chunks (40001 points).
TEST(CliSteady, GraphCsvHasFifteenDigitsAndLineFeeds) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("nagiro_cli_graph_" + std::to_string(::getpid()) + ".csv");
    const CliRun r = run(
        {"steady", "--surface", "--velocity", "--points", "40000", "--graph-csv", path.c_str()});
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(path, std::ios::binary);
    const std::string csv{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(path);

    SteadyWaveInputs inputs;
    inputs.outputNumPoint = "40000";
    inputs.graph = {true, true, false};
    FixedAnswerPrompts prompts(false);
    const ChartModel chart = runSteadyWave(inputs, CoefficientSet{}, prompts).chart;
    ASSERT_EQ(chart.series[0].size(), 40001u);
    std::string expected = chart.items[0];
    for (std::size_t s = 0; s < 3; ++s)
        expected += "," + chart.items[s + 1];
    expected += '\n';
    char number[40];
    for (std::size_t k = 0; k < chart.series[0].size(); ++k) {
        std::snprintf(number, sizeof number, "%.15g", chart.series[0].x[k]);
        expected += number;
        for (std::size_t s = 0; s < 3; ++s) {
            std::snprintf(number, sizeof number, "%.15g", chart.series[s].y[k]);
            expected += "," + std::string(number);
        }
        expected += '\n';
    }
    EXPECT_EQ(csv, expected);
}

TEST(CliSteady, AHugeGravityNeverShowsNan) {
    auto path = std::filesystem::temp_directory_path() /
                ("nagiro_cli_g_" + std::to_string(::getpid()) + ".ini");
    std::ofstream(path) << "[Parameters]\nGravitational Acceleration=1e308\n";
    CliRun r = run({"--settings", path.c_str(), "steady"});
    std::filesystem::remove(path);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "浮動小数点数のオーバーフロー\n");
    EXPECT_EQ(r.out.find("NAN"), std::string::npos) << r.out;
}

TEST(CliSteady, SettingsFileSuppliesTheCoefficients) {
    auto path = std::filesystem::temp_directory_path() /
                ("nagiro_cli_" + std::to_string(::getpid()) + ".ini");
    std::ofstream(path) << "[Parameters]\nGravitational Acceleration=9.81\n";
    CliRun r = run({"--settings", path.c_str(), "steady"});
    std::filesystem::remove(path);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("波長 L (m)\t70.898"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("70.883"), std::string::npos);
}

TEST(CliConventions, GlobalOptionsStandBeforeOrAfterTheSubcommand) {
    auto path = std::filesystem::temp_directory_path() /
                ("nagiro_cli_after_" + std::to_string(::getpid()) + ".ini");
    std::ofstream(path) << "[Parameters]\nGravitational Acceleration=9.81\n";
    CliRun after = run({"steady", "--settings", path.c_str(), "--format", "csv"});
    CliRun before = run({"--settings", path.c_str(), "--format", "csv", "steady"});
    std::filesystem::remove(path);
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_NE(after.out.find("wavelength,波長 L (m),70.89"), std::string::npos) << after.out;
    EXPECT_NE(after.out.find(",m,70.898\n"), std::string::npos) << after.out;
    EXPECT_EQ(after.out, before.out);
}

TEST(CliConventions, UsageErrorsExitWithTwoAndNameTheFault) {
    const struct {
        std::vector<const char*> args;
        const char* message;
    } cases[] = {
        {{"steady", "--bogus"}, "The following argument was not expected: --bogus"},
        {{"--format", "xml", "steady"}, "--format: xml not in {text,json,csv}"},
        {{"steady", "--answer", "maybe"}, "--answer: maybe not in {yes,no}"},
        {{}, "A subcommand is required"},
        {{"--format", "csv", "steadyy"}, "unknown subcommand 'steadyy' (steady, header, convert, "},
        {{"steady", "--profile", "--surface"}, "--profile: cannot be combined"},
        {{"steady", "--theory", "bogus"}, "--theory: bogus not in {linear,stokes,cnoidal,fourier}"},
        {{"directional", "--smax-mode", "wind"}, "--smax-mode: wind not in {given,computed}"},
    };
    for (const auto& c : cases) {
        CliRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// Output that cannot be written (a full disk, a closed pipe) is a failure, not a success.
TEST(CliConventions, AnUnwritableOutputFails) {
    const char* args[] = {"nagiro-cli", "steady"};
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(runCli(2, args, out, err), 1);
    EXPECT_EQ(err.str(), "nagiro-cli: the output could not be written\n");
}

TEST(CliConventions, VersionPrintsTheProgramVersion) {
    CliRun r = run({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("nagiro-cli 4.", 0), 0u) << r.out;
}

// A formula used outside its fitted range keeps its numbers; the note travels as a warning.
TEST(CliBreaker, SingamsettiWindRangeNoteIsAWarning) {
    CliRun r =
        run({"--format", "json", "breaker", "--index", "singamsetti-wind", "--slope", "0.3"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j.at("warnings"),
              nlohmann::json::array({"Singamsetti and Wind (1980)モデルの適用範囲外です。"}));
    EXPECT_FALSE(j.at("results").empty());
}

TEST(CliHelp, ListsTheSubcommands) {
    CliRun r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("steady"), std::string::npos);
    EXPECT_NE(r.out.find("--answer"), std::string::npos);
}

}  // namespace
}  // namespace nagiro::cli
