#include "timeseries/header_editor.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/calc_error.h"
#include "timeseries/date_time.h"
#include "timeseries_test_support.h"

namespace nagiro {
namespace {

using testing::ScratchDir;
using testing::ScriptPrompts;

// Two interval items and a burst item, DT = 2 sec, three bursts.
void FillHeader(SdfDataSet& ds) {
    ds.Comment = "line 1\r\nline 2  \r\n\x01 ";
    ds.Nch = 2;
    ds.Nch2 = 1;
    ds.NS = 4;
    ds.DT = 2;
    ds.SampInterUnit = tuSec;
    ds.Iteration = 3;
    ds.BurstInterval = 30;
    ds.BurstInterUnit = tuMin;
    ds.StartTime = EncodeDateTime(2024, 5, 6, 7, 8, 9, 10);
    ds.ChItem[0] = "η";
    ds.ChScale[0] = "cm";
    ds.A[0] = 0.1f;
    ds.ChItem[1] = "u";
    ds.ChScale[1] = "m/s";
    ds.A[1] = 0.001f;
    ds.B[1] = -2.5f;
    ds.ChItem[2] = "Hs";
    ds.ChScale[2] = "m";
    ds.A[2] = 1.234568e7f;
    ds.ReserveMemArea();
}

TEST(HeaderEditor, DisplayShowsTheHeaderForLoadAndSave) {
    SdfDataSet ds;
    FillHeader(ds);
    const HeaderView load = DisplayHeader(ds, TAccessMode::mdLoad);
    EXPECT_EQ(load.caption, "時系列ファイルの読込み");
    EXPECT_EQ(load.confirmButton, "読込み");
    EXPECT_FALSE(load.burstUnitEnabled);
    EXPECT_FALSE(load.iterationEditable);
    EXPECT_EQ(load.comment, "line 1\nline 2");
    EXPECT_EQ(load.startTime, "2024/05/06 07:08:09 010");
    EXPECT_EQ(load.lastTime, "2024/05/06 08:08:15 010");  // + 2·30 min + 3·2 s
    EXPECT_EQ(load.sampleSize, "4");
    EXPECT_EQ(load.nch, "2");
    EXPECT_EQ(load.nch2, "1");
    EXPECT_EQ(load.iteration, "3");
    EXPECT_EQ(load.samplingInterval, "2");
    EXPECT_EQ(load.samplingUnit, tuSec);
    EXPECT_TRUE(load.burstIntervalVisible);
    EXPECT_EQ(load.burstInterval, "30");
    EXPECT_EQ(load.burstUnit, tuMin);
    ASSERT_EQ(load.rows.size(), 3u);
    EXPECT_EQ(load.rows[0], (HeaderRow{"η", "cm", "0.1", "0"}));
    EXPECT_EQ(load.rows[1], (HeaderRow{"u", "m/s", "0.001", "-2.5"}));
    EXPECT_EQ(load.rows[2], (HeaderRow{"Hs", "m", "1.234568E07", "0"}));

    ds.Iteration = 1;
    const HeaderView save = DisplayHeader(ds, TAccessMode::mdSave);
    EXPECT_EQ(save.caption, "時系列ファイルの保存");
    EXPECT_EQ(save.confirmButton, "保存");
    EXPECT_TRUE(save.burstUnitEnabled);
    EXPECT_TRUE(save.iterationEditable);
    EXPECT_FALSE(save.burstIntervalVisible);
    EXPECT_EQ(ds.acMode, TAccessMode::mdSave);
}

// DT 2 sec shown in msec is 2000, DT unchanged; typing 2000 then sets DT = 2000 msec.
TEST(HeaderEditor, SamplingUnitBoxChangesOnlyTheDisplay) {
    SdfDataSet ds;
    FillHeader(ds);
    EXPECT_EQ(ChooseSamplingUnit(ds, tuMsec), "2000");
    EXPECT_EQ(ds.DT, 2);
    EXPECT_EQ(ds.SampInterUnit, tuSec);
    EXPECT_EQ(ds.TimeScale, "msec");
    EXPECT_EQ(ChooseSamplingUnit(ds, tuMin), "0.03333333");
    EXPECT_EQ(ChooseSamplingUnit(ds, tuMsec), "2000");
    ScriptPrompts prompts;
    std::string text;
    ASSERT_TRUE(EditSamplingInterval(ds, "2000", tuMsec, prompts, text));
    EXPECT_EQ(ds.DT, 2000);
    EXPECT_EQ(ds.SampInterUnit, tuMsec);
    EXPECT_EQ(text, "2000");
    EXPECT_TRUE(ds.isChanged);
    EXPECT_TRUE(prompts.log.empty());
}

TEST(HeaderEditor, SamplingIntervalMustBeAPositiveInteger) {
    for (const char* bad : {"0.5", "-3", "0", "", "abc"}) {
        SdfDataSet ds;
        FillHeader(ds);
        ScriptPrompts prompts;
        std::string text = "kept";
        EXPECT_FALSE(EditSamplingInterval(ds, bad, tuSec, prompts, text)) << bad;
        EXPECT_EQ(ds.DT, 2) << bad;
        EXPECT_EQ(text, "kept");
        EXPECT_FALSE(ds.isChanged);
        EXPECT_EQ(prompts.log,
                  std::vector<std::string>{"error: " + std::string(headermsg::kPositiveInteger)});
    }
}

TEST(HeaderEditor, StoreReadsEveryTextBeforeStoring) {
    SdfDataSet ds;
    FillHeader(ds);
    HeaderTexts t = DisplayHeader(ds, TAccessMode::mdSave);
    t.comment = "new\ncomment";
    t.startTime = "2025/01/02 03:04:05 678";
    t.iteration = "5";
    t.burstUnit = tuHr;
    t.rows[0] = {"水位", "m", "0.01", "1.5"};
    StoreHeaderFromDialog(ds, t);
    EXPECT_EQ(ds.Comment, "new\r\ncomment");
    EXPECT_EQ(ds.StartTime, EncodeDateTime(2025, 1, 2, 3, 4, 5, 678));
    EXPECT_EQ(ds.Iteration, 5);
    EXPECT_EQ(ds.BurstInterUnit, tuHr);
    EXPECT_EQ(ds.ChItem[0], "水位");
    EXPECT_EQ(ds.A[0], 0.01f);
    EXPECT_EQ(ds.B[0], 1.5f);
    // Without milliseconds.
    t.startTime = "2025/01/02 03:04:05";
    StoreHeaderFromDialog(ds, t);
    EXPECT_EQ(ds.StartTime, EncodeDateTime(2025, 1, 2, 3, 4, 5, 0));

    // A bad cell stops the store with the data set untouched.
    HeaderTexts bad = t;
    bad.comment = "changed";
    bad.rows[2][3] = "x";
    EXPECT_THROW(StoreHeaderFromDialog(ds, bad), CalcError);
    EXPECT_EQ(ds.Comment, "new\r\ncomment");
    bad = t;
    bad.startTime = "2025/13/02 03:04:05";
    try {
        StoreHeaderFromDialog(ds, bad);
        ADD_FAILURE();
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "'2025/13/02 03:04:05' は正しい日付と時刻ではありません");
    }
    bad = t;
    bad.rows[1][2] = "inf";
    EXPECT_THROW(StoreHeaderFromDialog(ds, bad), CalcError);
    bad = t;
    bad.iteration = "40000";
    EXPECT_THROW(StoreHeaderFromDialog(ds, bad), CalcError);
    EXPECT_EQ(ds.Iteration, 5);
}

std::vector<HeaderRow> Grid() {
    return {{"a", "b", "1", "2"}, {"c", "d", "3", "4"}, {"e", "f", "5", "6"}};
}

TEST(HeaderEditor, CopyPasteAndDeleteInBlockMode) {
    auto g = Grid();
    EXPECT_EQ(GridCopyText(g, {0, 1, 1, 2}), "b\t1\r\nd\t3\r\n");
    // One block written whole from the top-left cell; one trailing CR LF is dropped.
    EXPECT_TRUE(GridPaste(g, {1, 0, 1, 0}, "x\ty\r\n"));
    EXPECT_EQ(g[1], (HeaderRow{"x", "y", "3", "4"}));
    // Repeated across and down to cover the selection.
    g = Grid();
    EXPECT_TRUE(GridPaste(g, {0, 2, 2, 3}, "9"));
    for (const auto& row : g) {
        EXPECT_EQ(row[2], "9");
        EXPECT_EQ(row[3], "9");
    }
    EXPECT_EQ(g[0][1], "b");
    // A repeat is cut at the selection; the first block is not; the grid's edge cuts both.
    g = Grid();
    EXPECT_TRUE(GridPaste(g, {0, 0, 2, 0}, "p\tq\r\nr\ts"));
    EXPECT_EQ(g[0], (HeaderRow{"p", "q", "1", "2"}));
    EXPECT_EQ(g[1], (HeaderRow{"r", "s", "3", "4"}));
    EXPECT_EQ(g[2], (HeaderRow{"p", "f", "5", "6"}));
    g = Grid();
    EXPECT_TRUE(GridPaste(g, {2, 3, 2, 3}, "m\tn\r\no\tp"));
    EXPECT_EQ(g[2][3], "m");
    // An empty line pastes an empty cell.
    g = Grid();
    EXPECT_TRUE(GridPaste(g, {0, 0, 0, 0}, "\r\n"));
    EXPECT_EQ(g[0][0], "");
    EXPECT_FALSE(GridPaste(g, {0, 0, 0, 0}, ""));
    g = Grid();
    GridClear(g, {1, 1, 5, 9});
    EXPECT_EQ(g[1], (HeaderRow{"c", "", "", ""}));
    EXPECT_EQ(g[2], (HeaderRow{"e", "", "", ""}));
    EXPECT_EQ(g[0], Grid()[0]);
}

class HeaderCommands : public ::testing::Test {
  protected:
    ScratchDir dir;
    std::string file(const char* name) { return dir.file(name); }
    void writeFile(const std::string& path) {
        SdfDataSet ds;
        FillHeader(ds);
        ScriptPrompts yes;
        yes.otherwise = true;
        ASSERT_TRUE(ds.SaveHeaderAs(path, yes));
        for (int k = 0; k < ds.Iteration; ++k) {
            ds.DataInt[0] = {1, 2, 3, static_cast<int16_t>(k)};
            ds.DataInt[1] = {4, 5, 6, 7};
            ds.DataInt2 = {8};
            ASSERT_TRUE(HasExtension(path, ".SDF") ? ds.WriteSDFData(k) : ds.WriteTSDData(k));
        }
    }
};

TEST_F(HeaderCommands, SaveTakesTheKindOfTheCommand) {
    SdfDataSet ds;
    FillHeader(ds);
    ds.Iteration = 0;  // a header alone
    HeaderTexts t = DisplayHeader(ds, TAccessMode::mdSave);
    t.iteration = "0";
    ScriptPrompts prompts;
    EXPECT_EQ(SaveHeaderCommand(ds, file("typed.tsd"), TFileKind::flkdSDF, t, prompts),
              file("typed.sdf"));
    EXPECT_TRUE(std::filesystem::exists(file("typed.sdf")));
    EXPECT_FALSE(std::filesystem::exists(file("typed.tsd")));
    // The right extension in another case is kept.
    EXPECT_EQ(SaveHeaderCommand(ds, file("x.TSD"), TFileKind::flkdTSD, t, prompts), file("x.TSD"));
    EXPECT_TRUE(prompts.log.empty());
}

TEST_F(HeaderCommands, DeclinedSavePutsTheHeaderBack) {
    writeFile(file("old.sdf"));
    SdfDataSet ds;
    FillHeader(ds);
    HeaderTexts t = DisplayHeader(ds, TAccessMode::mdSave);
    t.comment = "edited";
    t.rows[0][0] = "edited";
    ScriptPrompts no;
    EXPECT_EQ(SaveHeaderCommand(ds, file("old.sdf"), TFileKind::flkdSDF, t, no), "");
    EXPECT_EQ(no.log, std::vector<std::string>{"warning: " + std::string(sdfmsg::kFileExists)});
    EXPECT_EQ(ds.ChItem[0], "η");
    EXPECT_EQ(CommentForMemo(ds.Comment), "line 1\nline 2");
    EXPECT_FALSE(ds.SavePending());
}

// The loaded TSD file is never overwritten; the loaded SDF file only after a Yes, and then
// through a new file that replaces it when complete, so its bursts can still be read.
TEST_F(HeaderCommands, TheLoadedFileIsReadUntilTheSaveIsComplete) {
    writeFile(file("in.tsd"));
    SdfDataSet ds;
    ScriptPrompts prompts;
    ASSERT_TRUE(ds.ExecLoadHeader(file("in.tsd"), prompts));
    HeaderTexts t = DisplayHeader(ds, TAccessMode::mdSave);
    EXPECT_THROW(SaveHeaderCommand(ds, file("in.tsd"), TFileKind::flkdTSD, t, prompts), CalcError);

    writeFile(file("in.sdf"));
    SdfDataSet sdf;
    ASSERT_TRUE(sdf.ExecLoadHeader(file("in.sdf"), prompts));
    t = DisplayHeader(sdf, TAccessMode::mdSave);
    t.rows[0][0] = "renamed";
    ScriptPrompts yes;
    yes.otherwise = true;
    ASSERT_EQ(SaveHeaderCommand(sdf, file("in.sdf"), TFileKind::flkdSDF, t, yes), file("in.sdf"));
    EXPECT_EQ(yes.log,
              std::vector<std::string>{"warning: " + std::string(sdfmsg::kOverwriteLoaded)});
    for (int k = 0; k < sdf.Iteration; ++k) {
        ASSERT_TRUE(sdf.LoadBlockData(k, yes));  // still the old file
        EXPECT_EQ(sdf.DataInt[0][3], k);
        ASSERT_TRUE(sdf.WriteSDFData(k));
    }
    EXPECT_FALSE(sdf.SavePending());
    SdfDataSet back;
    ASSERT_TRUE(back.ExecLoadHeader(file("in.sdf"), prompts));
    EXPECT_EQ(back.ChItem[0], "renamed");
    ASSERT_TRUE(back.LoadBlockData(2, prompts));
    EXPECT_EQ(back.DataInt[0][3], 2);
}

TEST_F(HeaderCommands, LoadOffersToKeepAnEditedSdfHeader) {
    writeFile(file("a.sdf"));
    SdfDataSet ds;
    ScriptPrompts prompts;
    prompts.answers = {true};
    ASSERT_TRUE(ds.ExecLoadHeader(file("a.sdf"), prompts));
    HeaderTexts t = DisplayHeader(ds, TAccessMode::mdLoad);
    t.rows[1][1] = "cm/s";
    ds.isChanged = true;
    ASSERT_TRUE(LoadHeaderCommand(ds, t, prompts));
    EXPECT_EQ(ds.DataInt[1][0], 4);
    EXPECT_EQ(prompts.log,
              std::vector<std::string>{"warning: " + std::string(headermsg::kParametersChanged)});
    EXPECT_TRUE(ds.isChanged);  // the result of the header write
    SdfDataSet back;
    ASSERT_TRUE(back.ExecLoadHeader(file("a.sdf"), prompts));
    EXPECT_EQ(back.ChScale[1], "cm/s");

    writeFile(file("a.tsd"));
    SdfDataSet tsd;
    ScriptPrompts info;
    ASSERT_TRUE(tsd.ExecLoadHeader(file("a.tsd"), info));
    t = DisplayHeader(tsd, TAccessMode::mdLoad);
    tsd.isChanged = true;
    ASSERT_TRUE(LoadHeaderCommand(tsd, t, info));
    EXPECT_EQ(info.log, std::vector<std::string>{"information: " +
                                                 std::string(headermsg::kTsdKeepsNoChanges)});
    EXPECT_FALSE(tsd.isChanged);
}

}  // namespace
}  // namespace nagiro
