// nagiro-cli shoaling: the same numbers as the model, a profile file by its titles or by
// column numbers, the march as CSV, and the refusals naming their option.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "batch.h"
#include "cli_run.h"
#include "commands.h"
#include "controllers/shoaling_controller.h"

namespace nagiro::cli {
namespace {

TEST(CliShoaling, PrintsTheModelsNumbers) {
    CliRun r = run({"--format", "json", "shoaling", "--slope", "0.02", "--points", "2,4,6"});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    ShoalingInputs in;
    in.slope = "0.02";
    FixedAnswerPrompts prompts(false);
    const ShoalingResult model = runShoaling(in, CoefficientSet{}, {}, prompts, false);
    ASSERT_FALSE(model.failed()) << model.failure;
    ASSERT_EQ(model.run.points.size(), 3u);
    // Sorted deepest first: p1 is 6 m.
    EXPECT_EQ(jsonValue(j, "p1_hrms"), model.run.points[0].step.Hrms);
    EXPECT_EQ(jsonValue(j, "p3_hs"), model.run.points[2].step.Hs);
    EXPECT_EQ(jsonValue(j, "p2_setup"), model.run.points[1].step.eta);
}

class ProfileFile : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nagiro_shoaling_" + std::to_string(getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(ProfileFile, ColumnsByTitleOrByNumber) {
    // The same plane 1/50 beach as a file whose titles name the columns (in the other order),
    // and as one with the editor's titles read by column numbers.
    const std::string titled =
        write("titled.csv", "no,h (m),x (m)\r\n1,0,0\r\n2,10,500\r\n3,200,10000\r\n");
    const std::string numbered =
        write("numbered.csv", "距岸距離(m),水深(m)\n0,0\n500,10\n10000,200\n");
    CliRun a = run({"--format", "json", "shoaling", "--profile", titled.c_str(), "--points",
                    "100,200", "--offshore-end", "300", "--distance-axis"});
    ASSERT_EQ(a.status, 0) << a.err;
    CliRun b =
        run({"--format", "json", "shoaling", "--profile", numbered.c_str(), "--distance-column",
             "0", "--depth-column", "1", "--points", "100,200", "--offshore-end", "300"});
    ASSERT_EQ(b.status, 0) << b.err;
    CliRun plane = run({"--format", "json", "shoaling", "--slope", "0.02", "--points", "100,200",
                        "--offshore-end", "300", "--distance-axis"});
    ASSERT_EQ(plane.status, 0) << plane.err;
    const auto ja = nlohmann::json::parse(a.out), jb = nlohmann::json::parse(b.out),
               jp = nlohmann::json::parse(plane.out);
    EXPECT_EQ(jsonValue(ja, "p1_hs"), jsonValue(jb, "p1_hs"));
    EXPECT_EQ(jsonValue(ja, "p2_hs"), jsonValue(jb, "p2_hs"));
    // The march ends a step at every profile point, so the same beach as a plane slope is
    // stepped on another grid: the statistics agree to the discretisation.
    EXPECT_NEAR(jsonValue(jb, "p1_hs"), jsonValue(jp, "p1_hs"), 2e-3 * jsonValue(jp, "p1_hs"));
    EXPECT_NEAR(jsonValue(jb, "p2_hs"), jsonValue(jp, "p2_hs"), 2e-3 * jsonValue(jp, "p2_hs"));
}

TEST_F(ProfileFile, RefusalsNameTheProfile) {
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"x (m),h (m)\n0,0\n100,2\n", "データ数が足りません。"},
        {"x (m),h (m)\n0,0\n100,2\n50,3\n", "第１列目の離岸距離データは小さい方から"},
        {"x (m),h (m)\n0,0\n100,2\n200,abc\n", "海底断面データの4行目、2列目が数ではありません"},
        {"x (m),h (m)\n0,0\n100,3\n200,2\n300,5\n",
         "選択した計算方法は逆勾配斜面には適用できません。"},
    };
    for (const auto& c : cases) {
        const std::string path = write("p.csv", c.text);
        CliRun r =
            run({"shoaling", "--profile", path.c_str(), "--points", "50", "--offshore-end", "150"});
        EXPECT_EQ(r.status, 1) << c.text;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    CliRun missing = run({"shoaling", "--profile", (dir / "none.csv").c_str()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("--profile: 指定したファイルが見つかりません。"), std::string::npos)
        << missing.err;
}

TEST(CliShoaling, MarchAsCsvAndUnreachedPointsSaid) {
    CliRun r = run({"--format", "csv", "shoaling", "--slope", "0.02", "--march"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = readCsvRows(r.out);
    ASSERT_GT(rows.size(), 50u);
    EXPECT_EQ(rows[0][0], "x (m)");
    EXPECT_EQ(rows[0][8], "eta (m)");
    // Seaward first, and inside the range (depths 0 to 10 m on a 1/50 slope: 0 to 500 m).
    EXPECT_GT(std::stod(rows[1][0]), std::stod(rows.back()[0]));
    EXPECT_LE(std::stod(rows[1][0]), 500);

    CliRun dry = run({"shoaling", "--slope", "0.02", "--tide", "-1", "--points", "0.5,3"});
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_NE((dry.out + dry.err).find("推定位置 h = 0.5 m まで波が到達しませんでした。"),
              std::string::npos)
        << dry.err << dry.out;
}

TEST(CliShoaling, RefusalsNameTheirOption) {
    const struct {
        std::vector<const char*> args;
        const char* message;
    } cases[] = {
        {{"shoaling", "--points", "0,2"}, "--points: 推定場所の位置は>0として下さい。"},
        {{"shoaling", "--points", "2,x"}, "--points: 'x' は浮動小数点数ではありません"},
        {{"shoaling", "--height", "0"}, "波高 H は0より大きくして下さい。"},
        {{"shoaling", "--slope", "-0.1"}, "海底勾配を0より大きくして下さい。"},
        {{"shoaling", "--period", "abc"}, "--period: 'abc' は浮動小数点数ではありません"},
        {{"shoaling", "--velocity", "--velocity-method", "fourier", "--z", "-1"},
         "--z: z は0以上にして下さい。"},
        {{"shoaling", "--velocity", "--breaker-rule", "ratio", "--ratio-limit", "0"},
         "--ratio-limit: H/h は0より大きくして下さい。"},
        {{"shoaling", "--velocity", "--velocity-method", "fourier", "--fourier-order", "0"},
         "--fourier-order:"},
    };
    for (const auto& c : cases) {
        CliRun r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(CliShoaling, VelocityColumnsFollowTheMethod) {
    const struct {
        std::vector<const char*> args;
        std::vector<std::string> titles;  // the velocity columns after the statistics
        std::vector<std::string> keys;    // of the first point
    } cases[] = {
        {{"--velocity-method", "finite-amplitude", "--velocity-display", "hrms"},
         {"Uc_Hrms(m/s)"},
         {"p1_uc"}},
        {{"--velocity-method", "isobe-horikawa", "--velocity-display", "h1_250"},
         {"Uc_H1/250(m/s)", "Ut_H1/250(m/s)"},
         {"p1_uc", "p1_ut"}},
        {{"--velocity-method", "elfrink", "--velocity-display", "hs"},
         {"Uc_Hs(m/s)", "Ut_Hs(m/s)", "tc_Hs(s)"},
         {"p1_uc", "p1_ut", "p1_tc"}},
        // The waveform of the highest wave: by its method, or as the display of another one.
        {{}, {"UAiry (m/s)", "Ua* (m/s)", "Tpp* (s)", "Tzp* (s)"}, {"p1_ua", "p1_tzp"}},
        // A theory method cannot show the waveform: its display moves to Uc_Hrms.
        {{"--velocity-method", "fourier", "--velocity-display", "waveform"},
         {"Uc_Hrms(m/s)"},
         {"p1_uc"}},
    };
    for (const auto& c : cases) {
        std::vector<const char*> args = {"--format", "json", "shoaling",
                                         "--slope",  "0.02", "--velocity"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        CliRun r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        CliRun text = run({args.begin() + 2, args.end()});
        const std::string header = text.out.substr(0, text.out.find('\n'));
        std::string expected = "サーフビートによる水位変動ζrms (m)";
        for (const std::string& t : c.titles)
            expected += "\t" + t;
        EXPECT_TRUE(header.ends_with(expected)) << header;
        const nlohmann::json j = nlohmann::json::parse(r.out);
        for (const std::string& key : c.keys)
            EXPECT_NE(jsonValue(j, key), 0) << key;
    }
}

TEST(CliShoaling, MarchCarriesTheVelocityAndItsRule) {
    CliRun r = run({"--format", "csv", "shoaling", "--slope", "0.02", "--march", "--velocity",
                    "--velocity-method", "finite-amplitude", "--breaker-rule", "ratio"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = readCsvRows(r.out);
    ASSERT_GT(rows.size(), 50u);
    ASSERT_EQ(rows[0].size(), 12u);
    EXPECT_EQ(rows[0][10], "U (m/s)");
    EXPECT_EQ(rows[0][11], "rule");
    std::set<std::string> rules;
    for (size_t i = 1; i < rows.size(); ++i)
        rules.insert(rows[i][11]);
    // Stokes offshore, cnoidal nearer the shore, the breaking-point velocity in the surf zone.
    EXPECT_TRUE(rules.count("fallback") && rules.count("theory") && rules.count("breaking"))
        << r.out.substr(0, 2000);
}

TEST(CliShoaling, EnergyFluxModelsByChoice) {
    const struct {
        std::vector<const char*> args;
        std::string header;  // the result table's titles
    } cases[] = {
        {{"--model", "bj"}, "h (m)\tHrms (m)\tHs (m)\t浅水係数Ks\t水位上昇量η(m)"},
        {{"--model", "tg"}, "h (m)\tHrms (m)\tHs (m)"},
        {{"--model", "bj", "--velocity", "--flux-velocity", "urms"},
         "h (m)\tHrms (m)\tHs (m)\t浅水係数Ks\t水位上昇量η(m)\tUrms"},
        {{"--model", "tg", "--velocity", "--flux-velocity", "um", "--friction"},
         "h (m)\tHrms (m)\tHs (m)\tUm"},
        {{"--model", "bj", "--velocity", "--friction", "--friction-velocity", "single-wave"},
         "h (m)\tHrms (m)\tHs (m)\t浅水係数Ks\t水位上昇量η(m)\tUAiry (m/s)\tUa* (m/s)\tTpp* "
         "(s)\tTzp* (s)"},
    };
    for (const auto& c : cases) {
        std::vector<const char*> args = {"shoaling", "--slope", "0.02"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        CliRun r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.header);
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 4) << r.out;
    }
    // The r.m.s. height and the peak period: 3 m significant is 3/1.4157 m r.m.s. offshore,
    // and Ks = Hrms/H0 of that height.
    CliRun j = run({"--format", "json", "shoaling", "--model", "bj", "--slope", "0.02"});
    ASSERT_EQ(j.status, 0) << j.err;
    const nlohmann::json json = nlohmann::json::parse(j.out);
    EXPECT_DOUBLE_EQ(jsonValue(json, "p1_ks"), jsonValue(json, "p1_hrms") / (3 / 1.4157));
    EXPECT_DOUBLE_EQ(jsonValue(json, "p1_hs"), 1.4157 * jsonValue(json, "p1_hrms"));
    // Friction takes energy out.
    CliRun rough =
        run({"--format", "json", "shoaling", "--model", "bj", "--slope", "0.02", "--friction"});
    ASSERT_EQ(rough.status, 0) << rough.err;
    EXPECT_LT(jsonValue(nlohmann::json::parse(rough.out), "p3_hrms"), jsonValue(json, "p3_hrms"));
}

TEST(CliShoaling, EnergyFluxModelsTakeAFallingProfile) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("nagiro_bar_" + std::to_string(getpid())))
            .string();
    // A bar: the depth falls from 3 m to 2 m seaward of the trough.
    std::ofstream(path, std::ios::binary) << "x (m),h (m)\n0,0\n100,3\n200,2\n300,5\n2000,60\n";
    for (const char* model : {"bj", "tg"}) {
        CliRun r = run({"shoaling", "--model", model, "--profile", path.c_str(), "--points",
                        "50,150,250", "--offshore-end", "300"});
        EXPECT_EQ(r.status, 0) << model << r.err;
    }
    CliRun goda = run(
        {"shoaling", "--profile", path.c_str(), "--points", "50,150,250", "--offshore-end", "300"});
    EXPECT_EQ(goda.status, 1);
    std::filesystem::remove(path);
    CliRun q = run({"shoaling", "--model", "bj", "--velocity", "--upper-probability", "1"});
    EXPECT_EQ(q.status, 1);
    EXPECT_NE(
        q.err.find("--upper-probability: 最大波高の上側確率は0より大きく1より小さくして下さい。"),
        std::string::npos)
        << q.err;
}

}  // namespace
}  // namespace nagiro::cli
