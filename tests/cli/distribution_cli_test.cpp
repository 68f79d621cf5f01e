// nagiro-cli distribution and breaker: the tab's lines, the density curve as CSV, the tab's
// selector rules applied to the options, a batch, and the refusals naming their option.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "cli_run.h"

namespace nagiro::cli {
namespace {

std::string inputOf(const nlohmann::json& j, const char* name) {
    return j.at("inputs").at(name).get<std::string>();
}

TEST(CliDistribution, RayleighDefaultsAsTheTabWritesThem) {
    const CliRun r = run({"distribution"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "⚫計算条件\nHrms = 1.000 m\n⚫Rayleigh分布に基づく波高分布\nH[10%] = 1.800 m\n"
              "Hc[10.0%] = 1.517 m\n");
}

TEST(CliDistribution, CurveIsTheNormalisedDensity) {
    const CliRun r = run({"--format", "csv", "distribution", "--curve"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "H (m),Density (1/m)");
    int rows = 0;
    double area = 0, lastX = 0;
    while (std::getline(lines, line)) {
        const auto comma = line.find(',');
        lastX = std::stod(line.substr(0, comma));
        area += std::stod(line.substr(comma + 1));
        ++rows;
    }
    EXPECT_EQ(rows, 10001);
    EXPECT_DOUBLE_EQ(lastX, 3.0);
    EXPECT_NEAR(area * 3.0 / 10000, 1.0, 1e-9);
}

// Choosing a distribution sets what the tab sets; an option given beside it wins.
TEST(CliDistribution, TheSelectorRulesApplyToTheOptions) {
    CliRun r = run({"--format", "json", "distribution", "--distribution", "weibull"});
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(inputOf(j, "reference"), "eta-rms");
    EXPECT_EQ(inputOf(j, "shape"), "2.126");
    r = run({"--format", "json", "distribution", "--distribution", "mendez", "--reference",
             "eta-rms", "--standard", "0.3", "--hrms-model", "battjes-groenendijk"});
    ASSERT_EQ(r.status, 0) << r.err;
    j = nlohmann::json::parse(r.out);
    EXPECT_EQ(inputOf(j, "hrms-model"), "battjes-groenendijk");
    EXPECT_EQ(j.at("lines")[2], "Hrms = 0.865 m");
    r = run({"--format", "json", "distribution", "--distribution", "battjes-groenendijk"});
    j = nlohmann::json::parse(r.out);
    EXPECT_EQ(inputOf(j, "reference"), "hrms");
}

TEST(CliDistribution, RefusalsNameTheirOption) {
    const struct {
        std::vector<const char*> args;
        const char* message;
    } cases[] = {
        {{"distribution", "--probability", "1"},
         "--probability: 上側確率Prは0より大きく1より小さい値にして下さい。"},
        {{"distribution", "--distribution", "goda", "--slope", "0"},
         "--slope: 合田のモデルでは海底勾配は>0でなければなりません。"},
        {{"distribution", "--distribution", "battjes-groenendijk", "--depth", "0"},
         "--depth: 水深は0より大きくして下さい。"},
    };
    for (const auto& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// The Mendez range question: "no" (the default) stops the run without a failure.
TEST(CliDistribution, MendezRangeQuestionFollowsAnswer) {
    CliRun r = run({"distribution", "--distribution", "mendez", "--slope", "0.001"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("形状パラメータκの算定式の適用範囲外です。"), std::string::npos);
    r = run({"--answer", "yes", "distribution", "--distribution", "mendez", "--slope", "0.001"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find(" 注意 Irが式の適用範囲(0.02<Ir<0.25)外です。"), std::string::npos);
}

TEST(CliBreaker, DefaultsAndItems) {
    CliRun r = run({"breaker", "--index", "nelson", "--item", "from-deep-water"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Nelson has only the depth item; slope 0.01 adds the constant-depth block.
    EXPECT_EQ(r.out,
              "緩斜面～水平床での限界波高(Nelson 1987)\n  Hmax/h = 0.815\n  Hmax = 4.075 m\n"
              "一定水深上での限界波高(Nelson 1994,1997)\n  Fc = 305.46\n  Hmax/h = 0.529\n"
              "  Hmax = 2.643 m\n");
    r = run({"--format", "csv", "breaker", "--index", "goda", "--item", "from-deep-water"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("hb_over_l0,hb/L0,"), std::string::npos) << r.out;
    r = run({"breaker", "--h0", "0", "--index", "singamsetti-wind"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("--h0: 沖波波高は0より大きくして下さい。"), std::string::npos) << r.err;
}

TEST(CliBreaker, BatchRunsEachRow) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("nagiro_breaker_" + std::to_string(getpid()) + ".csv");
    std::ofstream(path) << "index,slope\ngoda,0.01\nnelson,0.02\ngoda,0\n";
    const CliRun r = run({"--format", "csv", "breaker", "--batch", path.c_str()});
    std::filesystem::remove(path);
    EXPECT_EQ(r.status, 1);
    std::istringstream lines(r.out);
    std::string header, line;
    std::getline(lines, header);
    EXPECT_NE(header.find("error"), std::string::npos);
    int rows = 0;
    while (std::getline(lines, line))
        ++rows;
    EXPECT_EQ(rows, 3);
    EXPECT_NE(r.out.find("海底勾配は0より大きくして下さい。"), std::string::npos);
}

}  // namespace
}  // namespace nagiro::cli
