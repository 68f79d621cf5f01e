#include "graph_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCategoryAxis>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QTimer>
#include <QValueAxis>
#include <cmath>

#include "axis_set_dialog.h"
#include "item_assign_dialog.h"
#include "legend_box_dialog.h"

namespace nagiro::gui {
namespace {

// The steady-wave drawing: η on the left axis, u and v on the right axis, legend shown.
class GraphWindowTest : public ::testing::Test {
  protected:
    GraphWindow window;

    void SetUp() override {
        window.resize(800, 600);
        window.ClearGraph();  // shows the window
        ChartModel& m = window.model();
        m.title.lines = {"Airy wave theory"};
        m.bottom.title = "t (s)";
        m.left.title = "η(m)";
        m.right.title = "u (m/s)";
        m.series[0].active = true;
        m.series[0].title = "η";
        m.series[1].active = true;
        m.series[1].title = "u[z=5m]";
        m.series[1].axis = VertAxis::Right;
        m.series[2].active = true;
        m.series[2].title = "v[z=5m]";
        m.series[2].axis = VertAxis::Right;
        for (int i = 0; i <= 100; ++i) {
            const double t = 0.08 * i, phase = M_PI - 2 * M_PI * i / 100;
            m.series[0].add(t, 0.5 * std::cos(phase));
            m.series[1].add(t, 0.9 * std::cos(phase));
            m.series[2].add(t, 0.3 * std::sin(phase));
        }
        m.legend.visible = true;
        window.OptimalAxis();
        settle();
    }

    static void settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    // Where Qt draws a data point, in view pixels.
    QPoint pixelOf(int series, double x, double y) {
        GraphChartView* view = window.chartView();
        QChart* chart = view->chart();
        const auto all = chart->series();
        QAbstractSeries* s = all.at(series);
        const QPointF scene = chart->mapToScene(chart->mapToPosition(QPointF(x, y), s));
        return view->mapFromScene(scene);
    }

    void moveMouse(QPoint pos) {
        QWidget* viewport = window.chartView()->viewport();
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), viewport->mapToGlobal(QPointF(pos)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
};

TEST_F(GraphWindowTest, DrawsTwoVerticalAxesTitlesAndLegend) {
    QChart* chart = window.chartView()->chart();
    ASSERT_EQ(chart->series().size(), 3);
    EXPECT_EQ(chart->series()[0]->name(), "η");
    EXPECT_EQ(static_cast<QLineSeries*>(chart->series()[1])->color(), QColor(64, 153, 234));
    EXPECT_EQ(static_cast<QLineSeries*>(chart->series()[0])->color(), QColor(255, 0, 0));
    EXPECT_EQ(static_cast<QLineSeries*>(chart->series()[2])->color(), QColor(0, 255, 0));
    EXPECT_EQ(chart->axes(Qt::Vertical).size(), 2);
    EXPECT_EQ(chart->axes(Qt::Horizontal).size(), 1);
    EXPECT_TRUE(window.chartView()->rightAxisShown());
    EXPECT_EQ(chart->axes(Qt::Horizontal)[0]->titleText(), "t (s)");
    EXPECT_TRUE(chart->legend()->isVisible());
    EXPECT_EQ(chart->title(), "Airy wave theory");
    EXPECT_EQ(window.windowTitle(), "Graph");

    // Fitted axes: t 0..8 by 2; η ±0.5 -> ±0.6 by 0.2; the velocities ±0.9 take the left
    // axis's six intervals and zero line: ±0.9 by 0.3.
    const auto bottom = window.chartView()->drawnRange(0);
    EXPECT_NEAR(bottom.minimum, 0, 1e-12);
    EXPECT_NEAR(bottom.maximum, 8, 1e-12);
    EXPECT_NEAR(window.chartView()->drawnRange(1).maximum, 0.6, 1e-12);
    EXPECT_NEAR(window.chartView()->drawnRange(2).minimum, -0.9, 1e-12);
    EXPECT_NEAR(window.chartView()->drawnRange(2).maximum, 0.9, 1e-12);

    // The legend frame surrounds the entries without covering the top axis labels.
    const QRectF frame = window.chartView()->legendFrameRect();
    ASSERT_FALSE(frame.isEmpty());
    const QRectF plot = window.chartView()->plotRect();
    EXPECT_LT(frame.bottom(), plot.top() - 5);
    EXPECT_LT(frame.width(), plot.width() / 2);

    const QImage image = window.chartBitmap();
    EXPECT_EQ(image.size(), window.chartView()->size());
    EXPECT_TRUE(window.chartSvg().contains("<svg"));
}

TEST_F(GraphWindowTest, PixelMapsAgreeWithTheDrawnChart) {
    const QPoint q = pixelOf(1, 3.2, 0.9 * std::cos(M_PI - 2 * M_PI * 40 / 100));
    const AxisPixelMap bottom = window.chartView()->bottomMap();
    const AxisPixelMap right = window.chartView()->rightMap();
    EXPECT_NEAR(bottom.toPixel(3.2), q.x(), 1.0);
    EXPECT_NEAR(right.toPixel(0.9 * std::cos(M_PI - 2 * M_PI * 40 / 100)), q.y(), 1.0);
}

TEST_F(GraphWindowTest, MouseReadOutWritesStatusAndMarksThePointInBlue) {
    const QPoint p = pixelOf(0, 4.0, 0.5);  // the crest at i = 50
    moveMouse(p + QPoint(1, -1));
    EXPECT_EQ(window.statusText(), "x=4, y=0.5");
    ASSERT_TRUE(window.chartView()->markedPoint().has_value());
    const QPoint mark = *window.chartView()->markedPoint();
    EXPECT_LE((mark - p).manhattanLength(), 2);

    const QImage shot = window.chartView()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(mark + QPoint(9, 0)), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(mark + QPoint(0, -9)), QColor(Qt::blue));

