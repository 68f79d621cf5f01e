// The files of the shoaling window: the profile reader with its column selectors, the graph
// data export and the print preview of the charts.
#include <QApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "common/calc_error.h"
#include "common/replacement_file.h"
#include "format/number_format.h"
#include "shoaling_window.h"
#include "timeseries/graph_export.h"

namespace nagiro::gui {

namespace {
// Description and pattern are joined by "|", the form the file dialogs take.
constexpr const char* kProfileFilter = "カンマ区切りファイル(*.csv)|*.csv";
}

// On every change of the file name: the selectors hold the titles of line 1; titles that
// name the distance and the depth read the profile at once.
void ShoalingWindow::detectColumns() {
    ShoalingWindowInputs& in = form_.inputs();
    in.run.profileFile = fieldText(field(&ShoalingInputs::profileFile));
    const std::string& path = in.run.profileFile;
    // A missing or empty name also marks the profile as not loaded, so the calculation cannot go
    // on with a profile from an earlier file.
    if (path.empty() || !QFileInfo(QString::fromStdString(path)).isFile()) {
        columnSelectors_->setVisible(false);
        form_.setProfileLoaded(false);
        applyState();
        return;
    }
    ProfileColumns found;
    try {
        const std::string text = readProfileFileText(path);
        std::string_view line = std::string_view(text).substr(0, text.find('\n'));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        found = detectProfileColumns(line);
    } catch (const CalcError&) {
        columnSelectors_->setVisible(false);
        return;
    }
    const int titles = static_cast<int>(found.titles.size());
    if (found.distance >= 0)
        in.distanceIndex = found.distance;
    if (found.depth >= 0)
        in.depthIndex = found.depth;
    // A stored index that is out of range for this file falls back to column 0; for example, with
    // 3 titles, a stored index of 5 becomes 0.
    if (in.distanceIndex >= titles)
        in.distanceIndex = 0;
    if (in.depthIndex >= titles)
        in.depthIndex = 0;
    // clear and addItem emit currentIndexChanged, so loading_ keeps those programmatic changes
    // from being read as choices.
    loading_ = true;
    for (QComboBox* box : {distanceColumn_, depthColumn_}) {
        box->clear();
        for (const std::string& title : found.titles)
            box->addItem(QString::fromStdString(title));
    }
    distanceColumn_->setCurrentIndex(in.distanceIndex);
    depthColumn_->setCurrentIndex(in.depthIndex);
    loading_ = false;
    columnSelectors_->setVisible(true);
    // A new file clears the loaded flag; only titles that name both columns load it at once, and
    // otherwise the user picks columns and presses "読込み".
    form_.setProfileLoaded(false);
    if (found.distance >= 0 && found.depth >= 0)
        loadProfile();
    applyState();
}

// The profile is read into its own record first: a file that fails leaves no half profile,
// says why, and the calculation waits for a profile that reads.
bool ShoalingWindow::loadProfile() {
    ShoalingWindowInputs& in = form_.inputs();
    in.run.profileFile = fieldText(field(&ShoalingInputs::profileFile));
    if (distanceColumn_->currentIndex() >= 0)
        in.distanceIndex = distanceColumn_->currentIndex();
    if (depthColumn_->currentIndex() >= 0)
        in.depthIndex = depthColumn_->currentIndex();
    // Reading into a local record means a file that throws leaves profile_ unchanged until the
    // catch empties it, so no half-read profile is ever used.
    ProfilePoints points;
    try {
        points = loadProfileFile(in.run.profileFile, in.distanceIndex, in.depthIndex);
    } catch (const CalcError& e) {
        QApplication::beep();
        profile_ = {};
        form_.setProfileLoaded(false);
        applyState();
        ctx_->prompts->error(e.what());
        return false;
    }
    profile_ = std::move(points);
    // The ends default to 0.1 and to the profile's last distance, so the calculation spans the new
    // profile until the user narrows it.
    in.run.onshoreEnd = "0.1";
    in.run.offshoreEnd = formatShortest(profile_.distances.back());
    form_.setProfileLoaded(true);
    loading_ = true;
    fields_.load(in.run);
    loading_ = false;
    // The wave heights of another profile are gone; the new profile is drawn.
    result_ = {};
    showInputs();
    showResult();
    return true;
}

void ShoalingWindow::browseProfile() {
    const QString current = field(&ShoalingInputs::profileFile)->text();
    // The open dialog starts in the folder of the current name, or at the dialogs' default when
    // the field is empty.
    const std::string folder =
        current.isEmpty() ? std::string() : QFileInfo(current).absolutePath().toStdString();
    const auto name = fileDialogs_->openFileName({"海底断面データ", kProfileFilter, "csv", folder});
    if (!name)
        return;
    QLineEdit* edit = field(&ShoalingInputs::profileFile);
    edit->setText(QString::fromStdString(*name));
    // Moving the cursor to the end keeps the file name, the tail of a long path, visible in the
    // edit.
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
}

void ShoalingWindow::saveGraphData() {
    const auto name = fileDialogs_->saveFileName(
        {"グラフデータの保存", "カンマ区切りデータファイル (*.csv)|*.csv", "csv", ""});
    if (!name)
        return;
    // The velocity is written only when the display shows it and the last run computed it;
    // otherwise only the height chart is exported.
    const bool velocity = form_.state().velocityDisplayVisible && ranInputs_.run.velocity;
    try {
        // WithExtension is applied to the chosen name, so the file written is a .csv file.
        writeWholeFile(WithExtension(*name, ".csv"),
                       shoalingGraphDataCsv(heightChart_->model(),
                                            velocity ? &velocityChart_->model() : nullptr));
    } catch (const CalcError& e) {
        ctx_->prompts->error(e.what());
    }
}

void ShoalingWindow::printCharts(QPagedPaintDevice* device) {
    QPainter painter(device);
    const QRectF page = painter.viewport();
    // With the velocity, the height chart gets the top two thirds and the velocity the rest; for
    // example, a 600-unit page splits into 400 and 200.
    const bool velocity = velocityChart_->isVisible() || form_.state().velocityDisplayVisible;
    const double heightPart = velocity ? page.height() * 2 / 3 : page.height();
    heightChart_->view()->renderChart(&painter,
                                      QRectF(page.left(), page.top(), page.width(), heightPart));
    if (velocity) {
        velocityChart_->view()->renderChart(
            &painter,
            QRectF(page.left(), page.top() + heightPart, page.width(), page.height() - heightPart));
    }
}

void ShoalingWindow::openPrintPreview() {
    QPrinter printer;
    // paintRequested is emitted each time the preview needs pages, and each time printCharts draws
    // both charts again on the landscape page.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle("印刷プレビュー");
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { printCharts(p); });
    preview.exec();
}

}  // namespace nagiro::gui
