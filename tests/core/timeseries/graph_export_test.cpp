#include "timeseries/graph_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/calc_error.h"
#include "format/number_format.h"
#include "timeseries/date_time.h"
#include "timeseries_test_support.h"

namespace nagiro {
namespace {

using testing::ScratchDir;
using testing::ScriptPrompts;

// Series1 elevation on the left axis, Series2 and Series3 velocities on the right, points
// every dx seconds.
ChartModel VelocityChart(double dx, std::size_t n = 5) {
    ChartModel chart = ChartModel::GraphWindowChart();
    chart.bottom.title = "t (s)";
    chart.left.title = "η (m)";
    chart.right.title = "u(m/s)";
    chart.items = {"t (s)", "η(m)", "u1(m/s)", "u2(m/s)"};
    for (std::size_t s = 0; s < 3; ++s) {
        ChartSeries& series = chart.series[s];
        series.active = true;
        series.axis = s == 0 ? VertAxis::Left : VertAxis::Right;
        for (std::size_t k = 0; k < n; ++k) {
            const double t = dx * static_cast<double>(k);
            series.add(t, (static_cast<double>(s) + 1) * std::sin(t + static_cast<double>(s)));
        }
    }
    return chart;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GraphExport, CsvOfSeries2And3TakesXFromSeries2) {
    ChartModel chart = VelocityChart(0.5, 3);
    chart.series[0].active = false;
    chart.series[0].x = {100, 200, 300};  // not exported
    chart.series[1].x = {0, 0.5, 1};
    chart.series[1].y = {1, -2.5, 1.0 / 3.0};
    chart.series[2].y = {4, 5, 6};
    EXPECT_EQ(GraphCsvText(chart),
              "t (s),u1(m/s),u2(m/s)\r\n"
              "0,1,4\r\n"
              "0.5,-2.5,5\r\n"
              "1,0.3333333,6\r\n");
}

TEST(GraphExport, ShorterSeriesLeaveEmptyFields) {
    ChartModel chart = VelocityChart(1, 4);
    chart.series[1].x.resize(2);
    chart.series[1].y.resize(2);
    chart.series[2].clear();
    const std::string csv = GraphCsvText(chart);
    EXPECT_EQ(csv.substr(csv.find("\r\n") + 2),
              "0,0,1.682942,\r\n"
              "1,0.841471,1.818595,\r\n"
              "2,0.9092974,,\r\n"
              "3,0.14112,,\r\n");
    // The first active series has no points: the rows and their x come from the next one.
    chart.series[0].clear();
    const std::string csv2 = GraphCsvText(chart);
    EXPECT_EQ(csv2, "t (s),η(m),u1(m/s),u2(m/s)\r\n0,,1.682942,\r\n1,,1.818595,\r\n");
    // Nothing active: the title of x alone.
    for (auto& s : chart.series)
        s.active = false;
    EXPECT_EQ(GraphCsvText(chart), "t (s)\r\n");
}

// The command line's style: printf's %.15g and LF, the same rows and empty fields.
TEST(GraphExport, CommandLineStyleHasFifteenDigitsAndLineFeeds) {
    ChartModel chart = VelocityChart(1, 3);
    chart.series[1].y = {1.0 / 3.0, -2.5e-9, 1e21};
    chart.series[2].x.resize(2);
    chart.series[2].y = {0.1, 123456789012345678.0};
    EXPECT_EQ(GraphCsvText(chart, kCommandLineCsv),
              "t (s),η(m),u1(m/s),u2(m/s)\n"
              "0,0,0.333333333333333,0.1\n"
              "1,0.841470984807897,-2.5e-09,1.23456789012346e+17\n"
              "2,0.909297426825682,1e+21,\n");
}

// Across the chunks of rows every number is printf's %.15g (the 15-digit writer is checked
// against printf itself).
TEST(GraphExport, CommandLineStyleOfALongGraphIsPrintfs) {
    constexpr std::size_t n = 70'000;
    const ChartModel chart = VelocityChart(0.001, n);
    std::string expected = "t (s),η(m),u1(m/s),u2(m/s)\n";
    char number[40];
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t s = 0; s < 4; ++s) {
            const double v = s == 0 ? chart.series[0].x[k] : chart.series[s - 1].y[k];
            std::snprintf(number, sizeof number, "%.15g", v);
            expected += (s == 0 ? "" : ",") + std::string(number);
        }
        expected += '\n';
    }
    EXPECT_EQ(GraphCsvText(chart, kCommandLineCsv), expected);
}

TEST(GraphExport, CsvIsWrittenWholeAndTheKindFollowsTheCommand) {
    ScratchDir dir;
    const ChartModel chart = VelocityChart(0.1, 3);
    const std::string path = WithExtension(dir.file("curves.txt"), ".csv");
    EXPECT_EQ(path, dir.file("curves.csv"));
    std::ofstream(path) << "old";
    SaveGraphCsv(chart, path);
    EXPECT_EQ(readFile(path), GraphCsvText(chart));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_THROW(SaveGraphCsv(chart, path), CalcError);
    EXPECT_EQ(readFile(path), GraphCsvText(chart));
}

