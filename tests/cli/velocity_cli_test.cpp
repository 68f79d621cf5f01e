// nagiro-cli velocity, breaking-velocity and max-velocity: the same numbers as the controllers
// and the functions, the velocity series as a table, a batch, and the refusals naming their
// option.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli_run.h"
#include "controllers/bottom_velocity_controller.h"
#include "controllers/max_velocity_waveform_controller.h"
#include "settings/coefficient_editor.h"
#include "velocity/breaking_velocity.h"
#include "velocity/max_velocity_waveform.h"

namespace nagiro::cli {
namespace {

// Puts "--format json" ahead of the given arguments and parses stdout; a non-zero status is
// recorded as a test failure but parsing still goes ahead, so each caller reads typed values
// straight from the returned object.
nlohmann::json runJson(std::vector<const char*> args) {
    args.insert(args.begin(), {"--format", "json"});
    const CliRun r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return nlohmann::json::parse(r.out);
}

// Built once on first use from a default CoefficientEditor and shared by every test here, so the
// direct function calls below use the same coefficient set each time the CLI's numbers are
// compared against them.
const CoefficientSet& standardSet() {
    static const CoefficientSet c = CoefficientEditor().coefficients();
    return c;
}

// The command lines pass only the model, so the literal inputs of each direct call are the values
// the CLI is expected to use by default; EXPECT_EQ demands the exact double, not a near match.
TEST(CliVelocity, EveryModelPrintsTheFunctionsNumbers) {
    const CoefficientSet& c = standardSet();
    EXPECT_EQ(jsonValue(runJson({"velocity", "--model", "airy"}), "airy_amplitude"),
              Ubmax_Airy({.depth = 10, .height = 2, .period = 8}, c));
    const MonocroWaveResult m =
        MonocroWave({.depth = 10, .height = 2, .period = 8, .slope = 0.02}, c);
    EXPECT_EQ(jsonValue(runJson({"velocity", "--model", "isobe-horikawa", "--slope", "0.02"}),
                        "onshore_max_velocity"),
              m.Umax);
    // The result is tested before use because it is dereferenced with `->`; the CLI call below
    // spells out the same depth, height, period and slope as options.
    const auto w =
        AiryElfrinkModel({.depth = 6, .height = 1.5, .period = 9, .slope = 0.03}, false, c);
    ASSERT_TRUE(w);
    const nlohmann::json j =
        runJson({"velocity", "--depth", "6", "--height", "1.5", "--period", "9", "--slope", "0.03",
                 "--parameters", "airy-elfrink", "--start", "down", "--form", "elfrink"});
    EXPECT_EQ(jsonValue(j, "crest_velocity"), w->Uc);
    EXPECT_EQ(jsonValue(j, "trough_time"), w->Tt);
    // The JSON echoes the chosen start under "inputs" as the option's text, "down".
    EXPECT_EQ(j.at("inputs").at("start"), "down");
}

// The text output must equal the controller's own lines, each followed by a newline, for the same
// model and the standard coefficients.
TEST(CliVelocity, TextIsTheTabsLines) {
    const CliRun r = run({"velocity", "--model", "isobe-horikawa"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> log;
    FixedAnswerPrompts prompts(false);
    BottomVelocityInputs in;
    in.model = SingleWaveModel::IsobeHorikawa;
    const BottomVelocityResult model = runBottomVelocity(in, standardSet(), prompts);
    std::string expected;
    for (const auto& line : model.lines)
        expected += line + "\n";
    EXPECT_EQ(r.out, expected);
}

TEST(CliVelocity, SeriesAsCsv) {
    const CliRun r = run({"--format", "csv", "velocity", "--series", "--points", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    // rfind at position 0 is a starts-with test: the header row followed by a first row whose time
    // is 0.
    EXPECT_EQ(r.out.rfind("t (s),u (m/s),a (m/s2)\n0,", 0), 0u) << r.out;
    // For "--points 4" the series has exactly six newline-terminated lines, header included.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 6);
}

TEST(CliVelocity, RefusalsNameTheirOption) {
    CliRun r = run({"velocity", "--period", "eight"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("--period"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("'eight' は浮動小数点数ではありません"), std::string::npos);
    // An unknown model name is a usage error (status 2), while a malformed or out-of-range number
    // is refused with status 1 and names its option.
    r = run({"velocity", "--model", "stokes"});
    EXPECT_EQ(r.status, 2);
    r = run({"velocity", "--points", "0"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("範囲チェックエラー"), std::string::npos) << r.err;
}

TEST(CliBreakingVelocity, FiveVelocitiesAndTheBreakerType) {
    const CoefficientSet& c = standardSet();
    const BreakingPointVelocities v = BreakingPointVelocitiesAt(3, 8, 0.05, c);
    const nlohmann::json j = runJson({"breaking-velocity", "--depth", "3", "--slope", "0.05"});
    EXPECT_EQ(jsonValue(j, "breaker_height"), v.Hb);
    EXPECT_EQ(jsonValue(j, "van_dorn"), v.vanDorn);
    EXPECT_EQ(jsonValue(j, "design_manual"), v.designManual);
    EXPECT_EQ(jsonValue(j, "surf_similarity"), v.xib);
    // The height is no input here.
    EXPECT_EQ(run({"breaking-velocity", "--height", "2"}).status, 2);
}

// Empty inputs give the parameters for the command's defaults; the text form shows velocities to
// three decimals and times to two.
TEST(CliMaxVelocity, DefaultsAndABatch) {
    const MaxVelocityWaveform w = MaxVelocityWaveformParameters({}, standardSet());
    const nlohmann::json j = runJson({"max-velocity"});
    EXPECT_EQ(jsonValue(j, "u_airy"), w.UAiry);
    EXPECT_EQ(jsonValue(j, "tpp"), w.Tpp);
    const CliRun text = run({"max-velocity"});
    EXPECT_EQ(text.out,
              "UAiry (m/s) = \t4.149\nUa (m/s) = \t2.988\nTpp (s) = \t4.40\nTzp (s) = \t1.29\n");

    // A folder per process id keeps parallel runs apart; it is removed right after the batch run,
    // before any assertion can stop the test.
    const auto dir =
        std::filesystem::temp_directory_path() / ("nagiro_maxvel_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string csv = (dir / "rows.csv").string();
    // The second row's 'x' in the ts column makes that row fail while the first still runs.
    std::ofstream(csv) << "depth,ts,hmax\n10,14,9\n5,x,3\n";
    const CliRun b = run({"--format", "csv", "max-velocity", "--batch", csv.c_str()});
    std::filesystem::remove_all(dir);
    // One failed row makes the status 1, yet the CSV output still holds the good row's UAiry at
    // full precision and the bad row's message.
    EXPECT_EQ(b.status, 1);
    EXPECT_NE(b.out.find("'x' は浮動小数点数ではありません"), std::string::npos) << b.out;
    EXPECT_NE(b.out.find("4.149301559032313"), std::string::npos) << b.out;
}

}  // namespace
}  // namespace nagiro::cli
