/*
 * Hosts one graph: the window owns its ChartModel and a GraphChartView that draws it, and every
 * change to the model is followed by view_->updateChart(). The read-out goes to the status bar;
 * clicks on the chart, the menu bar and the context menu open the axis, title and series dialogs,
 * which are built on first use and kept. Copies go to the clipboard as SVG or bitmap, and exports
 * write CSV or SDF. A show normally resets the axes to automatic; showChart() suppresses that for
 * one show.
 */
#include "graph_window.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QStatusBar>

#include "axis_set_dialog.h"
#include "common/calc_error.h"
#include "common/messages.h"
#include "graph_style.h"
#include "header_dialog.h"
#include "item_assign_dialog.h"
#include "legend_box_dialog.h"
#include "qt_prompts.h"
#include "timeseries/date_time.h"
#include "timeseries/file_io.h"
#include "timeseries/graph_export.h"

namespace nagiro::gui {

GraphWindow::GraphWindow(QWidget* parent)
    : QMainWindow(parent),
      model_(ChartModel::GraphWindowChart()),
      ownPrompts_(std::make_unique<QtPrompts>(this)),
      prompts_(ownPrompts_.get()),
      ownFileDialogs_(std::make_unique<QtFileDialogs>(this)),
      fileDialogs_(ownFileDialogs_.get()) {
    setWindowTitle("Graph");
    resize(640, 480);
    view_ = new GraphChartView(&model_, this);
    setCentralWidget(view_);

    status_ = new QLabel(this);
    status_->setFixedWidth(300);
    statusBar()->addWidget(status_);
    statusBar()->setSizeGripEnabled(true);
    // An empty read-out text clears the label.
    connect(view_, &GraphChartView::readoutChanged, status_, &QLabel::setText);

    menu_ = new QMenu(this);
    menu_->addAction("メタファイルにコピー(&M)", this, &GraphWindow::copyAsMetafile);
    menu_->addAction("ビットマップにコピー(&B)", this, &GraphWindow::copyAsBitmap);
    csvAction_ = menu_->addAction("csvファイル保存(&C)", this, &GraphWindow::exportCsv);
    sdfAction_ = menu_->addAction("sdfファイル保存(&S)", this, &GraphWindow::exportSdf);
    // Checked on every opening, because the model may have changed since the last.
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        // Only a time axis can become an SDF record.
        sdfAction_->setVisible(SdfExportAvailable(model_));
    });
    // The chart's dialogs open from the window's menu too, not only by clicking the right
    // spot of the chart.
    QMenu* settingsMenu = menuBar()->addMenu("設定(&S)");
    const auto addSettings = [&](const QString& text, auto slot) {
        settingsMenu->addAction(text, this, slot);
    };
    addSettings("横軸の設定(&X)...", [this] { openAxisDialog(0); });
    addSettings("左縦軸の設定(&L)...", [this] { openAxisDialog(1); });
    addSettings("右縦軸の設定(&R)...", [this] { openAxisDialog(2); });
    addSettings("タイトルと凡例(&T)...", [this] { openTitleSettings(); });
    addSettings("系列の設定(&I)...", [this] { openItemAssign(); });
    QMenu* fileMenu = menuBar()->addMenu("ファイル(&F)");
    fileMenu->addAction("csvファイル保存(&C)", this, &GraphWindow::exportCsv);
    QAction* sdfMenuAction =
        fileMenu->addAction("sdfファイル保存(&S)", this, &GraphWindow::exportSdf);
    // The menu bar disables the item, while the context menu hides it.
    connect(fileMenu, &QMenu::aboutToShow, this,
            [this, sdfMenuAction] { sdfMenuAction->setEnabled(SdfExportAvailable(model_)); });
    // Right clicks become customContextMenuRequested with a view position, mapped to the screen
    // for the popup.
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { menu_->popup(view_->mapToGlobal(pos)); });

    // The 0 to 2 of axisClicked are the axis numbers openAxisDialog expects.
    connect(view_, &GraphChartView::axisClicked, this, &GraphWindow::openAxisDialog);
    connect(view_, &GraphChartView::legendClicked, this, &GraphWindow::openItemAssign);
    connect(view_, &GraphChartView::titleClicked, this, &GraphWindow::openTitleSettings);
}

GraphWindow::~GraphWindow() = default;

void GraphWindow::present() {
    show();
    raise();
}

