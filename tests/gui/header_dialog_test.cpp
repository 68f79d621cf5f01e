// The data set's header dialog and the progress dialog, offscreen: the texts shown for load and
// save, the sampling-interval field and unit box, the grid's block copy, paste and delete,
// the load and save commands with their questions, and a long header update that shows its
// progress and can be cancelled.
#include "header_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "progress_dialog.h"
#include "recording_prompts.h"
#include "scripted_file_dialogs.h"
#include "temp_settings.h"
#include "timeseries/date_time.h"

namespace nagiro::gui {
namespace {

using testing::RecordingPrompts;
using testing::ScriptedFileDialogs;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class HeaderDialogTest : public ::testing::Test {
  protected:
    testing::TempSettings temp;  // a scratch folder
    std::vector<std::string> log;
    RecordingPrompts prompts{&log};
    ScriptedFileDialogs files;
    SdfDataSet ds;
    HeaderDialog dialog{ds};

    void SetUp() override {
        dialog.setPrompts(&prompts);
        dialog.setFileDialogs(&files);
    }
    std::string file(const char* name) {
        return (std::filesystem::path(temp.path()).parent_path() / name).string();
    }

    // Two interval items and a burst item, NS = 127 (one 256-byte record per burst, the same
    // bytes in SDF versions 3 and 4), DT = 2 sec, `bursts` bursts.
    static void fill(SdfDataSet& d, int bursts) {
        d.Comment = "観測";
        d.Nch = 1;
        d.Nch2 = 1;
        d.NS = 127;
        d.DT = 2;
        d.SampInterUnit = tuSec;
        d.Iteration = static_cast<int16_t>(bursts);
        d.BurstInterval = 1;
        d.BurstInterUnit = tuHr;
        d.StartTime = EncodeDateTime(2024, 5, 6, 7, 8, 9, 0);
        d.ChItem[0] = "η";
        d.ChScale[0] = "cm";
        d.A[0] = 0.1f;
        d.ChItem[1] = "Hs";
        d.ChScale[1] = "m";
        d.A[1] = 0.01f;
        d.ReserveMemArea();
    }
    void writeFile(const std::string& path, int bursts) {
        SdfDataSet d;
        fill(d, bursts);
        RecordingPrompts yes(&log);
        yes.answerYes = true;
        ASSERT_TRUE(d.SaveHeaderAs(path, yes));
        for (int k = 0; k < bursts; ++k) {
            for (int i = 0; i < d.NS; ++i)
                d.DataInt[0][static_cast<std::size_t>(i)] = static_cast<int16_t>(i + k);
            d.DataInt2 = {static_cast<int16_t>(k)};
            ASSERT_TRUE(HasExtension(path, ".SDF") ? d.WriteSDFData(k) : d.WriteTSDData(k));
        }
        log.clear();
    }
};

TEST_F(HeaderDialogTest, InitialState) {
    EXPECT_EQ(dialog.StringGrid1->columnCount(), 5);
    QStringList heading;
    for (int c = 0; c < 5; ++c)
        heading << dialog.StringGrid1->horizontalHeaderItem(c)->text();
    EXPECT_EQ(heading, QStringList({"No.", "Item", "Unit", "A", "B"}));
    ASSERT_EQ(dialog.ComboBoxSITUnit->count(), 9);
    EXPECT_EQ(dialog.ComboBoxSITUnit->itemText(0), "usec");
    EXPECT_EQ(dialog.ComboBoxSITUnit->itemText(8), "yr");
    EXPECT_EQ(dialog.ComboBoxSITUnit->currentText(), "sec");
    EXPECT_EQ(dialog.ComboBoxBITUnit->currentText(), "sec");
    EXPECT_EQ(dialog.editMode(), HeaderDialog::EditMode::edBlock);
    EXPECT_EQ(dialog.StatusPanel0->width(), 200);
    EXPECT_EQ(dialog.CopyAction->text(), "コピー(&C)");
    EXPECT_EQ(dialog.PasteAction->text(), "貼り付け(&P)");
    QApplication::clipboard()->clear();
    emit dialog.PopupMenu1->aboutToShow();
    EXPECT_FALSE(dialog.PasteAction->isEnabled());
    QApplication::clipboard()->setText("x");
    emit dialog.PopupMenu1->aboutToShow();
    EXPECT_TRUE(dialog.PasteAction->isEnabled());
}

// A save in auto mode writes the header under the kind of the command, whatever was typed.
TEST_F(HeaderDialogTest, SaveWritesTheKindOfTheCommand) {
    fill(ds, 1);
    dialog.setFileName(file("typed.tsd"));
    dialog.isAutoMode = true;
    ASSERT_EQ(dialog.SaveHeader(TFileKind::flkdSDF), QDialog::Accepted)
        << ::testing::PrintToString(log);
    EXPECT_EQ(dialog.savedPath(), file("typed.sdf"));
    EXPECT_EQ(dialog.fileName(), file("typed.sdf"));
    EXPECT_EQ(dialog.windowTitle(), "時系列ファイルの保存");
    EXPECT_EQ(dialog.BitBtn1->text(), "保存");
    ASSERT_TRUE(ds.WriteSDFData(0));
    EXPECT_TRUE(std::filesystem::exists(file("typed.sdf")));
    EXPECT_FALSE(std::filesystem::exists(file("typed.tsd")));
    EXPECT_TRUE(log.empty());
}

// Load: the texts shown; a unit edited in the grid is offered to be written back; Yes does.
TEST_F(HeaderDialogTest, LoadShowsTheHeaderAndKeepsAnEditOnYes) {
    writeFile(file("a.sdf"), 2);
    prompts.answerYes = true;
    bool checked = false;
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), "時系列ファイルの読込み");
        EXPECT_EQ(dialog.BitBtn1->text(), "読込み");
        EXPECT_EQ(dialog.Memo1->toPlainText(), "観測");
        EXPECT_EQ(dialog.EdtStartTime->text(), "2024/05/06 07:08:09 000");
        EXPECT_EQ(dialog.LblSampleSize->text(), "127");
        EXPECT_EQ(dialog.EditSInt->text(), "2");
        EXPECT_TRUE(dialog.EditIteration->isReadOnly());
        EXPECT_FALSE(dialog.ComboBoxBITUnit->isEnabled());
        EXPECT_TRUE(dialog.LblBInt->isVisibleTo(&dialog));
        ASSERT_EQ(dialog.StringGrid1->rowCount(), 2);
        EXPECT_EQ(dialog.StringGrid1->item(0, 0)->text(), "1");
        EXPECT_EQ(dialog.StringGrid1->item(0, 1)->text(), "η");
        EXPECT_EQ(dialog.StringGrid1->item(1, 3)->text(), "0.01");
        EXPECT_FALSE(ds.isChanged);
        dialog.StringGrid1->item(0, 2)->setText("mm");  // a cell edit
        EXPECT_TRUE(ds.isChanged);
        checked = true;
        dialog.BitBtn1->click();
    });
    std::string FL = file("a.sdf");
    ASSERT_TRUE(dialog.LoadHeader(FL)) << ::testing::PrintToString(log);
    EXPECT_TRUE(checked);
    EXPECT_EQ(FL, file("a.sdf"));
    EXPECT_EQ(ds.DataInt[0][5], 5);
    EXPECT_EQ(log, std::vector<std::string>{
                       "warning: パラメータが修正されました。\n保存しておきますか。"});
    SdfDataSet back;
    ASSERT_TRUE(back.ExecLoadHeader(file("a.sdf"), prompts));
    EXPECT_EQ(back.ChScale[0], "mm");
}

