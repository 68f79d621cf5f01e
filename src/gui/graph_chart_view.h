#pragma once
// A chart view that draws a ChartModel with Qt Charts, reads out the point under the mouse and
// reports clicks on its axes, legend and title. The graph window and the tool windows use it;
// the model stays with the caller and is drawn again by updateChart().

#include <QChartView>
#include <QGraphicsRectItem>
#include <QPoint>
#include <optional>

#include "common/chart_model.h"
#include "common/chart_readout.h"

namespace nagiro::gui {

class GraphChartView : public QChartView {
    Q_OBJECT
  public:
    // `model` must outlive the view.
    explicit GraphChartView(ChartModel* model, QWidget* parent = nullptr);

    ChartModel& model() { return *model_; }
    const ChartModel& model() const { return *model_; }

    // Draws the model again; call after changing it.
    void updateChart();

    enum class Region { None, Plot, BottomAxis, LeftAxis, RightAxis, Legend, Title };
    // The part of the chart under a point of the view.
    Region regionAt(QPoint viewPos) const;

    // Pixel maps of the drawn axes in view coordinates (the read-out works on these).
    AxisPixelMap bottomMap() const;
    AxisPixelMap leftMap() const;
    AxisPixelMap rightMap() const;
    // Drawn axis ranges (automatic ranges resolved).
    struct Range {
        double minimum = 0, maximum = 1, increment = 0;
    };
    Range drawnRange(int axis) const { return ranges_[axis]; }
    // Writes the drawn range and increment into the model's automatic axes. An automatic
    // axis keeps the range of the last fit in its record, which the axis dialog shows;
    // switching it to manual there then starts from what is on screen instead of 0 to 1.
    void resolveAutomaticRanges();
    bool rightAxisShown() const { return rightShown_; }
    // The plot rectangle in view coordinates.
    QRectF plotRect() const;

    // PrePos: the pixel position of the point marked under the mouse, if any.
    std::optional<QPoint> markedPoint() const { return marked_; }
    // The legend's frame in scene coordinates (empty when not drawn).
    QRectF legendFrameRect() const;
    // Runs the read-out for a mouse position (the mouse-move handler calls it).
    void readOutAt(QPoint viewPos);

    // Renders the chart without the read-out mark (for copies).
    void renderChart(QPainter* painter, const QRectF& target);

    // Points handed to Qt for one series at the last update (after thinning).
    int drawnPointCount(int series) const;

  signals:
    // The read-out text, or an empty text when the mark was cleared.
    void readoutChanged(const QString& text);
    // 0 bottom, 1 left, 2 right.
    void axisClicked(int axis);
    void legendClicked();
    void titleClicked();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

  private:
    ChartModel* model_;
    Range ranges_[3];
    bool logarithmic_[3] = {false, false, false};
    bool rightShown_ = false;
    std::optional<QPoint> marked_;
    std::vector<int> drawnCounts_;
    // The legend's frame, drawn around its entries only: Qt's own legend background spans
    // the chart's width and hides the top labels of the vertical axes.
    QGraphicsRectItem* legendFrame_ = nullptr;
    QRectF entriesRect_;  // the legend's entries, chart coordinates
    void placeLegendFrame();
};

// The chart of a view as a vector picture (SVG bytes titled `title`) and as a bitmap, as the
// charts' pop-up menus copy them.
QByteArray chartSvg(GraphChartView& view, const QString& title);
QImage chartBitmap(GraphChartView& view);

}  // namespace nagiro::gui