// Remembers the geometry when hidden and restores it on the next show; before the first hide it is
// invalid, so the first show keeps the 640×480 size.
void GraphWindow::setVisible(bool visible) {
    if (!visible && isVisible())
        hiddenGeometry_ = geometry();
    else if (visible && !isVisible() && hiddenGeometry_.isValid())
        setGeometry(hiddenGeometry_);
    QMainWindow::setVisible(visible);
}

// The window is shown before the model is cleared, then redrawn with the cleared model.
void GraphWindow::ClearGraph() {
    present();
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
    // The flag is up only while present() runs, so a showEvent raised there keeps the axes; the
    // explicit redraw also covers a window that was already visible and got no showEvent.
    keepAxesOnShow_ = true;
    present();
    keepAxesOnShow_ = false;
    view_->updateChart();
}

void GraphWindow::showEvent(QShowEvent* event) {
    if (!keepAxesOnShow_)
        model_.ResetAxesAutomatic();
    // A mark from before the hide is gone, since updateChart clears it.
    status_->clear();
    view_->updateChart();
    QMainWindow::showEvent(event);
}

QByteArray GraphWindow::chartSvg() {
    return nagiro::gui::chartSvg(*view_, windowTitle());
}

QImage GraphWindow::chartBitmap() {
    return nagiro::gui::chartBitmap(*view_);
}

void GraphWindow::copyAsMetafile() {
    // The clipboard takes ownership of the QMimeData.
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
    // Set on every call, so the dialog always uses the window's current prompts_.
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

HeaderDialog* GraphWindow::headerDialog() {
    if (headerDialog_ == nullptr) {
        // The header dialog works on a data set the window creates with it and owns.
        ownDataSet_ = std::make_unique<SdfDataSet>();
        headerDialog_ = new HeaderDialog(*ownDataSet_, this);
    }
    return headerDialog_;
}

void GraphWindow::exportCsv() {
    const auto name = fileDialogs_->saveFileName(
        {"csvファイル保存", std::string(exportmsg::kCsvFilter), "csv", ""});
    // An empty result means the dialog was cancelled.
    if (!name)
        return;
    try {
        SaveGraphCsv(model_, WithExtension(*name, ".csv"));
    } catch (const CalcError& e) {
        prompts_->error(e.what());
    }
}

void GraphWindow::exportSdf() {
    const auto name = fileDialogs_->saveFileName(
        {"sdfファイル保存", std::string(exportmsg::kSdfFilter), "sdf", ""});
    if (!name)
        return;
    HeaderDialog* dialog = headerDialog();
    SdfDataSet& ds = dialog->dataSet();
    // A tool may have a file loaded in the data set: its header comes back after the export,
    // unless the export replaced that very file.
    const TimeSeriesHeader loaded = ds;
    bool replacedLoaded = false;
    try {
        if (PrepareSdfExport(model_, ds, *prompts_, NowDateTime())) {
            dialog->setFileName(WithExtension(*name, ".sdf"));
            if (dialog->SaveHeader(TFileKind::flkdSDF, false) == QDialog::Accepted) {
                // The samples are scaled with the header as the user confirmed it.
                FillSdfExportData(model_, ds);
                if (!ds.WriteSDFData(0) || !ds.FinishSave())
                    throw CalcError(msg::fill(msg::kCannotWrite, dialog->savedPath()));
                // True only when the write succeeded and the saved path is the loaded SDF file;
                // the new header then stays in place.
                replacedLoaded =
                    !ds.SDFfile.empty() && tsio::samePath(dialog->savedPath(), ds.SDFfile);
            }
        }
    } catch (const CalcError& e) {
        prompts_->error(e.what());
    }
    // Reached after success, cancellation and errors alike.
    ds.AbandonSave();
    if (!replacedLoaded) {
        static_cast<TimeSeriesHeader&>(ds) = loaded;
        ds.ReserveMemArea();
    }
}

void GraphWindow::openAxisDialog(int axis) {
    // Automatic axes first get the on-screen range, so the dialog shows what is drawn.
    view_->resolveAutomaticRanges();
    // Redrawn only when the dialog reports a change.
    if (axisDialog()->Restore_Graph(model_, axis))
        view_->updateChart();
}

void GraphWindow::openItemAssign() {
    // The calculations address Series1 to Series3 by number, so none of them may be deleted.
    itemAssignDialog()->LoadSeriesPara(model_, static_cast<int>(model_.series.size()));
    view_->updateChart();
}

void GraphWindow::openTitleSettings() {
    // Opens on the title page; the callback redraws the chart whenever the dialog applies changes.
    legendDialog()->execute(
        &model_, [this] { view_->updateChart(); }, LegendBoxDialog::kTitlePage);
}

}  // namespace nagiro::gui
