// nagiro-cli compare: the controller's verdicts as fields in JSON, the verdict codes in CSV,
// the table in text, and a batch over several waves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli_run.h"
#include "controllers/theory_comparison.h"

namespace nagiro::cli {
namespace {

TEST(CliCompare, JsonCarriesVerdictsAndReasonsAsFields) {
    const CliRun r =
        run({"compare", "--format", "json", "--depth", "10", "--period", "4", "--height", "0.5"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    const auto& theories = j.at("comparison").at("theories");
    ASSERT_EQ(theories.size(), 4u);
    EXPECT_EQ(theories[2].at("theory"), "cnoidal");
    EXPECT_EQ(theories[2].at("verdict"), "計算不能");
    EXPECT_FALSE(theories[2].at("reasons").empty());
    EXPECT_EQ(theories[3].at("verdict"), "適用範囲内");
    EXPECT_EQ(j.at("comparison").at("recommended"), "fourier");
    // The numbers are the controller's.
    SteadyWaveInputs in;
    in.depth = "10";
    in.period = "4";
    in.height = "0.5";
    const TheoryComparisonResult c = runTheoryComparison(in, CoefficientSet{});
    EXPECT_EQ(jsonValue(j, "fourier_wavelength"), c.columns[3].outputs.L);
    EXPECT_EQ(jsonValue(j, "recommended_theory"), 3.0);
}

TEST(CliCompare, TextShowsTheTableAndTheRecommendation) {
    const CliRun r = run({"compare"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(
        r.out.find("項目\t微小振幅波理論\t５次ストークス波理論\t５次クノイド波理論\tフーリエ近似法"
                   "\t差 (%)\n"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("判定\t適用範囲外\t適用範囲内\t適用範囲外\t適用範囲内"),
              std::string::npos);
    EXPECT_NE(r.out.find("推奨する理論: フーリエ近似法\n"), std::string::npos);
}

TEST(CliCompare, CsvHasVerdictCodes) {
    const CliRun r = run({"compare", "--format", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nstokes_verdict,５次ストークス波理論 判定,1,,適用範囲内\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\ncnoidal_verdict,５次クノイド波理論 判定,0,,適用範囲外: "),
              std::string::npos);
}

TEST(CliCompare, BatchRunsEveryRowAndNamesABadOne) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("compare_batch_" + std::to_string(::getpid()) + ".csv");
    std::ofstream(path) << "depth,period,height\n100,8,0.2\n2,12,0.5\n10,0,3\n";
    const CliRun r = run({"compare", "--format", "csv", "--batch", path.c_str()});
    std::filesystem::remove(path);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("recommended_theory"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--period: 波周期 T (s)は0より大きくして下さい。"), std::string::npos)
        << r.out;
}

TEST(CliCompare, TheoryAndGraphOptionsAreNotOffered) {
    EXPECT_EQ(run({"compare", "--theory", "stokes"}).status, 2);
    EXPECT_EQ(run({"compare", "--surface"}).status, 2);
}

}  // namespace
}  // namespace nagiro::cli
