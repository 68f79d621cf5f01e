#include "tool_chart.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "axis_set_dialog.h"
#include "common/calc_error.h"
#include "common/chart_readout.h"
#include "common/replacement_file.h"
#include "controllers/shoaling_chart.h"
#include "format/number_format.h"
#include "legend_box_dialog.h"
#include "timeseries/graph_export.h"

namespace nagiro::gui {

ToolChart::ToolChart(const QString& objectName, Prompts* prompts, FileDialogs* dialogs,
                     QWidget* parent)
    : QWidget(parent), prompts_(prompts), dialogs_(dialogs) {
    setObjectName(objectName);
    view_ = new GraphChartView(&model_, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    menu_ = new QMenu(this);
    menu_->addAction("メタファイルにコピー(&M)", this, &ToolChart::copyAsMetafile);
    menu_->addAction("ビットマップにコピー(&B)", this, &ToolChart::copyAsBitmap);
    menu_->addAction("データの保存(&D)", this, &ToolChart::saveData);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { menu_->popup(view_->mapToGlobal(pos)); });
    connect(view_, &GraphChartView::readoutChanged, this, &ToolChart::readoutChanged);
    connect(view_, &GraphChartView::axisClicked, this, [this](int axis) {
        if (axisDialog_ == nullptr)
            axisDialog_ = new AxisSetDialog(this);
        axisDialog_->setPrompts(prompts_);
        view_->resolveAutomaticRanges();
        if (axisDialog_->Restore_Graph(model_, axis))
            view_->updateChart();
    });
    view_->viewport()->installEventFilter(this);
    connect(view_, &GraphChartView::titleClicked, this, [this] {
        if (legendDialog_ == nullptr)
            legendDialog_ = new LegendBoxDialog(this);
        legendDialog_->execute(
            &model_, [this] { view_->updateChart(); }, LegendBoxDialog::kTitlePage);
    });
}

// A click on a point beeps and tells its values.
bool ToolChart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint at = press->position().toPoint();
        if (press->button() == Qt::LeftButton &&
            view_->regionAt(at) == GraphChartView::Region::Plot) {
            const auto hit = FindPointUnderMouse(model_, view_->bottomMap(), view_->leftMap(),
                                                 view_->rightMap(), at.x(), at.y());
            if (hit) {
                QApplication::beep();
                prompts_->information("X= " + formatShortest(hit->x, 7) +
                                      ", Y= " + formatShortest(hit->y, 7));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ToolChart::show(ChartModel model) {
    model_ = std::move(model);
    view_->updateChart();
}

void ToolChart::copyAsMetafile() {
    auto* mime = new QMimeData;
    mime->setData("image/svg+xml", chartSvg(*view_, window()->windowTitle()));
    QApplication::clipboard()->setMimeData(mime);
}

void ToolChart::copyAsBitmap() {
    QApplication::clipboard()->setImage(chartBitmap(*view_));
}

void ToolChart::saveData() {
    const auto name =
        dialogs_->saveFileName({"データの保存", std::string(exportmsg::kCsvFilter), "csv", ""});
    if (!name)
        return;
    try {
        writeWholeFile(WithExtension(*name, ".csv"), chartSeriesCsv(model_));
    } catch (const CalcError& e) {
        prompts_->error(e.what());
    }
}

}  // namespace nagiro::gui
