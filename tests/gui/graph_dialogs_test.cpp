// The graph settings, font and item-assignment dialogs.
#include <gtest/gtest.h>

#include <QTest>

#include "item_assign_dialog.h"
#include "legend_box_dialog.h"
#include "set_font_dialog.h"

namespace nagiro::gui {
namespace {

TEST(LegendBoxDialog, LegendSettingsApplyAtOnceAndOkSetsOneTitleLine) {
    ChartModel chart = ChartModel::GraphWindowChart();
    chart.title.lines = {"Fourier approximation method (N=10)", "run 1"};
    int redraws = 0;
    LegendBoxDialog dialog;
    dialog.load(
        &chart, [&] { ++redraws; }, LegendBoxDialog::kLegendPage);
    EXPECT_EQ(dialog.pages->tabText(0), "凡例");
    EXPECT_EQ(dialog.pages->tabText(1), "タイトル");
    EXPECT_FALSE(dialog.legendVisible->isChecked());
    EXPECT_TRUE(dialog.position[2]->isChecked());  // "上側"
    EXPECT_EQ(dialog.titleEdit->text(), "Fourier approximation method (N=10)");

    dialog.legendVisible->setChecked(true);
    EXPECT_TRUE(chart.legend.visible);
    dialog.position[1]->setChecked(true);
    EXPECT_EQ(chart.legend.alignment, LegendAlignment::Right);
    dialog.legendFrame->setChecked(false);
    EXPECT_FALSE(chart.legend.frameVisible);
    EXPECT_EQ(redraws, 3);

    dialog.pages->setCurrentIndex(LegendBoxDialog::kTitlePage);  // shown: lines joined
    EXPECT_EQ(dialog.titleEdit->text(), "Fourier approximation method (N=10),run 1");
    dialog.titleVisible->setChecked(false);
    EXPECT_FALSE(chart.title.visible);
    dialog.titleEdit->setText("Wave A");
    dialog.accept();
    EXPECT_EQ(chart.title.lines, std::vector<std::string>{"Wave A"});
}

TEST(SetFontDialog, ListsSortedFamiliesAndReturnsTheSampleFont) {
    SetFontDialog dialog;
    const QStringList families = SetFontDialog::fontFamilies();
    ASSERT_FALSE(families.isEmpty());
    for (int i = 1; i < families.size(); ++i)
        EXPECT_LT(families[i - 1], families[i]);
    for (const auto& f : families)
        EXPECT_FALSE(f.contains('@'));
    EXPECT_EQ(dialog.sizeBox->count(), 16);
    EXPECT_EQ(dialog.sizeBox->itemText(0), "8");
    EXPECT_EQ(dialog.sizeBox->itemText(15), "72");
    EXPECT_EQ(dialog.styleBox->itemText(3), "太字　斜体");

    ChartFont f;
    f.family = families.back().toStdString();
    f.pointSize = 13;  // not in the list: shown in the field
    f.bold = true;
    f.color = chartRgb(1, 2, 3);
    dialog.load(f);
    EXPECT_EQ(dialog.familyList->currentItem()->text(), families.back());
    EXPECT_EQ(dialog.sizeBox->currentText(), "13");
    EXPECT_EQ(dialog.styleBox->currentText(), "太字");
    EXPECT_EQ(dialog.sample->text(), "abcdefg");
    EXPECT_EQ(dialog.sample->font().pointSize(), 13);

    dialog.sizeBox->setCurrentIndex(dialog.sizeBox->findText("20"));
    dialog.styleBox->setCurrentIndex(3);
    EXPECT_EQ(dialog.sample->font().pointSize(), 20);
    EXPECT_TRUE(dialog.sample->font().italic());
    dialog.accept();
    EXPECT_EQ(dialog.Font.pointSize, 20);
    EXPECT_TRUE(dialog.Font.bold);
    EXPECT_TRUE(dialog.Font.italic);
    EXPECT_EQ(dialog.Font.color, chartRgb(1, 2, 3));
    EXPECT_EQ(dialog.Font.family, families.back().toStdString());

    ChartFont unknown;
    unknown.family = "No Such Family Anywhere";
    dialog.load(unknown);
    EXPECT_EQ(dialog.familyList->currentRow(), 0);
}

class ItemAssignDialogTest : public ::testing::Test {
  protected:
    ChartModel chart;
    ItemAssignDialog dialog;

    void SetUp() override {
        const char* titles[] = {"elevation", "Ucal", "Umeas"};
        for (int i = 0; i < 3; ++i) {
            ChartSeries s;
            s.title = titles[i];
            s.active = i < 2;
            s.axis = i == 1 ? VertAxis::Right : VertAxis::Left;
            s.add(0, i);
            chart.series.push_back(s);
        }
        dialog.load(chart, 1);
    }
};

TEST_F(ItemAssignDialogTest, ListsEntriesAndShowsTheLastSeries) {
    EXPECT_EQ(dialog.windowTitle(), "項目の設定");
    ASSERT_EQ(dialog.lists[0]->count(), 1);
    EXPECT_EQ(dialog.lists[0]->item(0)->text(), "Ch.001:elevation");
    EXPECT_EQ(dialog.lists[1]->item(0)->text(), "Ch.003:Umeas");
    EXPECT_EQ(dialog.lists[2]->item(0)->text(), "Ch.002:Ucal");
    EXPECT_EQ(dialog.propertyGroup->title(), "Ch.003");
    EXPECT_EQ(dialog.titleEdit->text(), "Umeas");
    EXPECT_EQ(dialog.markerBox->currentText(), "     なし");
    EXPECT_TRUE(dialog.optimiseTitles->isChecked());

    dialog.selectSeries(0);
    EXPECT_EQ(dialog.propertyGroup->title(), "Ch.001");
    EXPECT_TRUE(dialog.lists[1]->selectedItems().isEmpty());
    QTest::keyClicks(dialog.titleEdit, "2");
    EXPECT_EQ(dialog.lists[0]->item(0)->text(), "Ch.001:elevation2");
}

TEST_F(ItemAssignDialogTest, OkKeepsTheFixedSeriesAndDeletesTheHiddenOne) {
    dialog.lists[0]->item(0)->setSelected(true);
    dialog.moveEntries(dialog.lists[0], dialog.lists[1]);
    EXPECT_EQ(dialog.lists[1]->count(), 2);
    dialog.accept();
    ASSERT_EQ(chart.series.size(), 2u);
    EXPECT_EQ(chart.series[0].title, "elevation");
    EXPECT_FALSE(chart.series[0].active);
    EXPECT_EQ(chart.series[1].title, "Ucal");
}

TEST_F(ItemAssignDialogTest, HollowSquarePreviewAndSeriesColour) {
    dialog.selectSeries(0);
    dialog.editor().SeriesProp[0].PointerColor = chartRgb(0, 0, 255);
    dialog.editor().SeriesProp[0].Style = LineStyle::None;
    dialog.markerBox->setCurrentIndex(2);  // "      □"
    const QImage image = dialog.preview().toImage();
    bool blue = false, red = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blue = blue || (c.blue() > 200 && c.red() < 80 && c.green() < 80);
            red = red || (c.red() > 200 && c.green() < 80);
        }
    }
    EXPECT_TRUE(blue);  // the square symbol in the marker colour
    EXPECT_FALSE(red);  // no line
    dialog.accept();
    EXPECT_EQ(chart.series[0].marker, MarkerStyle::Square);
    EXPECT_TRUE(chart.series[0].markerHollow);
    EXPECT_EQ(chart.series[0].color, kChartWhite);
}

}  // namespace
}  // namespace nagiro::gui