// Long graphs are formatted in chunks of rows on several threads and written piece by
// piece: every row is there once, in order.
TEST(GraphExport, LongGraphsKeepEveryRowInOrder) {
    ScratchDir dir;
    constexpr std::size_t n = 100'000;
    const ChartModel chart = VelocityChart(0.001, n);
    const std::string path = dir.file("long.csv");
    SaveGraphCsv(chart, path);
    const std::string csv = readFile(path);
    EXPECT_EQ(csv, GraphCsvText(chart));
    std::size_t rows = 0, at = csv.find("\r\n") + 2;
    for (std::size_t k = 0; k < n; ++k, ++rows) {
        const std::size_t end = csv.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << k;
        const std::string row = csv.substr(at, end - at);
        ASSERT_EQ(row.substr(0, row.find(',')), FormatGeneral(chart.series[0].x[k], 7, 2)) << k;
        at = end + 2;
    }
    EXPECT_EQ(at, csv.size());
    EXPECT_EQ(rows, n);
}

TEST(GraphExport, WithExtensionReplacesOnlyTheNamesExtension) {
    EXPECT_EQ(WithExtension("a.txt", ".sdf"), "a.sdf");
    EXPECT_EQ(WithExtension("a.SDF", ".sdf"), "a.sdf");
    EXPECT_EQ(WithExtension("/d/a", ".sdf"), "/d/a.sdf");
    EXPECT_EQ(WithExtension("/d.x/a", ".sdf"), "/d.x/a.sdf");
    EXPECT_EQ(WithExtension("/d/.hidden", ".csv"), "/d/.hidden.csv");
    EXPECT_EQ(WithExtension("/d/a.b.tsd", ".sdf"), "/d/a.b.sdf");
}

TEST(GraphExport, SdfEntryFollowsTheBottomAxis) {
    ChartModel chart;
    chart.bottom.title = "t (s)";
    EXPECT_TRUE(SdfExportAvailable(chart));
    chart.bottom.title = "u (m/s)";
    EXPECT_FALSE(SdfExportAvailable(chart));
    chart.bottom.title = "主波向からの偏角（°）";
    EXPECT_FALSE(SdfExportAvailable(chart));
}

TEST(GraphExport, ScaleFromTheLargestMagnitude) {
    // m = 1.5: o = 4.578E-5, v = 1E-5, A = 5E-5.
    EXPECT_FLOAT_EQ(SdfExportScale(1.5), 5e-5f);
    // m = 32767: o = 1 exactly: A = 1.
    EXPECT_FLOAT_EQ(SdfExportScale(32767), 1.0f);
    EXPECT_FLOAT_EQ(SdfExportScale(3.2767 * 3), 3e-4f);
    // A series of zeros.
    EXPECT_EQ(SdfExportScale(0), 1.0f);
}

TEST(GraphExport, SpacingsOfWholeMillisecondsOrSeconds) {
    struct Case {
        double dx;
        int32_t dt;
        uint8_t unit;
    };
    for (const Case c : {Case{0.1, 100, tuMsec}, Case{0.05, 50, tuMsec}, Case{2, 2, tuSec},
                         Case{0.5, 500, tuMsec}, Case{1.0005, 1, tuSec}}) {
        ScriptPrompts prompts;
        SdfDataSet ds;
        ASSERT_TRUE(PrepareSdfExport(VelocityChart(c.dx), ds, prompts, 45000.5)) << c.dx;
        EXPECT_EQ(ds.DT, c.dt) << c.dx;
        EXPECT_EQ(ds.SampInterUnit, c.unit) << c.dx;
        EXPECT_TRUE(prompts.log.empty());
    }
    for (double dx : {0.0125, 0.0, -0.1, 0.0001}) {
        ScriptPrompts prompts;
        SdfDataSet ds;
        EXPECT_FALSE(PrepareSdfExport(VelocityChart(dx), ds, prompts, 0)) << dx;
        ASSERT_EQ(prompts.log.size(), 1u);
        EXPECT_EQ(prompts.log[0], "error: " + std::string(exportmsg::kIntervalRefused));
        EXPECT_EQ(ds.Nch, 0);
    }
    ScriptPrompts prompts;
    SdfDataSet ds;
    EXPECT_FALSE(PrepareSdfExport(VelocityChart(0.1, 1), ds, prompts, 0));
    EXPECT_EQ(prompts.log, std::vector<std::string>{"error: データが足りません。"});
}

