#include "axis_set_dialog.h"

#include <gtest/gtest.h>

#include <QTest>

#include "recording_prompts.h"

namespace nagiro::gui {
namespace {

class AxisDialogTest : public ::testing::Test {
  protected:
    ChartModel chart = ChartModel::GraphWindowChart();
    AxisSetDialog dialog;
    std::vector<std::string> log;
    nagiro::testing::RecordingPrompts prompts{&log};

    void SetUp() override {
        dialog.setPrompts(&prompts);
        chart.bottom.title = "t (s)";
        chart.left.title = "η(m)";
        chart.left.automatic = false;
        chart.left.minimum = -0.6;
        chart.left.maximum = 0.6;
        chart.left.increment = 0.2;
        chart.left.grid = GridStyle::DashDotDot;
        chart.right.minimum = 1.0 / 3.0;
    }

    static void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

TEST_F(AxisDialogTest, ShowsTheSelectedRecord) {
    dialog.load(chart, 1);
    EXPECT_EQ(dialog.axisList->currentRow(), 1);
    EXPECT_EQ(dialog.axisList->item(0)->text(), "Ｘ（下）軸");
    EXPECT_EQ(dialog.titleEdit->text(), "η(m)");
    EXPECT_EQ(dialog.minEdit->text(), "-0.6");
    EXPECT_EQ(dialog.incEdit->text(), "0.2");
    EXPECT_TRUE(dialog.manualButton->isChecked());
    EXPECT_TRUE(dialog.minEdit->isEnabled());
    EXPECT_EQ(dialog.gridBox->currentText(), "２点破線");
    EXPECT_FALSE(dialog.axisTypeGroup->isEnabled());

    dialog.axisList->setCurrentRow(2);
    EXPECT_EQ(dialog.minEdit->text(), "0.3333333");  // 7 significant digits
    EXPECT_TRUE(dialog.autoButton->isChecked());
    EXPECT_FALSE(dialog.minEdit->isEnabled());
}

TEST_F(AxisDialogTest, EditsGoToTheWorkingCopyAndBackOnOk) {
    dialog.load(chart, 0);
    dialog.manualButton->setChecked(true);
    EXPECT_TRUE(dialog.maxEdit->isEnabled());
    type(dialog.minEdit, "2");
    type(dialog.maxEdit, "12");
    type(dialog.incEdit, "2.5");
    type(dialog.titleEdit, "time (s)");
    dialog.gridBox->setCurrentIndex(0);  // "なし"
    // Switching axes and back keeps the typed values in the record.
    dialog.axisList->setCurrentRow(1);
    dialog.axisList->setCurrentRow(0);
    EXPECT_EQ(dialog.maxEdit->text(), "12");
    EXPECT_EQ(dialog.titleEdit->text(), "time (s)");
    EXPECT_TRUE(chart.bottom.automatic);  // nothing written yet

    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(chart.bottom.automatic);
    EXPECT_EQ(chart.bottom.minimum, 2);
    EXPECT_EQ(chart.bottom.maximum, 12);
    EXPECT_EQ(chart.bottom.increment, 2.5);
    EXPECT_EQ(chart.bottom.title, "time (s)");
    EXPECT_EQ(chart.bottom.grid, GridStyle::None);
    EXPECT_EQ(chart.left.minimum, -0.6);  // other axes written back unchanged
    EXPECT_EQ(chart.left.grid, GridStyle::DashDotDot);
    EXPECT_TRUE(log.empty());
}

TEST_F(AxisDialogTest, CancelLeavesTheChartAlone) {
    dialog.load(chart, 1);
    dialog.autoButton->setChecked(true);
    dialog.titleEdit->setText("changed");
    dialog.reject();
    EXPECT_FALSE(chart.left.automatic);
    EXPECT_EQ(chart.left.title, "η(m)");
}

TEST_F(AxisDialogTest, TextThatIsNotANumberIsReportedAndBlocksOk) {
    dialog.load(chart, 1);
    type(dialog.maxEdit, "1.5");
    type(dialog.minEdit, "abc");
    emit dialog.minEdit->editingFinished();
    EXPECT_EQ(log, std::vector<std::string>{"error: 'abc' は浮動小数点数ではありません"});
    EXPECT_EQ(dialog.AxisProperty[1].maximum, 1.5);
    EXPECT_EQ(dialog.AxisProperty[1].minimum, -0.6);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(chart.left.maximum, 0.6);
}

}  // namespace
}  // namespace nagiro::gui