    // A place inside the plot with no point near clears the text and the mark.
    const QPoint empty = pixelOf(0, 7.5, 0.55);
    moveMouse(empty);
    EXPECT_EQ(window.statusText(), "");
    EXPECT_FALSE(window.chartView()->markedPoint().has_value());
}

TEST_F(GraphWindowTest, ReadOutSearchesTheFullSeriesNotTheDrawnOne) {
    ChartModel& m = window.model();
    auto& s = m.series[0];
    s.clear();
    const std::size_t n = std::size_t{1} << 20;
    s.x.reserve(n);
    s.y.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        s.add(i * 1e-5, std::sin(i * 1e-4));
    s.y[300000] = 0;
    window.OptimalAxis();
    settle();
    EXPECT_LT(window.chartView()->drawnPointCount(0), 20000);
    // Only the one altered point lies near (3, 0); the read-out finds it among 2^20.
    const AxisPixelMap bx = window.chartView()->bottomMap();
    const AxisPixelMap ly = window.chartView()->leftMap();
    window.chartView()->readOutAt(QPoint(static_cast<int>(std::lround(bx.toPixel(3.0))),
                                         static_cast<int>(std::lround(ly.toPixel(0.0)))));
    EXPECT_EQ(window.statusText(), "x=3, y=0");
}

TEST_F(GraphWindowTest, RegionsOfTheChart) {
    GraphChartView* view = window.chartView();
    const QRectF plot = view->plotRect();
    using R = GraphChartView::Region;
    EXPECT_EQ(view->regionAt(plot.center().toPoint()), R::Plot);
    EXPECT_EQ(view->regionAt(QPoint(plot.center().x(), plot.bottom() + 15)), R::BottomAxis);
    EXPECT_EQ(view->regionAt(QPoint(plot.left() - 15, plot.center().y())), R::LeftAxis);
    EXPECT_EQ(view->regionAt(QPoint(plot.right() + 15, plot.center().y())), R::RightAxis);
    const QRectF legend = view->chart()->legend()->sceneBoundingRect();
    EXPECT_EQ(view->regionAt(view->mapFromScene(legend.center())), R::Legend);
    EXPECT_EQ(view->regionAt(QPoint(plot.left() + 3, 12)), R::Title);

    // A hidden title can still be clicked, or it could never be shown again.
    window.model().title.visible = false;
    window.model().legend.visible = false;
    window.updateChart();
    settle();
    EXPECT_TRUE(view->chart()->title().isEmpty());
    const QRectF hiddenPlot = view->plotRect();
    ASSERT_GT(hiddenPlot.top(), 6);
    EXPECT_EQ(view->regionAt(QPoint(hiddenPlot.center().x(), hiddenPlot.top() - 5)), R::Title);
}

TEST_F(GraphWindowTest, AxisClickOpensTheAxisDialogOnThatAxis) {
    int shownRow = -1;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<AxisSetDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        shownRow = d->axisList->currentRow();
        EXPECT_FALSE(d->axisTypeGroup->isEnabled());
        d->reject();
    });
    const QRectF plot = window.chartView()->plotRect();
    QWidget* viewport = window.chartView()->viewport();
    const QPointF at(plot.right() + 15, plot.center().y());
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    EXPECT_EQ(shownRow, 2);
}

TEST_F(GraphWindowTest, AxisDialogShowsTheDrawnRangeOfAnAutomaticAxis) {
    window.model().left.automatic = true;  // η drawn -0.6 .. 0.6 by 0.2
    window.updateChart();
    QString shown[3];
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<AxisSetDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        shown[0] = d->minEdit->text();
        shown[1] = d->maxEdit->text();
        shown[2] = d->incEdit->text();
        d->manualButton->setChecked(true);
        d->accept();
    });
    window.openAxisDialog(1);
    EXPECT_EQ(shown[0], "-0.6");
    EXPECT_EQ(shown[1], "0.6");
    EXPECT_EQ(shown[2], "0.2");
    // Switched to manual, the picture stays as it was.
    EXPECT_FALSE(window.model().left.automatic);
    EXPECT_NEAR(window.chartView()->drawnRange(1).minimum, -0.6, 1e-12);
    EXPECT_NEAR(window.chartView()->drawnRange(1).maximum, 0.6, 1e-12);
}

