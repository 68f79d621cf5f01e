/*
 * Draws a ChartModel through Qt Charts and maps mouse positions back onto it. updateChart() throws
 * away every axis and series and rebuilds them from the model, recording the drawn ranges and log
 * flags in ranges_ and logarithmic_; the pixel maps, regionAt() and the read-out all work from
 * those records. A separate rectangle item frames only the legend's entries, and it is placed
 * again whenever the plot area or the legend's geometry changes. A blue cross marks the point
 * found under the mouse. The free functions render the chart scene, without that cross, to SVG
 * bytes or a bitmap.
 */
#include "graph_chart_view.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QTimer>
#include <cmath>
#include <functional>

#include "common/chart_axis_layout.h"
#include "common/chart_decimate.h"
#include "format/number_format.h"
#include "graph_style.h"

namespace nagiro::gui {

namespace {

// Indexes into layouts, ranges_ and logarithmic_; the same numbers are sent by axisClicked (0
// bottom, 1 left, 2 right).
constexpr int kBottom = 0, kLeft = 1, kRight = 2;

// Returns a new axis, logarithmic or labelled at the layout's ticks, carrying the model's grid,
// fonts and title; updateChart adds it to the chart and removes and deletes it on the next update.
QAbstractAxis* makeAxis(const ChartAxis& model, const AxisLayout& layout) {
    QAbstractAxis* axis;
    if (model.logarithmic) {
        auto* log = new QLogValueAxis;
        log->setBase(10);
        log->setLabelFormat("%g");
        // Widened by a hair: Qt finds the first decade from log(min)/log(10), which for 0.001
        // is -2.9999999999999996 and would drop the label at the lower end.
        log->setRange(layout.minimum * (1 - 1e-12), layout.maximum * (1 + 1e-12));
        log->setMinorTickCount(0);
        axis = log;
    } else {
        // Labels at exact multiples of the increment, written by the program's own number
        // format, so that a tick at zero never reads "5.55112e-17".
        auto* cat = new QCategoryAxis;
        cat->setRange(layout.minimum, layout.maximum);
        cat->setStartValue(layout.minimum);
        cat->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // Each tick becomes a category boundary at its value; with labels placed on the value, the
        // label sits on that tick rather than between two ticks.
        for (const AxisTick& tick : axisTicks(layout))
            cat->append(qs(tick.label), tick.value);
        axis = cat;
    }
    QPen grid(QColor(160, 160, 160));
    grid.setStyle(toPenStyle(model.grid));
    grid.setWidth(1);
    axis->setGridLinePen(grid);
    // GridStyle::None both hides the grid and maps to Qt::NoPen.
    axis->setGridLineVisible(model.grid != GridStyle::None);
    axis->setMinorGridLineVisible(false);
    axis->setTitleText(qs(model.title));
    axis->setTitleFont(toQFont(model.titleFont));
    axis->setTitleBrush(toQColor(model.titleFont.color));
    axis->setLabelsFont(toQFont(model.labelFont));
    axis->setLabelsColor(toQColor(model.labelFont.color));
    return axis;
}

// A marker drawn into an image that Qt places on every point.
QImage markerImage(const ChartSeries& s) {
    // Example: markerSize 3 gives size 7 and a 9×9 image, so the 1-pixel border keeps the
    // antialiased outline from being clipped; a markerSize of 0 or below counts as 1, giving size
    // 3.
    const int size = std::max(1, s.markerSize) * 2 + 1;
    QImage image(size + 2, size + 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(toQColor(s.markerColor), 1));
    p.setBrush(s.markerHollow ? QBrush(Qt::white) : QBrush(toQColor(s.markerColor)));
    const QRectF r(1, 1, size - 1, size - 1);
    const QPointF c = r.center();
    switch (s.marker) {
        case MarkerStyle::Square:
            p.drawRect(r);
            break;
        case MarkerStyle::Circle:
            p.drawEllipse(r);
            break;
        case MarkerStyle::Triangle: {
            const QPointF pts[3] = {
                {c.x(), r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()}};
            p.drawPolygon(pts, 3);
            break;
        }
        case MarkerStyle::Diamond: {
            const QPointF pts[4] = {
                {c.x(), r.top()}, {r.right(), c.y()}, {c.x(), r.bottom()}, {r.left(), c.y()}};
            p.drawPolygon(pts, 4);
            break;
        }
        case MarkerStyle::Cross:
            p.drawLine(QPointF(r.left(), c.y()), QPointF(r.right(), c.y()));
            p.drawLine(QPointF(c.x(), r.top()), QPointF(c.x(), r.bottom()));
            break;
        case MarkerStyle::None:
            break;
    }
    return image;
}

// Maps the model's legend side to Qt's alignment; a value outside the four cases falls back to the
// top.
Qt::Alignment toAlignment(LegendAlignment a) {
    switch (a) {
        case LegendAlignment::Left:
            return Qt::AlignLeft;
        case LegendAlignment::Right:
            return Qt::AlignRight;
        case LegendAlignment::Top:
            return Qt::AlignTop;
        case LegendAlignment::Bottom:
            return Qt::AlignBottom;
    }
    return Qt::AlignTop;
}

// Each line is HTML-escaped and the lines are joined with <br>, so Qt draws a multi-line title as
// rich text and characters such as "<" appear literally.
QString titleHtml(const ChartTitle& title) {
    QStringList lines;
    for (const auto& l : title.lines)
        lines << qs(l).toHtmlEscaped();
    return lines.join("<br>");
}

}  // namespace

GraphChartView::GraphChartView(ChartModel* model, QWidget* parent)
    : QChartView(new QChart, parent), model_(model) {
    setRenderHint(QPainter::Antialiasing, false);
    // Tracking on both the widget and its viewport delivers mouse moves with no button held, which
    // is what drives the read-out.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Hidden until updateChart applies the model's legend setting.
    chart()->legend()->setVisible(false);
    chart()->setBackgroundRoundness(0);
    // As a child of the chart the frame moves with it; the higher z keeps it above the legend's
    // items.
    legendFrame_ = new QGraphicsRectItem(chart());
    legendFrame_->setBrush(Qt::NoBrush);
    legendFrame_->setZValue(chart()->legend()->zValue() + 1);
    legendFrame_->setVisible(false);
    // A resize or new axis labels move the plot area and with it the legend.
    connect(chart(), &QChart::plotAreaChanged, this, [this] { placeLegendFrame(); });
    // The legend lays its entries out after a change, not during it: the frame follows its
    // geometry, so that it always holds the entries of this run, never the previous one's.
    connect(chart()->legend(), &QGraphicsWidget::geometryChanged, this,
            [this] { placeLegendFrame(); });
    // The first drawing, so the view shows the model right away.
    updateChart();
}

// Rebuilds the whole chart from the model; everything drawn before is removed first.
void GraphChartView::updateChart() {
    QChart* c = chart();
    // removeAllSeries deletes the series, but removeAxis only hands the axis back, so each axis is
    // deleted here.
    c->removeAllSeries();
    for (QAbstractAxis* a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }
    const ChartModel& m = *model_;

    const AxisLayout layouts[3] = {axisLayout(m, ChartAxisId::Bottom),
                                   axisLayout(m, ChartAxisId::Left),
                                   axisLayout(m, ChartAxisId::Right)};
    const ChartAxis* axes[3] = {&m.bottom, &m.left, &m.right};
    for (int i = 0; i < 3; ++i) {
        // Stored before any axis is built; the pixel maps and resolveAutomaticRanges read these
        // until the next update.
        ranges_[i] = {layouts[i].minimum, layouts[i].maximum, layouts[i].increment};
        logarithmic_[i] = axes[i]->logarithmic;
    }
    // Also decides whether regionAt can answer RightAxis.
    rightShown_ = m.axisInUse(VertAxis::Right);

    QAbstractAxis* bottom = makeAxis(m.bottom, layouts[kBottom]);
    QAbstractAxis* left = makeAxis(m.left, layouts[kLeft]);
    c->addAxis(bottom, Qt::AlignBottom);
    c->addAxis(left, Qt::AlignLeft);
    QAbstractAxis* right = nullptr;
    if (rightShown_) {
        right = makeAxis(m.right, layouts[kRight]);
        c->addAxis(right, Qt::AlignRight);
    }

    DecimationWindow window;
    window.xMin = layouts[kBottom].minimum;
    window.xMax = layouts[kBottom].maximum;
    window.logarithmic = m.bottom.logarithmic;
    // Decimation columns: at least 2000, else twice the view's width; a 640-pixel view gives 2000,
    // a 1500-pixel view gives 3000.
    window.columns = std::max(2000, 2 * width());
    // Indexed by model series position, not by drawing order; inactive series stay at 0.
    drawnCounts_.assign(m.series.size(), 0);
    // Filled series first, so that an area never hides the lines drawn over it.
    std::vector<std::size_t> order;
    for (std::size_t si = 0; si < m.series.size(); ++si) {
        if (m.series[si].filled)
            order.push_back(si);
    }
    for (std::size_t si = 0; si < m.series.size(); ++si) {
        if (!m.series[si].filled)
            order.push_back(si);
    }
    for (std::size_t si : order) {
        const ChartSeries& s = m.series[si];
        if (!s.active)
            continue;
        const bool onRight = s.axis == VertAxis::Right;
        const bool logY = onRight ? m.right.logarithmic : m.left.logarithmic;
        auto* line = new QLineSeries;
        line->setName(qs(s.title));
        QList<QPointF> points;
        // Only the indices DecimateForDrawing picks for the window are drawn; on a log Y axis a
        // value that is zero, negative or NaN has no place and is skipped, since !(y > 0) is true
        // for all three.
        for (std::size_t i : DecimateForDrawing(s.x, s.y, window)) {
            if (logY && !(s.y[i] > 0))
                continue;
            points.append(QPointF(s.x[i], s.y[i]));
        }
        // Counted after the log filter, so this is what Qt actually receives.
        drawnCounts_[si] = static_cast<int>(points.size());
        line->replace(points);
        QPen pen(toQColor(s.lineColor));
        pen.setWidth(std::max(1, s.lineWidth));
        pen.setStyle(toPenStyle(s.lineStyle));
        line->setPen(pen);
        line->setColor(toQColor(s.lineColor));
        if (s.marker != MarkerStyle::None) {
            line->setLightMarker(markerImage(s));
            // Matches the marker image: markerSize 3 gives an image side of 7 + 2 = 9 and a marker
            // size of 3·2 + 3 = 9, so the image is drawn at its own size.
            line->setMarkerSize(std::max(1, s.markerSize) * 2 + 3);
        }
        QAbstractSeries* drawn = line;
        if (s.filled) {
            // The area between the line and the bottom of its axis (a bed under the water).
            const double floor = layouts[onRight ? kRight : kLeft].minimum;
            auto* lower = new QLineSeries;
            for (const QPointF& p : points)
                lower->append(p.x(), floor);
            // The line becomes the area's upper edge; the lower series repeats every drawn x at
            // the floor value.
            auto* area = new QAreaSeries(line, lower);
            area->setName(qs(s.title));
            area->setPen(pen);
            area->setBrush(toQColor(s.color));
            drawn = area;
        }
        c->addSeries(drawn);
        drawn->attachAxis(bottom);
        // A series assigned to the right axis is attached to the left one when the right axis is
        // not shown.
        drawn->attachAxis(onRight && right != nullptr ? right : left);
        // The legend shows the series colour (white for a hollow marker), framed in the line
        // colour so that a white entry stays visible.
        for (QLegendMarker* entry : c->legend()->markers(drawn)) {
            entry->setBrush(toQColor(s.color));
            entry->setPen(QPen(toQColor(s.lineColor), 1));
        }
    }

    c->setTitle(m.title.visible ? titleHtml(m.title) : QString());
    c->setTitleFont(toQFont(m.title.font));
    c->setTitleBrush(toQColor(m.title.font.color));

    QLegend* legend = c->legend();
    legend->setVisible(m.legend.visible);
    legend->setAlignment(toAlignment(m.legend.alignment));
    legend->setFont(toQFont(m.legend.font));
    legend->setLabelColor(toQColor(m.legend.font.color));
    legend->setBackgroundVisible(false);
    legendFrame_->setPen(QPen(toQColor(m.legend.frameColor), 1));
    placeLegendFrame();
    // Placed now and once more after the event loop turns, when the legend has laid out this run's
    // entries.
    QTimer::singleShot(0, this, [this] { placeLegendFrame(); });

    // The mark may no longer lie on a drawn point, so it is dropped and listeners get an empty
    // read-out.
    if (marked_) {
        marked_.reset();
        emit readoutChanged(QString());
    }
    viewport()->update();
}

// Sets entriesRect_ in chart coordinates; regionAt uses it for legend clicks, and the frame is
// drawn around it.
void GraphChartView::placeLegendFrame() {
    QLegend* legend = chart()->legend();
    entriesRect_ = QRectF();
    if (legend->isVisible()) {
        // The union of the visible entries (the legend's marker items) with a small margin.
        QRectF entries;
        // Walks the legend's item tree, uniting the mapped bounding rectangles of visible leaf
        // items only; std::function lets the lambda call itself.
        const std::function<void(QGraphicsItem*)> collect = [&](QGraphicsItem* item) {
            for (QGraphicsItem* child : item->childItems()) {
                if (!child->isVisible())
                    continue;
                if (child->childItems().isEmpty()) {
                    entries |= child->mapRectToItem(chart(), child->boundingRect());
                } else {
                    collect(child);
                }
            }
        };
        collect(legend);
        const QRectF area = legend->geometry();  // in chart coordinates
        // Example: entries at (100, 10) sized 80×20 become (96, 7) sized 88×26, clipped to the
        // legend's geometry; with no visible entries the whole legend area is used.
        entriesRect_ = entries.isEmpty() ? area : entries.adjusted(-4, -3, 4, 3) & area;
    }
    // A hidden legend leaves entriesRect_ empty, so no frame is shown for it.
    const bool framed = model_->legend.frameVisible && !entriesRect_.isEmpty();
    legendFrame_->setVisible(framed);
    if (framed)
        legendFrame_->setRect(entriesRect_.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Copies the ranges of the last updateChart into axes flagged automatic only; manual axes keep
// their values.
void GraphChartView::resolveAutomaticRanges() {
    ChartAxis* axes[3] = {&model_->bottom, &model_->left, &model_->right};
    for (int i = 0; i < 3; ++i) {
        if (!axes[i]->automatic)
            continue;
        axes[i]->minimum = ranges_[i].minimum;
        axes[i]->maximum = ranges_[i].maximum;
        axes[i]->increment = ranges_[i].increment;
    }
}

QRectF GraphChartView::legendFrameRect() const {
    // Scene rectangle of the frame, pen included; empty while the frame is hidden.
    return legendFrame_->isVisible() ? legendFrame_->sceneBoundingRect() : QRectF();
}

int GraphChartView::drawnPointCount(int series) const {
    // Any index outside the last update's series count gives 0.
    if (series < 0 || series >= static_cast<int>(drawnCounts_.size()))
        return 0;
    return drawnCounts_[series];
}

QRectF GraphChartView::plotRect() const {
    // plotArea is in chart coordinates; it goes through the scene into view coordinates.
    const QRectF scene = chart()->mapRectToScene(chart()->plotArea());
    return QRectF(mapFromScene(scene.topLeft()), mapFromScene(scene.bottomRight()));
}

AxisPixelMap GraphChartView::bottomMap() const {
    const QRectF r = plotRect();
    // The minimum maps to the plot's left pixel, the maximum to its right.
    return {ranges_[kBottom].minimum, ranges_[kBottom].maximum, logarithmic_[kBottom], r.left(),
            r.right()};
}

AxisPixelMap GraphChartView::leftMap() const {
    const QRectF r = plotRect();
    // Vertical maps run from bottom to top because view y grows downwards; the minimum lands on
    // the bottom pixel.
    return {ranges_[kLeft].minimum, ranges_[kLeft].maximum, logarithmic_[kLeft], r.bottom(),
            r.top()};
}

AxisPixelMap GraphChartView::rightMap() const {
    const QRectF r = plotRect();
    return {ranges_[kRight].minimum, ranges_[kRight].maximum, logarithmic_[kRight], r.bottom(),
            r.top()};
}

// Tested in order: legend entries (which may lie over the plot), plot, outside the chart, bottom
// band, side bands, then the band above the plot.
GraphChartView::Region GraphChartView::regionAt(QPoint viewPos) const {
    const QPointF scenePos = mapToScene(viewPos);
    QLegend* legend = chart()->legend();
    if (legend->isVisible() && chart()->mapRectToScene(entriesRect_).contains(scenePos)) {
        return Region::Legend;
    }
    const QRectF plot = plotRect();
    const QPointF p(viewPos);
    if (plot.contains(p))
        return Region::Plot;
    const QRectF frame(mapFromScene(chart()->sceneBoundingRect().topLeft()),
                       mapFromScene(chart()->sceneBoundingRect().bottomRight()));
    if (!frame.contains(p))
        return Region::None;
    // The bottom band reaches 8 pixels past each end of the plot: with the plot from x 60 to 600,
    // clicks below it from 52 to 608 count.
    if (p.y() > plot.bottom() && p.x() >= plot.left() - 8 && p.x() <= plot.right() + 8) {
        return Region::BottomAxis;
    }
    if (p.y() >= plot.top() && p.y() <= plot.bottom()) {
        if (p.x() < plot.left())
            return Region::LeftAxis;
        // Beside the plot on the right with no right axis, nothing matches and the result is None.
        if (p.x() > plot.right() && rightShown_)
            return Region::RightAxis;
    }
    // The band above the plot answers as the title even when the title is hidden or empty:
    // the title click is the only way to the graph settings, where it is shown again.
    if (p.y() < plot.top())
        return Region::Title;
    return Region::None;
}

// Outside the plot nothing changes and an existing mark stays; a miss clears the mark and signals
// only when one was set, so repeated misses send nothing.
void GraphChartView::readOutAt(QPoint viewPos) {
    if (!plotRect().contains(QPointF(viewPos)))
        return;
    const auto hit =
        FindPointUnderMouse(*model_, bottomMap(), leftMap(), rightMap(), viewPos.x(), viewPos.y());
    if (hit) {
        marked_ =
            QPoint(static_cast<int>(std::lround(hit->px)), static_cast<int>(std::lround(hit->py)));
        emit readoutChanged(qs(ReadoutText(hit->x, hit->y)));
        viewport()->update();
    } else if (marked_) {
        marked_.reset();
        emit readoutChanged(QString());
        viewport()->update();
    }
}

void GraphChartView::mouseMoveEvent(QMouseEvent* event) {
    // The read-out runs before Qt Charts sees the move.
    readOutAt(event->position().toPoint());
    QChartView::mouseMoveEvent(event);
}

void GraphChartView::mousePressEvent(QMouseEvent* event) {
    // Left clicks on an axis, the legend or the title are consumed here; clicks in the plot or
    // outside every region go on to QChartView.
    if (event->button() == Qt::LeftButton) {
        switch (regionAt(event->position().toPoint())) {
            case Region::BottomAxis:
                emit axisClicked(kBottom);
                return;
            case Region::LeftAxis:
                emit axisClicked(kLeft);
                return;
            case Region::RightAxis:
                emit axisClicked(kRight);
                return;
            case Region::Legend:
                emit legendClicked();
                return;
            case Region::Title:
                emit titleClicked();
                return;
            default:
                break;
        }
    }
    QChartView::mousePressEvent(event);
}

void GraphChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    if (marked_) {  // the marked pixel no longer lies on the point
        marked_.reset();
        emit readoutChanged(QString());
    }
}

void GraphChartView::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    if (!marked_)
        return;
    // marked_ is in view coordinates while drawForeground paints in scene coordinates, so it is
    // mapped first; the cross has 10-pixel arms.
    const QPointF c = mapToScene(*marked_);
    painter->save();
    painter->setPen(QPen(Qt::blue, 1));
    painter->drawLine(QPointF(c.x() - 10, c.y()), QPointF(c.x() + 10, c.y()));
    painter->drawLine(QPointF(c.x(), c.y() - 10), QPointF(c.x(), c.y() + 10));
    painter->restore();
}

void GraphChartView::renderChart(QPainter* painter, const QRectF& target) {
    // Renders only the chart's part of the scene and never calls the view's drawForeground, so
    // copies carry no read-out cross.
    scene()->render(painter, target, chart()->sceneBoundingRect());
}

// One SVG unit per view pixel: the size and the view box both equal the view's size.
QByteArray chartSvg(GraphChartView& view, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    const QSize size = view.size();
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    QPainter painter(&generator);
    view.renderChart(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Ending the painter finishes the SVG output into the buffer before the bytes are returned.
    painter.end();
    return bytes;
}

QImage chartBitmap(GraphChartView& view) {
    // Filled white first, so any pixel the chart leaves unpainted reads white.
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view.renderChart(&painter, QRectF(image.rect()));
    painter.end();
    return image;
}

}  // namespace nagiro::gui