TEST(GraphExport, HeaderFromTheChart) {
    ChartModel chart = VelocityChart(0.1, 6);
    chart.series[1].clear();  // active, on the right axis, no points: an item of zeros
    ScriptPrompts prompts;
    SdfDataSet ds;
    ds.BurstInterval = 7;
    ds.Comment = "old";
    ASSERT_TRUE(PrepareSdfExport(chart, ds, prompts, 45000.25));
    EXPECT_EQ(ds.Nch, 3);
    EXPECT_EQ(ds.Nch2, 0);
    EXPECT_EQ(ds.NS, 6);
    EXPECT_EQ(ds.Iteration, 1);
    EXPECT_EQ(ds.BurstInterval, 7);
    EXPECT_EQ(ds.BurstInterUnit, tuMin);
    EXPECT_EQ(ds.Comment, "");
    EXPECT_EQ(ds.StartTime, 45000.25);
    EXPECT_EQ(ds.ChItem[0], "η ");
    EXPECT_EQ(ds.ChScale[0], "m");
    EXPECT_EQ(ds.ChItem[1], "u");
    EXPECT_EQ(ds.ChScale[1], "m/s");
    EXPECT_EQ(ds.A[1], 1.0f);
    EXPECT_EQ(ds.B[2], 0.0f);
    EXPECT_EQ(ds.DataInt[0].size(), 6u);
}

TEST(GraphExport, TitlesWithoutAPairOfParenthesesAreNamesOnly) {
    ChartModel chart = VelocityChart(1, 3);
    chart.left.title = "elevation";
    chart.right.title = "u (m/s";
    ScriptPrompts prompts;
    SdfDataSet ds;
    ASSERT_TRUE(PrepareSdfExport(chart, ds, prompts, 0));
    EXPECT_EQ(ds.ChItem[0], "elevation");
    EXPECT_EQ(ds.ChScale[0], "");
    EXPECT_EQ(ds.ChItem[1], "u (m/s");
    EXPECT_EQ(ds.ChScale[1], "");
}

TEST(GraphExport, RawValuesUseTheConfirmedScale) {
    ChartModel chart = VelocityChart(0.1, 4);
    ScriptPrompts prompts;
    SdfDataSet ds;
    ASSERT_TRUE(PrepareSdfExport(chart, ds, prompts, 0));
    // The user doubles A and sets an offset in the header dialog.
    ds.A[0] = 0.001f;
    ds.B[0] = 0.5f;
    FillSdfExportData(chart, ds);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(ds.DataInt[0][k], RoundHalfAway((chart.series[0].y[k] - 0.5f) / 0.001f)) << k;
    }
    // A scale too small for the values stops with the range error.
    ds.A[2] = 1e-6f;
    EXPECT_THROW(
        {
            try {
                FillSdfExportData(chart, ds);
            } catch (const CalcError& e) {
                EXPECT_STREQ(e.what(), "範囲チェックエラー");
                throw;
            }
        },
        CalcError);
}

TEST(GraphExport, SdfRoundTripWithAShortSeries) {
    ScratchDir dir;
    ChartModel chart = VelocityChart(0.05, 40);
    chart.series[2].x.resize(30);
    chart.series[2].y.resize(30);
    chart.series[1].y[3] = std::nan("");
    ScriptPrompts prompts;
    SdfDataSet ds;
    ASSERT_TRUE(ExportGraphSdf(chart, ds, dir.file("out.tsd"), prompts, 45000));
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.tsd")));
    SdfDataSet back;
    ASSERT_TRUE(back.ExecLoadHeader(dir.file("out.sdf"), prompts));
    EXPECT_EQ(back.isFileKind, TFileKind::flkdSDF);
    EXPECT_EQ(back.Nch, 3);
    EXPECT_EQ(back.NS, 40);
    EXPECT_EQ(back.DT, 50);
    EXPECT_EQ(back.SampInterUnit, tuMsec);
    for (int j = 0; j < 3; ++j) {
        std::vector<double> v;
        ASSERT_TRUE(back.LoadSDFChData(0, j, v));
        const ChartSeries& s = chart.series[static_cast<std::size_t>(j)];
        for (std::size_t k = 0; k < 40; ++k) {
            if (k >= s.y.size() || std::isnan(s.y[k])) {
                EXPECT_EQ(v[k], MissingPhysicalValue) << j << " " << k;
            } else {
                EXPECT_NEAR(v[k], s.y[k], back.A[static_cast<std::size_t>(j)] / 2 * 1.0001)
                    << j << " " << k;
            }
        }
    }
    // An existing file is kept without a Yes.
    const std::string before = readFile(dir.file("out.sdf"));
    ScriptPrompts no;
    EXPECT_FALSE(ExportGraphSdf(VelocityChart(0.1), ds, dir.file("out.sdf"), no, 0));
    EXPECT_EQ(no.log, std::vector<std::string>{"warning: " + std::string(sdfmsg::kFileExists)});
    EXPECT_EQ(readFile(dir.file("out.sdf")), before);
}

TEST(GraphExport, NowIsToday) {
    const double now = NowDateTime();
    EXPECT_GT(now, EncodeDateTime(2024, 1, 1, 0, 0, 0, 0));
    EXPECT_LT(now, EncodeDateTime(2200, 1, 1, 0, 0, 0, 0));
}

}  // namespace
}  // namespace nagiro