TEST_F(GraphWindowTest, TitleClickOpensTheTitlePage) {
    int page = -1;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<LegendBoxDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        page = d->pages->currentIndex();
        d->titleEdit->setText("Run 2");
        d->accept();
    });
    window.openTitleSettings();
    EXPECT_EQ(page, LegendBoxDialog::kTitlePage);
    EXPECT_EQ(window.model().title.lines, std::vector<std::string>{"Run 2"});
    EXPECT_EQ(window.chartView()->chart()->title(), "Run 2");
}

TEST_F(GraphWindowTest, LegendClickKeepsAllThreeSeries) {
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<ItemAssignDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->lists[0]->item(0)->text(), "Ch.001:η");
        EXPECT_EQ(d->lists[2]->count(), 2);
        if (d->lists[2]->count() == 2) {
            d->lists[2]->clearSelection();
            d->lists[2]->item(1)->setSelected(true);  // v
            d->moveEntries(d->lists[2], d->lists[1]);
        }
        d->accept();
    });
    window.openItemAssign();
    ASSERT_EQ(window.model().series.size(), 3u);  // calculations still address Series3
    EXPECT_FALSE(window.model().series[2].active);
    EXPECT_EQ(window.chartView()->chart()->series().size(), 2);
}

TEST_F(GraphWindowTest, SdfEntryOnlyForATimeAxis) {
    emit window.popupMenu()->aboutToShow();
    EXPECT_TRUE(window.sdfAction()->isVisible());
    EXPECT_TRUE(window.sdfAction()->isEnabled());
    EXPECT_TRUE(window.csvAction()->isEnabled());
    window.model().bottom.title = "u (m/s)";
    emit window.popupMenu()->aboutToShow();
    EXPECT_FALSE(window.sdfAction()->isVisible());
    window.model().bottom.title = "主波向からの偏角（°）";
    emit window.popupMenu()->aboutToShow();
    EXPECT_FALSE(window.sdfAction()->isVisible());
    const auto actions = window.popupMenu()->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), "メタファイルにコピー(&M)");
    EXPECT_EQ(actions[1]->text(), "ビットマップにコピー(&B)");
    EXPECT_EQ(actions[2]->text(), "csvファイル保存(&C)");
}

TEST_F(GraphWindowTest, ShowingResetsAxesToAutomaticAndClearGraphHidesLegend) {
    EXPECT_FALSE(window.model().bottom.automatic);
    window.hide();
    window.ClearGraph();
    EXPECT_TRUE(window.model().bottom.automatic);
    EXPECT_TRUE(window.model().left.automatic);
    EXPECT_FALSE(window.model().legend.visible);
    EXPECT_FALSE(window.chartView()->chart()->legend()->isVisible());
    EXPECT_TRUE(window.chartView()->chart()->series().isEmpty());
    EXPECT_FALSE(window.chartView()->rightAxisShown());
}

TEST_F(GraphWindowTest, ShowChartKeepsAxesFittedByAController) {
    window.hide();
    window.model().ClearGraph();  // as a headless controller does
    window.model().series[0].active = true;
    window.model().series[0].add(0.13, 0);
    window.model().series[0].add(9.7, 1);
    window.model().OptimalAxis();
    window.showChart();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.model().bottom.automatic);
    EXPECT_NEAR(window.chartView()->drawnRange(0).maximum, 10, 1e-12);
}

TEST_F(GraphWindowTest, LogarithmicAxisAndFontsForTheSettings) {
    window.model().left.logarithmic = true;
    window.model().left.automatic = true;
    window.updateChart();
    auto* axis = qobject_cast<QLogValueAxis*>(window.chartView()->chart()->axes(Qt::Vertical)[0]);
    ASSERT_NE(axis, nullptr);
    EXPECT_GT(axis->min(), 0);

    ChartFont f;
    f.family = "DejaVu Sans";
    f.pointSize = 14;
    f.color = chartRgb(0, 0, 128);
    window.setAxisTitleFont(f);
    EXPECT_EQ(window.axisTitleFont(), f);
    EXPECT_EQ(window.model().right.titleFont, f);
    f.pointSize = 16;
    window.setTitleFont(f);
    EXPECT_EQ(window.titleFont().pointSize, 16);
    EXPECT_EQ(window.chartView()->chart()->titleFont().pointSize(), 16);
}

// A constant series with rounding noise spans a few ulps; drawing it used to hang in the
// axis labelling.
TEST_F(GraphWindowTest, SeriesOnlyUlpsWideIsDrawn) {
    ChartModel& m = window.model();
    m.ClearGraph();
    m.series[0].active = true;
    m.series[0].add(0, 1.0);
    m.series[0].add(1, std::nextafter(1.0, 2.0));
    window.updateChart();
    window.OptimalAxis();
    settle();
    const auto left = window.chartView()->drawnRange(1);
    EXPECT_LE(left.minimum, 1.0);
    EXPECT_GE(left.maximum, std::nextafter(1.0, 2.0));
    auto* axis = qobject_cast<QCategoryAxis*>(window.chartView()->chart()->axes(Qt::Vertical)[0]);
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->categoriesLabels(), QStringList{"1"});
}

}  // namespace
}  // namespace nagiro::gui
