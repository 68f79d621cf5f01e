// The graph window's two exports, offscreen: the CSV file of the active series, and the SDF
// record whose header the user confirms (and may edit) in the data set's dialog before the
// samples are scaled; the refusals and cancels leave nothing behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "graph_window.h"
#include "header_dialog.h"
#include "recording_prompts.h"
#include "scripted_file_dialogs.h"
#include "temp_settings.h"
#include "timeseries/graph_export.h"

namespace nagiro::gui {
namespace {

using testing::RecordingPrompts;
using testing::ScriptedFileDialogs;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class GraphExportTest : public ::testing::Test {
  protected:
    testing::TempSettings temp;
    std::filesystem::path dir = std::filesystem::path(temp.path()).parent_path();
    std::vector<std::string> log;
    RecordingPrompts prompts{&log};
    ScriptedFileDialogs files;
    GraphWindow window;

    void SetUp() override {
        window.setPrompts(&prompts);
        window.setFileDialogs(&files);
        window.headerDialog()->setPrompts(&prompts);
        ChartModel& m = window.model();
        m.bottom.title = "t (s)";
        m.left.title = "η(m)";
        m.right.title = "u (m/s)";
        m.items = {"t (s)", "η(m)", "u[z=5m](m/s)", "v[z=5m](m/s)"};
        for (int s = 0; s < 3; ++s) {
            m.series[static_cast<std::size_t>(s)].active = true;
            m.series[static_cast<std::size_t>(s)].axis = s == 0 ? VertAxis::Left : VertAxis::Right;
        }
        setSpacing(0.08);
    }
    void setSpacing(double dx) {
        for (int s = 0; s < 3; ++s) {
            ChartSeries& series = window.model().series[static_cast<std::size_t>(s)];
            series.clear();
            for (int i = 0; i <= 100; ++i)
                series.add(dx * i, (s + 1) * 0.5 * std::cos(0.1 * i + s));
        }
    }
    std::string file(const char* name) const { return (dir / name).string(); }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(GraphExportTest, CsvWritesTheActiveSeries) {
    window.model().series[0].active = false;
    files.names = {file("curves.txt")};
    window.csvAction()->trigger();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].filter, "カンマ区切りファイル(*.csv)|*.csv");
    EXPECT_EQ(files.requests[0].defaultExtension, "csv");
    const std::string csv = readFile(file("curves.csv"));
    EXPECT_EQ(csv, GraphCsvText(window.model()));
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "t (s),u[z=5m](m/s),v[z=5m](m/s)");
    EXPECT_FALSE(std::filesystem::exists(file("curves.txt")));
    // Cancelled: nothing.
    window.csvAction()->trigger();
    EXPECT_EQ(entries(), std::vector<std::string>{"curves.csv"});
    EXPECT_TRUE(log.empty());
}

// 0.08 s between points is 80 msec; the header is confirmed as shown.
TEST_F(GraphExportTest, SdfWritesOneBurstAfterTheHeaderIsConfirmed) {
    files.names = {file("record.tsd")};
    HeaderDialog* dialog = window.headerDialog();
    bool shown = false;
    QTimer::singleShot(0, dialog, [&] {
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "時系列ファイルの保存");
        EXPECT_EQ(dialog->fileName(), file("record.sdf"));
        EXPECT_TRUE(dialog->EditIteration->isReadOnly());  // one burst is written
        EXPECT_EQ(dialog->EditSInt->text(), "0.08");
        EXPECT_EQ(dialog->StringGrid1->item(0, 1)->text(), "η");
        EXPECT_EQ(dialog->StringGrid1->item(1, 1)->text(), "u ");
        EXPECT_EQ(dialog->StringGrid1->item(1, 2)->text(), "m/s");
        dialog->BitBtn1->click();
    });
    window.sdfAction()->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(files.requests.at(0).filter, "時系列データファイル(*.sdf)|*.sdf");
    ASSERT_EQ(entries(), std::vector<std::string>{"record.sdf"}) << ::testing::PrintToString(log);
    SdfDataSet back;
    ASSERT_TRUE(back.ExecLoadHeader(file("record.sdf"), prompts));
    EXPECT_EQ(back.Nch, 3);
    EXPECT_EQ(back.NS, 101);
    EXPECT_EQ(back.DT, 80);
    EXPECT_EQ(back.SampInterUnit, tuMsec);
    EXPECT_EQ(back.Iteration, 1);
    std::vector<double> v;
    ASSERT_TRUE(back.LoadSDFChData(0, 2, v));
    for (std::size_t k = 0; k < v.size(); ++k)
        EXPECT_NEAR(v[k], window.model().series[2].y[k], back.A[2]);
    EXPECT_TRUE(log.empty());
}

