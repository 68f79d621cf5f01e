// nagiro-cli velocity-series and height-series: records in, a record out, written only after a
// finished run and never over an input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli_run.h"
#include "commands.h"
#include "timeseries/record_file.h"
#include "timeseries/record_writer.h"

namespace nagiro::cli {
namespace {

class SeriesCli : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nagiro_series_" + std::to_string(getpid()));
    FixedAnswerPrompts prompts{true};

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string file(const std::string& name) const { return (dir / name).string(); }

    // An hourly record of one burst with the given items.
    std::string write(const std::string& name,
                      const std::vector<std::pair<std::string, std::vector<double>>>& items) {
        RecordHeader h;
        h.samplesPerBurst = static_cast<int32_t>(items.front().second.size());
        h.sampling = {1, tuHr};
        h.startTime = 45000;
        for (const auto& item : items)
            h.items.push_back({item.first, "m", {}});
        TimeSeriesRecord r = TimeSeriesRecord::missingSamples(h);
        for (size_t j = 0; j < items.size(); ++j)
            for (size_t i = 0; i < items[j].second.size(); ++i)
                r.bursts[0].items[j].set(i, items[j].second[i]);
        const std::string path = file(name);
        writeRecord(path, r, *RecordKindOf(path), prompts);
        return path;
    }
};

TEST_F(SeriesCli, VelocityThenHeight) {
    const std::string waves = write("waves.tsd", {{"Hs", {1, 2, 3}}, {"Ts", {8, 9, 10}}});
    const std::string tide = write("tide.sdf", {{"Tide", {0, 0.5, 1}}});
    const std::string out = file("velocity.sdf");
    CliRun v = run({"velocity-series", "--wave-file", waves.c_str(), "--tide-file", tide.c_str(),
                    "--model", "bj", "--velocity", "--flux-velocity", "us", "--points", "4",
                    "--save-tide", "--save-ts", "--output", out.c_str()});
    ASSERT_EQ(v.status, 0) << v.err;
    EXPECT_NE(v.out.find("データ数 = 3"), std::string::npos) << v.out;
    const TimeSeriesRecord velocity = readRecord(out, prompts);
    ASSERT_EQ(velocity.header.items.size(), 4u);  // Ts, Tide, Hrms(4m), Us(4m)
    EXPECT_EQ(velocity.header.items[3].name, "Us(4m)");
    EXPECT_GT(velocity.bursts[0].items[3].values[2], 0.3);

    // The velocity record as the input of the height tool: tide, Us, and Ts for the period.
    const std::string heights = file("heights.tsd");
    CliRun h = run({"height-series", out.c_str(), "--mean-depth", "4", "--tide-item", "2",
                    "--velocity-item", "4", "--period-item", "1", "--output", heights.c_str()});
    ASSERT_EQ(h.status, 0) << h.err;
    const TimeSeriesRecord height = readRecord(heights, prompts);
    ASSERT_EQ(height.header.items.size(), 4u);
    EXPECT_EQ(height.header.items[3].name, "Hs");
    EXPECT_GT(height.bursts[0].items[3].values[2], 1);
}

TEST_F(SeriesCli, AFailedRunLeavesTheOldOutputAndAnInputIsNeverOverwritten) {
    const std::string waves = write("waves.tsd", {{"Hs", {1, 2}}, {"Ts", {8, 9}}});
    const std::string tide = write("tide.tsd", {{"Tide", {0, 0.5}}});
    const std::string out = file("out.tsd");
    std::ofstream(out) << "keep me";
    // Goda's model is refused: nothing is written.
    CliRun goda = run({"velocity-series", "--wave-file", waves.c_str(), "--tide-file", tide.c_str(),
                       "--model", "goda", "--output", out.c_str()});
    EXPECT_EQ(goda.status, 1);
    EXPECT_NE(goda.err.find("この計算方法は不規則波に適用できません。"), std::string::npos)
        << goda.err;
    std::ifstream kept(out);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
    // The output may not be one of the inputs.
    CliRun onto = run({"velocity-series", "--wave-file", waves.c_str(), "--tide-file", tide.c_str(),
                       "--output", tide.c_str()});
    EXPECT_EQ(onto.status, 1);
    EXPECT_NE(onto.err.find("入力ファイルのため上書き出来ません。"), std::string::npos) << onto.err;
    EXPECT_EQ(readRecord(tide, prompts).header.items[0].name, "Tide");
    CliRun sdf = run({"height-series", waves.c_str(), "--output", file("h.sdf").c_str()});
    EXPECT_EQ(sdf.status, 2);
}

}  // namespace
}  // namespace nagiro::cli
