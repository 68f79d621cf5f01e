// nagiro-cli sediment and quarry-rock: the panel's lines as text, typed numbers in JSON and
// CSV, the failures with their status, and a batch over both pages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "batch.h"
#include "cli_run.h"
#include "commands.h"

namespace nagiro::cli {
namespace {

const nlohmann::json& resultNamed(const nlohmann::json& j, const std::string& key) {
    for (const auto& r : j.at("results")) {
        if (r.at("key") == key)
            return r;
    }
    throw std::runtime_error("no " + key);
}

TEST(CliSediment, CriticalDepthAsTextAndJson) {
    CliRun r = run({"sediment", "--calculation", "critical-depth", "--height", "10", "--period",
                    "20", "--method", "initial"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "計算結果\n初期移動(石原・椹木1960)限界水深：200.254 m\n");
    CliRun j = run({"--format", "json", "sediment", "--calculation", "critical-depth"});
    ASSERT_EQ(j.status, 0) << j.err;
    const auto json = nlohmann::json::parse(j.out);
    const auto& h = resultNamed(json, "critical_depth");
    EXPECT_EQ(h.at("unit"), "m");
    EXPECT_NEAR(h.at("value").get<double>(), 14.786, 1e-3);
    EXPECT_EQ(json.at("inputs").at("method"), "surface");
}

TEST(CliSediment, FailuresStopWithStatusOne) {
    CliRun r = run({"sediment", "--calculation", "critical-depth", "--period", "0"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "計算結果\n");
    EXPECT_NE(r.err.find("--period: 波周期T(s)は0より大きくして下さい。"), std::string::npos)
        << r.err;
    CliRun bad = run({"sediment", "--height", "x"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("--height: 'x' は浮動小数点数ではありません"), std::string::npos)
        << bad.err;
}

TEST(CliSediment, IrregularSeaUsesTheSpectrumOfTheCoefficientSet) {
    CliRun r =
        run({"--format", "csv", "sediment", "--excursion-method", "irregular", "--hs", "--ts"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = readCsvRows(r.out);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], "semi_excursion");
    EXPECT_EQ(rows[2][0], "significant_velocity");
    EXPECT_GT(std::stod(rows[2][2]), 0);
}

TEST(CliQuarryRock, StableMassTableAndDamageRate) {
    CliRun r = run({"quarry-rock"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "設置形式\tMcr (t)\n単体設置\t2.484 \n群体設置\t0.497 \n囲い内群体設置\t0.099 \n"
              "Φcr = 2.80\nUp-* (m/s) = -1.5\nDcr = 0.985 m\n");
    CliRun d = run({"--format", "json", "quarry-rock", "--calculation", "damage-rate", "--m50",
                    "1000", "--mass-unit", "kg"});
    ASSERT_EQ(d.status, 0) << d.err;
    const auto json = nlohmann::json::parse(d.out);
    EXPECT_EQ(resultNamed(json, "damage_rate").at("text"), "23.8");
    EXPECT_EQ(resultNamed(json, "dn50").at("text"), "0.727");
}

TEST(CliQuarryRock, RefusalsNameTheirMessage) {
    CliRun r = run({"quarry-rock", "--damage-rate", "100"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("rd (%) には 0 より大きく 100 より小さい値を入力して下さい。"),
              std::string::npos)
        << r.err;
    CliRun u = run({"quarry-rock", "--mass-unit", "g"});
    EXPECT_EQ(u.status, 2);
}

TEST(CliQuarryRock, BatchOverBothPages) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("nagiro_quarry_" + std::to_string(getpid()) + ".csv");
    std::ofstream(path) << "calculation,ua,damage-rate\nstable-mass,2.5,10\ndamage-rate,2.5,10\n"
                           "stable-mass,0,10\n";
    CliRun r = run({"--format", "csv", "quarry-rock", "--batch", path.string().c_str()});
    std::filesystem::remove(path);
    EXPECT_EQ(r.status, 1);
    const auto rows = readCsvRows(r.out);
    ASSERT_EQ(rows.size(), 4u) << r.out;
    EXPECT_EQ(rows[0].back(), "error");
    EXPECT_EQ(rows[1].back(), "");
    EXPECT_EQ(rows[2].back(), "");
    EXPECT_NE(rows[3].back().find("Ua* (m/s) には 0 以外の値を入力して下さい。"),
              std::string::npos);
}

}  // namespace
}  // namespace nagiro::cli
