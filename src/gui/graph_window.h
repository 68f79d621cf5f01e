#pragma once
// TFrmGraph: the shared non-modal chart window into which the calculations draw their curves.
// Controllers change model() (the three series, titles, axes, legend and export titles) and
// the window draws it again on updateChart(), ClearGraph() or OptimalAxis().

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <memory>

#include "common/chart_model.h"
#include "common/prompts.h"
#include "file_dialogs.h"
#include "graph_chart_view.h"
#include "timeseries/sdf_data_set.h"

namespace nagiro::gui {

class AxisSetDialog;
class LegendBoxDialog;
class ItemAssignDialog;
class HeaderDialog;

class GraphWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit GraphWindow(QWidget* parent = nullptr);
    ~GraphWindow() override;

    ChartModel& model() { return model_; }
    const ChartModel& model() const { return model_; }
    GraphChartView* chartView() const { return view_; }

    // Draws the model again after a controller changed it.
    void updateChart() { view_->updateChart(); }
    // Shows the window, then empties, untitles and deactivates every series and hides the
    // legend.
    void ClearGraph();
    // Fits the axes to the active series with rounded limits and draws again.
    void OptimalAxis();
    // Shows the window (where it was when last hidden) and brings it to the front: every
    // calculation that draws into it calls this, so a window buried under others is seen.
    void present();
    void setVisible(bool visible) override;

    // Shows the window on what a controller put into model() without touching the axes.
    // Showing the window otherwise resets its axes to automatic range, which would undo an
    // OptimalAxis a headless controller already ran on the model.
    void showChart();
    static void NiceAxisRange(double& minimum, double& maximum, double& increment, int n) {
        nagiro::NiceAxisRange(minimum, maximum, increment, n);
    }

    // The two fonts the main window keeps in its settings: "Graph Title" is the chart title's
    // font, "Graph Axis Title" the bottom-axis title's font, which the left and right axis
    // titles share.
    ChartFont titleFont() const { return model_.title.font; }
    void setTitleFont(const ChartFont& font);
    ChartFont axisTitleFont() const { return model_.bottom.titleFont; }
    void setAxisTitleFont(const ChartFont& font);

    // The status-bar panel's text (the mouse read-out).
    QString statusText() const { return status_->text(); }
    // The pop-up menu ("メタファイルにコピー(&M)", "ビットマップにコピー(&B)",
    // "csvファイル保存(&C)", "sdfファイル保存(&S)").
    QMenu* popupMenu() const { return menu_; }
    QAction* csvAction() const { return csvAction_; }
    QAction* sdfAction() const { return sdfAction_; }

    // The chart as a vector picture (SVG bytes) and as a bitmap, as the menu copies them.
    QByteArray chartSvg();
    QImage chartBitmap();

    // The dialogs the chart clicks open (created on first use).
    AxisSetDialog* axisDialog();
    LegendBoxDialog* legendDialog();
    ItemAssignDialog* itemAssignDialog();

    // Replaces the message boxes of the dialogs (tests answer them).
    void setPrompts(Prompts* prompts) { prompts_ = prompts; }
    // Replaces the file dialogs of the exports (tests answer them).
    void setFileDialogs(FileDialogs* dialogs) { fileDialogs_ = dialogs; }
    // The header dialog of the program's data set, through which the SDF export is saved;
    // without one the window makes its own over a data set of its own.
    void setHeaderDialog(HeaderDialog* dialog) { headerDialog_ = dialog; }
    HeaderDialog* headerDialog();

  public slots:
    void copyAsMetafile();
    void copyAsBitmap();
    // Chart clicks: axis 0 bottom, 1 left, 2 right.
    void openAxisDialog(int axis);
    void openItemAssign();
    void openTitleSettings();
    // "csvファイル保存(&C)": the curves as a CSV file.
    void exportCsv();
    // "sdfファイル保存(&S)": the curves as an SDF record, its header confirmed in the data
    // set's dialog; the samples are scaled only after that.
    void exportSdf();

  signals:
    // A dialog of this window asked for a help topic (the item dialog's "ヘルプ").
    void helpRequested(const QString& topic);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    ChartModel model_;
    GraphChartView* view_;
    QLabel* status_;
    QMenu* menu_;
    QAction* csvAction_;
    QAction* sdfAction_;
    AxisSetDialog* axisDialog_ = nullptr;
    LegendBoxDialog* legendDialog_ = nullptr;
    ItemAssignDialog* itemAssignDialog_ = nullptr;
    std::unique_ptr<Prompts> ownPrompts_;
    Prompts* prompts_;
    std::unique_ptr<FileDialogs> ownFileDialogs_;
    FileDialogs* fileDialogs_;
    HeaderDialog* headerDialog_ = nullptr;
    std::unique_ptr<SdfDataSet> ownDataSet_;  // only for a header dialog of its own
    bool keepAxesOnShow_ = false;
    // The client area when the window was last hidden: a tab that hides the window and shows
    // it again must not let the window manager place it anew.
    QRect hiddenGeometry_;
};

}  // namespace nagiro::gui
