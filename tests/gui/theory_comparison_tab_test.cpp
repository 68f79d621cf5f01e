// "理論の比較" on the steady-wave tab: the comparison table in the result grid with its verdict
// row coloured, the four profiles and the Le Méhauté diagram in the graph window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

#include "graph_window.h"
#include "main_window.h"
#include "recording_prompts.h"
#include "steady_wave_tab.h"
#include "temp_settings.h"

namespace nagiro::gui {
namespace {

using nagiro::testing::RecordingPrompts;
using nagiro::testing::TempSettings;

class TheoryComparisonTabTest : public ::testing::Test {
  protected:
    std::unique_ptr<MainWindow> open() {
        auto window = std::make_unique<MainWindow>(MainWindowOptions{settings.path()});
        window->setPrompts(std::make_unique<RecordingPrompts>(&log));
        window->show();
        return window;
    }
    static QString cell(MainWindow& w, int row, int column) {
        auto* item = w.steadyWaveTab()->resultGrid()->item(row, column);
        return item ? item->text() : QString();
    }

    TempSettings settings;
    std::vector<std::string> log;
};

TEST_F(TheoryComparisonTabTest, ButtonFillsTheGridAndDrawsTheFourProfiles) {
    auto w = open();
    SteadyWaveTabWidget* tab = w->steadyWaveTab();
    tab->compareButton()->click();
    QTableWidget* grid = tab->resultGrid();
    ASSERT_EQ(grid->columnCount(), 6);
    EXPECT_EQ(cell(*w, 0, 4), "フーリエ近似法");
    EXPECT_EQ(cell(*w, 1, 1), "70.883");
    EXPECT_EQ(cell(*w, 9, 0), "判定");
    EXPECT_EQ(cell(*w, 9, 2), "適用範囲内");
    EXPECT_EQ(cell(*w, 9, 3), "適用範囲外");
    // The verdicts are coloured by what they say, the other cells are not.
    const QColor in = grid->item(9, 2)->background().color();
    const QColor out = grid->item(9, 3)->background().color();
    EXPECT_NE(in, out);
    EXPECT_EQ(grid->item(9, 4)->background().color(), in);
    EXPECT_EQ(grid->item(1, 2)->background().style(), Qt::NoBrush);

    GraphWindow* graph = w->graphWindow();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isVisible());
    int drawn = 0;
    for (const ChartSeries& s : graph->model().series)
        drawn += s.active && s.size() == 501 ? 1 : 0;
    EXPECT_EQ(drawn, 4);
    EXPECT_TRUE(graph->model().legend.visible);
    EXPECT_TRUE(log.empty()) << log.front();

    // The next run of one theory puts the two-column table back.
    w->steadyWaveTab()->calculate();
    EXPECT_EQ(grid->columnCount(), 2);
}

TEST_F(TheoryComparisonTabTest, MenuShowsTheDiagramOnLogarithmicAxes) {
    auto w = open();
    w->tabs()->setCurrentIndex(3);
    w->findAction("Le Méhauté 図")->trigger();
    EXPECT_EQ(w->tabs()->currentIndex(), 0);
    const ChartModel& m = w->graphWindow()->model();
    EXPECT_TRUE(m.bottom.logarithmic);
    EXPECT_TRUE(m.left.logarithmic);
    EXPECT_EQ(m.series.at(5).title, "この波");
    EXPECT_EQ(cell(*w, 9, 0), "判定");
}

}  // namespace
}  // namespace nagiro::gui