TEST_F(HeaderDialogTest, LoadPicksTheFileAndCancelLoadsNothing) {
    writeFile(file("b.tsd"), 1);
    files.names = {file("b.tsd")};
    QTimer::singleShot(0, &dialog, [&] { dialog.BitBtn2->click(); });
    std::string FL;
    EXPECT_FALSE(dialog.LoadHeader(FL));
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].filter, "標準時系列ファイル(*.sdf;*.tsd)|*.sdf;*.tsd");
    EXPECT_EQ(dialog.fileName(), file("b.tsd"));
    EXPECT_EQ(ds.Nch, 1);  // the header was read
    // Cancelling the open dialog reads nothing.
    std::string none;
    EXPECT_FALSE(dialog.LoadHeader(none));
    // A foreign file: the reader's message.
    std::ofstream(file("x.sdf")) << "not a time series";
    std::string foreign = file("x.sdf");
    EXPECT_FALSE(dialog.LoadHeader(foreign));
    EXPECT_EQ(log.back(), "error: フォーマットが違います。");
}

// DT 2 sec shown in msec is 2000; 0.5 is refused with the message; 2000 typed sets DT.
TEST_F(HeaderDialogTest, SamplingIntervalFieldAndUnitBox) {
    fill(ds, 1);
    QTimer::singleShot(0, &dialog, [&] {
        dialog.ComboBoxSITUnit->setCurrentIndex(tuMsec);
        emit dialog.ComboBoxSITUnit->activated(tuMsec);
        EXPECT_EQ(dialog.EditSInt->text(), "2000");
        EXPECT_EQ(ds.DT, 2);
        EXPECT_EQ(ds.SampInterUnit, tuSec);
        dialog.EditSInt->setFocus();
        dialog.EditSInt->selectAll();
        QTest::keyClicks(dialog.EditSInt, "0.5");
        QTest::keyClick(dialog.EditSInt, Qt::Key_Return);
        EXPECT_EQ(log,
                  std::vector<std::string>{"error: 正の整数を入力して下さい。\n"
                                           "少数点のある数の場合は時間の単位を変更して下さい。"});
        EXPECT_EQ(ds.DT, 2);
        dialog.EditSInt->selectAll();
        QTest::keyClicks(dialog.EditSInt, "2000");
        QTest::keyClick(dialog.EditSInt, Qt::Key_Return);
        EXPECT_EQ(ds.DT, 2000);
        EXPECT_EQ(ds.SampInterUnit, tuMsec);
        EXPECT_TRUE(ds.isChanged);
        dialog.reject();
    });
    EXPECT_EQ(dialog.SaveHeader(TFileKind::flkdSDF), QDialog::Rejected);
}

