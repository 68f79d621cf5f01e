#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "commands.h"

namespace nagiro::cli {
namespace {

struct CliRun {
    int status;
    std::string out, err;
};

CliRun run(std::vector<const char*> args) {
    args.insert(args.begin(), "nagiro-cli");
    std::ostringstream out, err;
    int status = runCli(static_cast<int>(args.size()), args.data(), out, err);
    return {status, out.str(), err.str()};
}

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

TEST(CliSteady, JsonAndCsv) {
    CliRun json = run({"--format", "json", "steady"});
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.out.find("\"波長 L (m)\",\n      \"70.883\""), std::string::npos) << json.out;
    CliRun csv = run({"--format", "csv", "steady"});
    EXPECT_NE(csv.out.find("L/h,7.088 (intermediate depth)\n"), std::string::npos);
}

TEST(CliSteady, ConversionErrorOnStderrWithNonZeroStatus) {
    CliRun r = run({"steady", "--period", "x"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "'x' は浮動小数点数ではありません\n");
    EXPECT_EQ(r.out, "");
}

TEST(CliSteady, NonPositiveInputLeavesTheHeaderOnly) {
    CliRun r = run({"steady", "--height", "0"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "項目\t値\n");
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
    EXPECT_NE(after.out.find("波長 L (m),70.898\n"), std::string::npos) << after.out;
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
        {{"steady", "--profile", "--surface"}, "--profile: cannot be combined"},
    };
    for (const auto& c : cases) {
        CliRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(CliConventions, VersionPrintsTheProgramVersion) {
    CliRun r = run({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("nagiro-cli 4.", 0), 0u) << r.out;
}

TEST(CliHelp, ListsTheSubcommands) {
    CliRun r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("steady"), std::string::npos);
    EXPECT_NE(r.out.find("--answer"), std::string::npos);
}

}  // namespace
}  // namespace nagiro::cli
