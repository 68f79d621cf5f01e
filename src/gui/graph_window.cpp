#include "graph_window.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QStatusBar>
#include <QSvgGenerator>

#include "axis_set_dialog.h"
#include "graph_style.h"
#include "item_assign_dialog.h"
#include "legend_box_dialog.h"
#include "qt_prompts.h"

namespace nagiro::gui {

GraphWindow::GraphWindow(QWidget* parent)
    : QMainWindow(parent),
      model_(ChartModel::GraphWindowChart()),
      ownPrompts_(std::make_unique<QtPrompts>(this)),
      prompts_(ownPrompts_.get()) {
    setWindowTitle("Graph");
    resize(640, 480);
    view_ = new GraphChartView(&model_, this);
    setCentralWidget(view_);

    status_ = new QLabel(this);
    status_->setFixedWidth(300);
    statusBar()->addWidget(status_);
    statusBar()->setSizeGripEnabled(true);
    connect(view_, &GraphChartView::readoutChanged, status_, &QLabel::setText);

    menu_ = new QMenu(this);
    menu_->addAction("メタファイルにコピー(&M)", this, &GraphWindow::copyAsMetafile);
    menu_->addAction("ビットマップにコピー(&B)", this, &GraphWindow::copyAsBitmap);
    csvAction_ = menu_->addAction("csvファイル保存(&C)");
    sdfAction_ = menu_->addAction("sdfファイル保存(&S)");
    // The file exports are not part of this window yet.
    csvAction_->setEnabled(false);
    sdfAction_->setEnabled(false);
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        // Only a time axis can become an SDF record.
        sdfAction_->setVisible(model_.bottom.title.find("(s)") != std::string::npos);
    });
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { menu_->popup(view_->mapToGlobal(pos)); });

    connect(view_, &GraphChartView::axisClicked, this, &GraphWindow::openAxisDialog);
    connect(view_, &GraphChartView::legendClicked, this, &GraphWindow::openItemAssign);
    connect(view_, &GraphChartView::titleClicked, this, &GraphWindow::openTitleSettings);
}

GraphWindow::~GraphWindow() = default;

void GraphWindow::ClearGraph() {
    show();
    model_.ClearGraph();
    view_->updateChart();
}

void GraphWindow::OptimalAxis() {
    model_.OptimalAxis();
    view_->updateChart();
}

void GraphWindow::setTitleFont(const ChartFont& font) {
    model_.title.font = font;
    view_->updateChart();
}

void GraphWindow::setAxisTitleFont(const ChartFont& font) {
    model_.bottom.titleFont = font;
    model_.left.titleFont = font;
    model_.right.titleFont = font;
    view_->updateChart();
}

void GraphWindow::showChart() {
    keepAxesOnShow_ = true;
    show();
    raise();
    keepAxesOnShow_ = false;
    view_->updateChart();
}

void GraphWindow::showEvent(QShowEvent* event) {
    if (!keepAxesOnShow_)
        model_.ResetAxesAutomatic();
    status_->clear();
    view_->updateChart();
    QMainWindow::showEvent(event);
}

QByteArray GraphWindow::chartSvg() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    const QSize size = view_->size();
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(windowTitle());
    QPainter painter(&generator);
    view_->renderChart(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return bytes;
}

QImage GraphWindow::chartBitmap() {
    QImage image(view_->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view_->renderChart(&painter, QRectF(image.rect()));
    painter.end();
    return image;
}

void GraphWindow::copyAsMetafile() {
    auto* mime = new QMimeData;
    mime->setData("image/svg+xml", chartSvg());
    QApplication::clipboard()->setMimeData(mime);
}

void GraphWindow::copyAsBitmap() {
    QApplication::clipboard()->setImage(chartBitmap());
}

AxisSetDialog* GraphWindow::axisDialog() {
    if (axisDialog_ == nullptr)
        axisDialog_ = new AxisSetDialog(this);
    axisDialog_->setPrompts(prompts_);
    return axisDialog_;
}

LegendBoxDialog* GraphWindow::legendDialog() {
    if (legendDialog_ == nullptr)
        legendDialog_ = new LegendBoxDialog(this);
    return legendDialog_;
}

ItemAssignDialog* GraphWindow::itemAssignDialog() {
    if (itemAssignDialog_ == nullptr) {
        itemAssignDialog_ = new ItemAssignDialog(this);
        connect(itemAssignDialog_, &ItemAssignDialog::helpRequested, this,
                &GraphWindow::helpRequested);
    }
    return itemAssignDialog_;
}

void GraphWindow::openAxisDialog(int axis) {
    view_->resolveAutomaticRanges();
    if (axisDialog()->Restore_Graph(model_, axis))
        view_->updateChart();
}

void GraphWindow::openItemAssign() {
    // The calculations address Series1 to Series3 by number, so none of them may be deleted.
    itemAssignDialog()->LoadSeriesPara(model_, static_cast<int>(model_.series.size()));
    view_->updateChart();
}

void GraphWindow::openTitleSettings() {
    legendDialog()->execute(
        &model_, [this] { view_->updateChart(); }, LegendBoxDialog::kTitlePage);
}

}  // namespace nagiro::gui
