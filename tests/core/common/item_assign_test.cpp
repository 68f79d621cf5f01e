#include "common/item_assign.h"

#include <gtest/gtest.h>

namespace nagiro {
namespace {

// elevation (left), Ucal (right) and a hidden measured velocity, as a bottom-velocity tool
// shows them.
class ItemAssign : public ::testing::Test {
  protected:
    ChartModel chart;
    ItemAssignEditor editor;

    void SetUp() override {
        chart.left.title = "η (m)";
        chart.right.title = "u (m/s)";
        const char* titles[] = {"elevation", "Ucal", "Umeas"};
        for (int i = 0; i < 3; ++i) {
            ChartSeries s;
            s.title = titles[i];
            s.active = i < 2;
            s.axis = i == 1 ? VertAxis::Right : VertAxis::Left;
            s.lineColor = chartRgb(10 * i, 0, 0);
            for (int k = 0; k <= i; ++k)
                s.add(k, 10 * i + k);
            chart.series.push_back(s);
        }
    }
};

TEST_F(ItemAssign, LoadPutsSeriesInTheListsOfTheirAxesAndSelectsTheLast) {
    editor.Load(chart, 1);
    EXPECT_EQ(editor.NSer(), 3);
    EXPECT_EQ(editor.ich, 2);
    EXPECT_EQ(editor.entries(ItemList::Left), std::vector<int>{0});
    EXPECT_EQ(editor.entries(ItemList::Right), std::vector<int>{1});
    EXPECT_EQ(editor.entries(ItemList::Hidden), std::vector<int>{2});
    EXPECT_EQ(editor.SeriesProp[1].Title, "Ucal");
    EXPECT_EQ(editor.SeriesProp[1].Color, chartRgb(10, 0, 0));
    EXPECT_EQ(SeriesEntryText(0, "elevation"), "Ch.001:elevation");
    EXPECT_EQ(SeriesEntryText(41, ""), "Ch.042:");
}

TEST_F(ItemAssign, OkKeepsVisibleAndFixedSeriesAndDeletesHiddenOnes) {
    editor.Load(chart, 1);
    editor.ApplyToChart(chart);
    ASSERT_EQ(chart.series.size(), 2u);
    EXPECT_EQ(chart.series[0].title, "elevation");
    EXPECT_EQ(chart.series[1].title, "Ucal");
    EXPECT_EQ(chart.series[1].axis, VertAxis::Right);
    EXPECT_EQ(chart.series[1].y, (std::vector<double>{10, 11}));
}

TEST_F(ItemAssign, HiddenFixedSeriesStaysInactiveAndLaterOnesMoveUp) {
    editor.Load(chart, 1);
    editor.Move({0}, ItemList::Left, ItemList::Hidden);
    editor.Move({2}, ItemList::Hidden, ItemList::Left);
    EXPECT_EQ(editor.entries(ItemList::Hidden), std::vector<int>{0});
    editor.ApplyToChart(chart);
    ASSERT_EQ(chart.series.size(), 3u);
    EXPECT_FALSE(chart.series[0].active);
    EXPECT_EQ(chart.series[0].title, "elevation");
    EXPECT_TRUE(chart.series[2].active);
    EXPECT_EQ(chart.series[2].axis, VertAxis::Left);

    // Without fixed series the hidden elevation disappears and the others move up.
    ItemAssignEditor again;
    again.Load(chart, 0);
    again.ApplyToChart(chart);
    ASSERT_EQ(chart.series.size(), 2u);
    EXPECT_EQ(chart.series[0].title, "Ucal");
    EXPECT_EQ(chart.series[0].x, (std::vector<double>{0, 1}));
    EXPECT_EQ(chart.series[1].title, "Umeas");
    EXPECT_EQ(chart.series[1].y, (std::vector<double>{20, 21, 22}));
}

TEST_F(ItemAssign, MarkerAndLineChoices) {
    TSeriesProperty p;
    p.PointerColor = chartRgb(0, 0, 255);
    ApplyMarkerChoice(p, 2);  // "      □"
    EXPECT_EQ(p.PointerStyle, MarkerStyle::Square);
    EXPECT_EQ(p.PointerInner, 1);
    EXPECT_EQ(MarkerChoiceIndex(p), 2);
    ApplyMarkerChoice(p, 9);  // cross leaves the fill as it was
    EXPECT_EQ(p.PointerStyle, MarkerStyle::Cross);
    EXPECT_EQ(p.PointerInner, 1);
    EXPECT_EQ(MarkerChoiceIndex(p), 9);
    ApplyMarkerChoice(p, 7);
    EXPECT_EQ(MarkerChoiceIndex(p), 7);
    ApplyMarkerChoice(p, 0);
    EXPECT_EQ(p.PointerStyle, MarkerStyle::None);
    EXPECT_EQ(MarkerChoiceIndex(p), 0);
    EXPECT_STREQ(kMarkerChoices[2].text, "      □");
    EXPECT_STREQ(kMarkerChoices[0].text, "     なし");

    EXPECT_EQ(LineStyleChoiceIndex(LineStyle::None), 0);
    EXPECT_EQ(LineStyleChoiceIndex(LineStyle::Solid), 1);
    EXPECT_EQ(LineStyleChoiceIndex(LineStyle::Dash), 2);
    EXPECT_EQ(LineStyleChoiceIndex(LineStyle::Dot), 3);
    EXPECT_EQ(LineStyleChoiceIndex(static_cast<LineStyle>(3)), 1);
    EXPECT_STREQ(kLineStyleChoices[0].text, "なし");
}

TEST_F(ItemAssign, HollowMarkerMakesTheSeriesColourWhiteAndBlackLineBecomesOne) {
    editor.Load(chart, 1);
    editor.ich = 0;
    ApplyMarkerChoice(editor.SeriesProp[0], 2);
    editor.SeriesProp[0].PointerColor = chartRgb(0, 0, 255);
    editor.SeriesProp[0].PointerSize = 6;
    editor.SeriesProp[1].Color = kChartBlack;
    editor.SetTitle("η");
    editor.ApplyToChart(chart);
    const ChartSeries& s = chart.series[0];
    EXPECT_EQ(s.title, "η");
    EXPECT_EQ(s.marker, MarkerStyle::Square);
    EXPECT_TRUE(s.markerHollow);
    EXPECT_EQ(s.markerColor, chartRgb(0, 0, 255));
    EXPECT_EQ(s.markerSize, 6);
    EXPECT_EQ(s.color, kChartWhite);
    EXPECT_EQ(chart.series[1].lineColor, 1u);
    EXPECT_EQ(chart.series[1].color, 1u);  // no marker: the series colour is the line colour
}

TEST_F(ItemAssign, AxisTitlesFollowTheSeriesWhenOptimised) {
    editor.Load(chart, 3);
    editor.Move({1}, ItemList::Right, ItemList::Left);
    editor.ApplyToChart(chart);
    EXPECT_EQ(chart.left.title, "η (m)");
    EXPECT_EQ(chart.right.title, "");

    editor.Load(chart, 3);
    editor.Move({0, 1}, ItemList::Left, ItemList::Right);
    chart.right.title.clear();
    editor.ApplyToChart(chart);
    EXPECT_EQ(chart.left.title, "");
    EXPECT_EQ(chart.right.title, "elevation");

    editor.Load(chart, 3);
    editor.optimiseAxisTitles = false;
    editor.Move({0, 1}, ItemList::Right, ItemList::Hidden);
    editor.ApplyToChart(chart);
    EXPECT_EQ(chart.right.title, "elevation");
}

}  // namespace
}  // namespace nagiro
