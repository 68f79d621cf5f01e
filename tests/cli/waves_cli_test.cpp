// nagiro-cli waves: the statistics of a record read from an SDF or TSD file, the wave list,
// the band-pass filter, and the refusals naming their option or the missing sample.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

#include "cli_run.h"
#include "commands.h"
#include "timeseries/record_file.h"
#include "timeseries/sdf_data_set.h"

namespace nagiro::cli {
namespace {

constexpr double kPi = std::numbers::pi;

// Each test gets a folder named after the process id, created in SetUp and removed with everything
// in it in TearDown.
class WavesCli : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nagiro_cli_waves_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string file(const char* name) { return (dir / name).string(); }

    // One interval item "η" in m (A = 0.0001) sampled every 500 ms, ns samples per burst,
    // `bursts` bursts of value(i) (NaN: a missing sample); one burst item beside it.
    void writeRecord(const std::string& path, int ns, const std::function<double(int)>& value,
                     int bursts = 1) {
        // Any question SaveHeaderAs asks is answered Yes.
        FixedAnswerPrompts yes(true);
        SdfDataSet ds;
        ds.Nch = 1;
        ds.Nch2 = 1;
        ds.NS = ns;
        ds.DT = 500;
        ds.SampInterUnit = tuMsec;
        ds.Iteration = static_cast<int16_t>(bursts);
        ds.BurstInterval = 1;
        ds.BurstInterUnit = tuHr;
        ds.ChItem[0] = "η";
        ds.ChScale[0] = "m";
        // Samples are stored as integers of value / 0.0001, so a reading of 0.98079 m becomes
        // 9808; the largest value written here, 3 m in a third burst, is 30000 and stays inside
        // the 16-bit range.
        ds.A[0] = 0.0001f;
        ds.ChItem[1] = "Hs";
        ds.ChScale[1] = "m";
        ds.A[1] = 0.01f;
        ds.ReserveMemArea();
        ASSERT_TRUE(ds.SaveHeaderAs(path, yes));
        // The extension picks the writer, so a .tsd path gets the same header and samples through
        // WriteTSDData.
        const bool sdf = HasExtension(path, ".SDF");
        for (int k = 0; k < bursts; ++k) {
            for (int i = 0; i < ns; ++i) {
                // Burst k is the same shape scaled by k + 1, so burst 2 is twice as high and burst
                // 3 three times.
                const double v = value(i) * (k + 1);
                ds.DataInt[0][static_cast<std::size_t>(i)] =
                    std::isnan(v) ? ErrorDataCode : static_cast<int16_t>(std::lround(v / 0.0001));
            }
            // The burst item holds one value per burst; it does not vary between bursts.
            ds.DataInt2 = {100};
            ASSERT_TRUE(sdf ? ds.WriteSDFData(k) : ds.WriteTSDData(k));
        }
    }
};

// One period is 16 samples, 8 s at 0.5 s; the half-sample shift keeps every sample off zero, and
// the highest sample, at i = 3, is sin(7π/16) = 0.98079, so each wave is 2 × 0.98079 = 1.962 m
// high.
double Sine(int i) {
    return std::sin(2 * kPi * (i + 0.5) / 16);
}

// The Part's record, d[i] = sin(2π(i + 0.5)/16), i = 0..159, sampled every 0.5 s.
TEST_F(WavesCli, UpCrossingOfTheSineRecord) {
    writeRecord(file("s.sdf"), 160, Sine);
    CliRun r = run({"waves", file("s.sdf").c_str(), "--item", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    // 160 samples are ten periods, but up-crossing yields only 8 whole waves, too few for H1/10
    // and H1/3, which print "-".
    EXPECT_EQ(r.out,
              "Number of waves =8\n"
              "Hmax =1.962 m, Tmax =8.000 s\n"
              "H1/10 = -, T1/10 = - (fewer than 30 waves)\n"
              "H1/3 = -, T1/3 = - (fewer than 15 waves)\n"
              "Hmean =1.962 m, Tmean =8.000 s\n"
              "Hrms =1.962 m\n");
    EXPECT_EQ(r.err, "");
}

// Samples 7 and 8 are +sin(π/16) and −sin(π/16), so linear interpolation puts the first
// down-crossing halfway between 3.5 s and 4.0 s, at 3.75 s; the wave ends one period later at
// 11.75 s.
TEST_F(WavesCli, DownCrossingListsNineWavesFrom3_75s) {
    writeRecord(file("s.sdf"), 160, Sine);
    CliRun r = run({"--format", "csv", "waves", file("s.sdf").c_str(), "--item", "1",
                    "--down-crossing", "--list"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "No.,st (s),et (s),H (m),Hc (m),T (s),Tzp (s),Tpp (s)");
    std::getline(lines, line);
    EXPECT_EQ(line.substr(0, 15), "1,3.75,11.75,1.");
    // Starts at 1 for the row already read; the loop counts the rest, nine rows in all.
    int rows = 1;
    while (std::getline(lines, line))
        ++rows;
    EXPECT_EQ(rows, 9);
}

// 528 samples per burst; in burst 3 every wave is 3 × 2 × sin(7π/16) = 5.885 m, so H1/10, H1/3 and
// Hrms all equal Hmax, within the 0.0001 m quantisation.
TEST_F(WavesCli, JsonCarriesTheTypedValues) {
    // Three bursts, the third with three times the height; 31 waves of 16 samples.
    writeRecord(file("s.sdf"), 16 * 33, Sine, 3);
    CliRun r =
        run({"--format", "json", "waves", file("s.sdf").c_str(), "--item", "1", "--burst", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    std::map<std::string, double> v;
    for (const auto& e : j.at("results"))
        v[e.at("key").get<std::string>()] = e.at("value").get<double>();
    EXPECT_EQ(v.at("wave_count"), 31);
    EXPECT_NEAR(v.at("hmax"), 3 * 2 * std::sin(7 * kPi / 16), 2e-4);
    EXPECT_NEAR(v.at("h1_10"), v.at("hmax"), 1e-4);
    EXPECT_NEAR(v.at("h1_3"), v.at("hmax"), 1e-4);
    EXPECT_NEAR(v.at("t1_3"), 8.0, 1e-9);
    EXPECT_NEAR(v.at("hrms"), v.at("hmax"), 1e-4);
    EXPECT_EQ(j.at("inputs").at("burst"), "3");
    EXPECT_EQ(j.at("inputs").at("crossing"), "up");
}

// The same samples written as SDF and as TSD must give byte-identical statistics and wave lists.
TEST_F(WavesCli, TsdGivesTheSameAnswer) {
    writeRecord(file("s.sdf"), 160, Sine);
    writeRecord(file("s.tsd"), 160, Sine);
    CliRun a = run({"waves", file("s.sdf").c_str(), "--item", "1", "--list"});
    CliRun b = run({"waves", file("s.tsd").c_str(), "--item", "1", "--list"});
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(a.out, b.out);
}

// A long wave of 16 s with a ripple of 2 s: without the filter the ripple makes waves of its
// own; the band 0.01–0.2 Hz leaves the eight long waves (320 samples: the any-length transform).
TEST_F(WavesCli, BandPassLeavesTheLongWaves) {
    // A long wave of 32 samples (16 s) plus a ripple of amplitude 0.6 with 4 samples (2 s, 0.5
    // Hz); the band's upper edge at 0.2 Hz keeps 0.0625 Hz and removes the ripple.
    auto twoWaves = [](int i) {
        return std::sin(2 * kPi * (i + 0.5) / 32) + 0.6 * std::sin(2 * kPi * i / 4.0);
    };
    writeRecord(file("b.sdf"), 320, twoWaves);
    CliRun raw = run({"waves", file("b.sdf").c_str(), "--item", "1"});
    ASSERT_EQ(raw.status, 0) << raw.err;
    EXPECT_EQ(raw.out.substr(0, raw.out.find('\n')), "Number of waves =28");
    CliRun f = run({"waves", file("b.sdf").c_str(), "--item", "1", "--band", "0.01", "0.2"});
    ASSERT_EQ(f.status, 0) << f.err;
    EXPECT_EQ(f.out.substr(0, f.out.find('\n')), "Number of waves =8");
    EXPECT_NE(f.out.find("Tmean =16.000 s"), std::string::npos) << f.out;
}

TEST_F(WavesCli, ZeroLevelGivenOrTheMean) {
    // Lifted by 2 m, the record never crosses the default zero level of 0, so no wave is counted.
    writeRecord(file("o.sdf"), 160, [](int i) { return 2.0 + Sine(i); });
    CliRun zero = run({"waves", file("o.sdf").c_str(), "--item", "1"});
    ASSERT_EQ(zero.status, 0) << zero.err;
    EXPECT_EQ(zero.out.substr(0, zero.out.find('\n')), "Number of waves =0");
    EXPECT_NE(zero.out.find("Hmax = -, Tmax = - (no wave)"), std::string::npos) << zero.out;
    // Over ten whole periods the sine sums to zero, so the mean is 2 and "mean" and "2" must give
    // identical output.
    CliRun mean = run({"waves", file("o.sdf").c_str(), "--item", "1", "--zero-level", "mean"});
    ASSERT_EQ(mean.status, 0) << mean.err;
    EXPECT_EQ(mean.out.substr(0, mean.out.find('\n')), "Number of waves =8");
    CliRun given = run({"waves", file("o.sdf").c_str(), "--item", "1", "--zero-level", "2"});
    EXPECT_EQ(given.out, mean.out);
}

// Missing samples at the start are skipped and said; one later stops the analysis and the
// filter, naming the sample counted from 1.
TEST_F(WavesCli, MissingSamples) {
    // The first four samples are missing: the analysis skips them and still finds 8 waves, while
    // the filter refuses because the very first sample is missing.
    writeRecord(file("m.sdf"), 160, [](int i) { return i < 4 ? std::nan("") : Sine(i); });
    CliRun lead = run({"waves", file("m.sdf").c_str(), "--item", "1"});
    ASSERT_EQ(lead.status, 0) << lead.err;
    EXPECT_NE(lead.out.find("Number of waves =8\n"), std::string::npos);
    // A warning goes to stderr in every format.
    EXPECT_EQ(lead.err, "先頭の 4 個の欠測データを除いて解析しました。\n");
    CliRun leadCsv = run({"--format", "csv", "waves", file("m.sdf").c_str(), "--item", "1"});
    EXPECT_EQ(leadCsv.err, "先頭の 4 個の欠測データを除いて解析しました。\n");
    CliRun filtered = run({"waves", file("m.sdf").c_str(), "--item", "1", "--band", "0.01", "0.5"});
    EXPECT_EQ(filtered.status, 1);
    EXPECT_EQ(filtered.err, "1 番目のデータが欠測値のため、フィルタをかけられません。\n");

    // A missing sample at index 80 is reported as the 81st, counting from 1.
    writeRecord(file("g.sdf"), 160, [](int i) { return i == 80 ? std::nan("") : Sine(i); });
    CliRun gap = run({"waves", file("g.sdf").c_str(), "--item", "1"});
    EXPECT_EQ(gap.status, 1);
    EXPECT_EQ(gap.err, "81 番目のデータが欠測値のため、ゼロクロス解析できません。\n");
}

TEST_F(WavesCli, RefusalsNameTheirOption) {
    writeRecord(file("s.sdf"), 160, Sine);
    // Item 2 is a burst item: only item 1 has a record.
    CliRun item = run({"waves", file("s.sdf").c_str(), "--item", "2"});
    // Only interval items can be analysed, and the record has one, so the allowed range is 1 to 1;
    // likewise there is only one burst.
    EXPECT_EQ(item.status, 1);
    EXPECT_EQ(item.err, "--item: 範囲チェックエラー (allowed: 1 to 1)\n");
    CliRun burst = run({"waves", file("s.sdf").c_str(), "--item", "1", "--burst", "2"});
    EXPECT_EQ(burst.status, 1);
    EXPECT_EQ(burst.err, "--burst: 範囲チェックエラー (allowed: 1 to 1)\n");
    CliRun band = run({"waves", file("s.sdf").c_str(), "--item", "1", "--band", "0.5", "0.1"});
    EXPECT_EQ(band.status, 1);
    EXPECT_EQ(band.err,
              "--band: フィルタの周波数は 0 ≦ 低域遮断周波数 < 高域遮断周波数 で与えて下さい。\n");
    CliRun level = run({"waves", file("s.sdf").c_str(), "--item", "1", "--zero-level", "x"});
    EXPECT_EQ(level.status, 1);
    EXPECT_EQ(level.err,
              "--zero-level: 'x' は浮動小数点数ではありません (allowed: a decimal number)\n");
    CliRun oneBand = run({"waves", file("s.sdf").c_str(), "--item", "1", "--band", "0.5"});
    // A --band with a single value, or a command with no --item, is a usage error with status 2,
    // not a refused value.
    EXPECT_EQ(oneBand.status, 2);
    CliRun noItem = run({"waves", file("s.sdf").c_str()});
    EXPECT_EQ(noItem.status, 2);
    CliRun missing = run({"waves", file("none.sdf").c_str(), "--item", "1"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, file("none.sdf") + " を開けません\n");
}

// --batch: one run per row, the columns named after the options of the descriptors; a row that
// fails gets its message and the others go on (status 1).
TEST_F(WavesCli, BatchRunsEveryRow) {
    // Two bursts in the SDF, so row 1 can ask for burst 2, whose waves are twice as high: 2 × 2 ×
    // sin(7π/16).
    writeRecord(file("s.sdf"), 160, Sine, 2);
    writeRecord(file("s.tsd"), 160, Sine);
    const std::string csv = file("rows.csv");
    std::ofstream(csv) << "file,item,burst,crossing,low-frequency,high-frequency\n"
                       << file("s.sdf") << ",1,2,up,,\n"
                       << file("s.tsd") << ",1,1,down,0.01,0.5\n"
                       << file("s.sdf") << ",2,1,up,,\n";
    // Row 3 asks for the burst item and fails; its message goes to stderr with the row number and
    // into that row's "error" field, while rows 1 and 2 still produce results.
    CliRun r = run({"--format", "json", "waves", "--batch", csv.c_str()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "row 3: --item: 範囲チェックエラー (allowed: 1 to 1)\n");
    const auto j = nlohmann::json::parse(r.out);
    ASSERT_EQ(j.size(), 3u);
    EXPECT_EQ(jsonValue(j[0], "wave_count"), 8);
    EXPECT_NEAR(jsonValue(j[0], "hmax"), 2 * 2 * std::sin(7 * kPi / 16), 2e-4);
    EXPECT_EQ(jsonValue(j[1], "wave_count"), 9);
    EXPECT_EQ(j[1].at("inputs").at("crossing"), "down");
    EXPECT_EQ(j[1].at("inputs").at("low-frequency"), "0.01");
    EXPECT_TRUE(j[0].at("error").is_null());
    EXPECT_EQ(j[2].at("error"), "--item: 範囲チェックエラー (allowed: 1 to 1)");

    // The output columns come in a fixed order, the input options followed by the results and
    // "error", whatever order or subset of columns the batch file gives.
    std::ofstream(csv) << "file,item\n" << file("s.tsd") << ",1\n";
    CliRun ok = run({"--format", "csv", "waves", "--batch", csv.c_str()});
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_EQ(ok.out.substr(0, ok.out.find('\n')),
              "crossing,file,item,burst,zero-level,low-frequency,high-frequency,wave_count,hmax,"
              "tmax,hmean,tmean,hrms,error");
}

// The file by --file or as FILE, the crossing by --crossing or --down-crossing: the same runs.
// Without a file or an item the command is a usage error.
TEST_F(WavesCli, OptionsOfTheDescriptors) {
    // Both spellings must produce the same output; down-crossing gives 9 waves where up-crossing
    // gives 8.
    writeRecord(file("s.sdf"), 160, Sine);
    CliRun a = run({"waves", file("s.sdf").c_str(), "--item", "1", "--down-crossing"});
    CliRun b = run({"waves", "--file", file("s.sdf").c_str(), "--item", "1", "--crossing", "down"});
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.out.substr(0, a.out.find('\n')), "Number of waves =9");
    // Separate --low-frequency and --high-frequency values are checked with the same rule and
    // reported under --band.
    CliRun band = run({"waves", file("s.sdf").c_str(), "--item", "1", "--low-frequency", "0.5",
                       "--high-frequency", "0.1"});
    EXPECT_EQ(band.status, 1);
    EXPECT_EQ(band.err,
              "--band: フィルタの周波数は 0 ≦ 低域遮断周波数 < 高域遮断周波数 で与えて下さい。\n");
    EXPECT_EQ(run({"waves", "--item", "1"}).status, 2);
    EXPECT_EQ(run({"waves", "--file", file("s.sdf").c_str()}).status, 2);
}

// --output writes the record as analysed (the kind by its extension), never over the input.
TEST_F(WavesCli, OutputIsTheRecordAsAnalysed) {
    writeRecord(file("s.sdf"), 160, Sine, 2);
    const std::string out = file("out.tsd");
    // Burst 2 alone is written, so the output has one burst whose samples are 2 × Sine(i), within
    // half a quantisation step plus a small slack.
    CliRun r = run(
        {"waves", file("s.sdf").c_str(), "--item", "1", "--burst", "2", "--output", out.c_str()});
    ASSERT_EQ(r.status, 0) << r.err;
    FixedAnswerPrompts no(false);
    const TimeSeriesRecord written = readRecord(out, no);
    ASSERT_EQ(written.header.burstCount, 1);
    EXPECT_EQ(written.header.items[0].name, "η");
    EXPECT_EQ(written.header.items[0].unit, "m");
    EXPECT_EQ(written.header.sampling, (TimeStep{500, tuMsec}));
    const ItemSamples& s = written.bursts[0].items[0];
    ASSERT_EQ(s.size(), 160u);
    for (int i = 0; i < 160; ++i)
        EXPECT_NEAR(s.values[static_cast<std::size_t>(i)], 2 * Sine(i), 0.5e-4 + 1e-6) << i;

    // Naming the input as the output is refused with status 1 before anything is written.
    CliRun same =
        run({"waves", file("s.sdf").c_str(), "--item", "1", "--output", file("s.sdf").c_str()});
    EXPECT_EQ(same.status, 1);
    EXPECT_EQ(same.err, file("s.sdf") + " は入力ファイルのため上書き出来ません。\n");
    // An extension that is neither SDF nor TSD is a usage error (status 2), and no file is
    // created.
    CliRun csv =
        run({"waves", file("s.sdf").c_str(), "--item", "1", "--output", file("out.csv").c_str()});
    EXPECT_EQ(csv.status, 2);
    EXPECT_FALSE(std::filesystem::exists(file("out.csv")));
}

}  // namespace
}  // namespace nagiro::cli