TEST_F(HeaderDialogTest, BlockCopyPasteAndDelete) {
    fill(ds, 1);
    ds.acMode = TAccessMode::mdSave;
    dialog.DisplayHeader();
    QTableWidget* g = dialog.StringGrid1;
    g->setRangeSelected(QTableWidgetSelectionRange(0, 1, 1, 2), true);
    dialog.CopyAction->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "η\tcm\r\nHs\tm\r\n");
    g->clearSelection();
    // One cell selected, a column of two pasted from a text with line feeds only.
    QApplication::clipboard()->setText("0.5\n0.25\n");
    g->setRangeSelected(QTableWidgetSelectionRange(0, 3, 0, 3), true);
    dialog.PasteAction->trigger();
    EXPECT_EQ(g->item(0, 3)->text(), "0.5");
    EXPECT_EQ(g->item(1, 3)->text(), "0.25");
    EXPECT_TRUE(ds.isChanged);
    // Delete in block mode empties the selection; the row numbers stay.
    g->clearSelection();
    g->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 2), true);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(g->item(0, 0)->text(), "1");
    EXPECT_EQ(g->item(0, 1)->text(), "");
    EXPECT_EQ(g->item(1, 2)->text(), "");
    EXPECT_EQ(g->item(1, 3)->text(), "0.25");
    // A double click enters cell mode, choosing another cell returns to block mode.
    emit g->cellDoubleClicked(0, 4);
    EXPECT_EQ(dialog.editMode(), HeaderDialog::EditMode::edCell);
    g->setCurrentCell(1, 1);
    EXPECT_EQ(dialog.editMode(), HeaderDialog::EditMode::edBlock);
    // A cell that is no number stops the save with its message; nothing is written.
    g->item(0, 3)->setText("x");
    dialog.setFileName(file("bad.sdf"));
    dialog.confirm();
    EXPECT_EQ(log.back(), "error: 'x' は浮動小数点数ではありません");
    EXPECT_FALSE(std::filesystem::exists(file("bad.sdf")));
}

TEST(ProgressDialog, RedrawsOnlyWhenThePercentageChanges) {
    ProgressDialog p;
    p.Reset("更新");
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.windowTitle(), "更新");
    EXPECT_EQ(p.LblPercent->text(), "0 %");
    const int before = p.redraws();
    for (int i = 0; i < 1000; ++i)
        p.BarPosition(42);
    EXPECT_EQ(p.redraws(), before + 1);
    EXPECT_EQ(p.LblPercent->text(), "42 %");
    EXPECT_EQ(p.ProgressBar1->value(), 42);
    p.ElapsedTime(5);
    EXPECT_EQ(p.LblPercent->text(), "5 秒");
    p.BarPosition(150);
    EXPECT_EQ(p.ProgressBar1->value(), 100);
    p.ShowAtGivenPosition("位置", 40, 30);
    EXPECT_EQ(p.pos(), QPoint(30, 40));
    EXPECT_EQ(p.LblPercent->text(), "0 %");
    EXPECT_FALSE(p.isCancel());
}

TEST(ProgressDialog, CallbackResetsOnceAndReportsTheCancel) {
    ProgressDialog p;
    ProgressCallback cb = p.callback("計算中");
    EXPECT_TRUE(cb(0));
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.windowTitle(), "計算中");
    EXPECT_TRUE(cb(10));
    p.cancelButton->click();
    EXPECT_TRUE(p.isCancel());
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(cb(20));
    EXPECT_EQ(p.LblPercent->text(), "20 %");
}

// An old SDF version is updated burst by burst under the progress dialog; its cancel button
// stops the update and leaves the file as it was.
TEST_F(HeaderDialogTest, LongUpdateShowsProgressAndCanBeCancelled) {
    const std::string path = file("old.sdf");
    writeFile(path, 300);
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(40);
        f.put('3');
    }
    const std::string original = readFile(path);
    prompts.answerYes = true;
    ProgressDialog* progress = dialog.progressDialog();
    QTimer::singleShot(0, progress, [progress] { progress->cancelButton->click(); });
    std::string FL = path;
    EXPECT_FALSE(dialog.LoadHeader(FL));
    EXPECT_TRUE(progress->isCancel());
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(readFile(path), original);
    EXPECT_EQ(
        log, std::vector<std::string>{"warning: データの形式が旧式です。更新してよろしいですか。"});

    // Not cancelled: the update runs to the end, redrawing at most once per percent.
    log.clear();
    dialog.isAutoMode = true;
    const int before = progress->redraws();
    ASSERT_TRUE(dialog.LoadHeader(FL)) << ::testing::PrintToString(log);
    EXPECT_LE(progress->redraws() - before, 101);
    EXPECT_GT(progress->redraws() - before, 10);
    EXPECT_EQ(progress->windowTitle(), "ただ今、データ形式の更新中．．．．");
    EXPECT_NE(readFile(path), original);
    EXPECT_EQ(ds.DataInt[0][3], 3);
}

}  // namespace
}  // namespace nagiro::gui