// The user changes A of the first item in the dialog: the samples are scaled with it.
TEST_F(GraphExportTest, SdfSamplesUseTheScaleTheUserConfirmed) {
    files.names = {file("scaled.sdf")};
    HeaderDialog* dialog = window.headerDialog();
    QTimer::singleShot(0, dialog, [&] {
        dialog->StringGrid1->item(0, 3)->setText("0.01");
        dialog->BitBtn1->click();
    });
    window.sdfAction()->trigger();
    SdfDataSet back;
    ASSERT_TRUE(back.ExecLoadHeader(file("scaled.sdf"), prompts));
    EXPECT_EQ(back.A[0], 0.01f);
    ASSERT_TRUE(back.LoadSDFData(0));
    EXPECT_EQ(back.DataInt[0][0], std::lround(window.model().series[0].y[0] / 0.01f));
    // A scale too small for the values: the range error, and no file.
    files.names = {file("tiny.sdf")};
    QTimer::singleShot(0, dialog, [&] {
        dialog->StringGrid1->item(0, 3)->setText("1e-9");
        dialog->BitBtn1->click();
    });
    window.sdfAction()->trigger();
    EXPECT_EQ(log, std::vector<std::string>{"error: 範囲チェックエラー"});
    EXPECT_EQ(entries(), std::vector<std::string>{"scaled.sdf"});
}

TEST_F(GraphExportTest, SdfRefusedOrCancelledLeavesNothing) {
    setSpacing(0.0125);
    files.names = {file("r.sdf")};
    window.sdfAction()->trigger();
    EXPECT_EQ(log, std::vector<std::string>{"error: " + std::string(exportmsg::kIntervalRefused)});
    EXPECT_TRUE(entries().empty());
    setSpacing(0.1);
    log.clear();
    files.names = {file("c.sdf")};
    HeaderDialog* dialog = window.headerDialog();
    QTimer::singleShot(0, dialog, [&] { dialog->BitBtn2->click(); });
    window.sdfAction()->trigger();
    EXPECT_TRUE(entries().empty());
    EXPECT_FALSE(dialog->dataSet().SavePending());
    // The save dialog cancelled: no header dialog either.
    window.sdfAction()->trigger();
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(log.empty());
}

// A file a tool has loaded keeps its header in the data set after an export to another file.
TEST_F(GraphExportTest, TheLoadedFileKeepsItsHeader) {
    SdfDataSet& ds = window.headerDialog()->dataSet();
    {
        SdfDataSet other;
        other.Nch = 2;
        other.NS = 3;
        other.DT = 1;
        other.ReserveMemArea();
        RecordingPrompts yes(&log);
        yes.answerYes = true;
        ASSERT_TRUE(other.SaveHeaderAs(file("loaded.sdf"), yes));
        other.DataInt[1] = {7, 8, 9};
        ASSERT_TRUE(other.WriteSDFData(0));
    }
    ASSERT_TRUE(ds.ExecLoadHeader(file("loaded.sdf"), prompts));
    files.names = {file("export.sdf")};
    window.headerDialog()->isAutoMode = true;
    window.sdfAction()->trigger();
    window.headerDialog()->isAutoMode = false;
    EXPECT_TRUE(std::filesystem::exists(file("export.sdf")));
    EXPECT_EQ(ds.Nch, 2);
    EXPECT_EQ(ds.NS, 3);
    EXPECT_EQ(ds.SDFfile, file("loaded.sdf"));
    ASSERT_TRUE(ds.LoadBlockData(0, prompts));
    EXPECT_EQ(ds.DataInt[1], (std::vector<int16_t>{7, 8, 9}));
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
}

}  // namespace
}  // namespace nagiro::gui
