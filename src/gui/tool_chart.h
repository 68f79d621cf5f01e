#pragma once
// A chart of a tool window: its own chart model drawn by a GraphChartView, with the pop-up
// menu "メタファイルにコピー(&M)", "ビットマップにコピー(&B)", "データの保存(&D)"; a click on an
// axis opens the axis dialog, one on the title the graph settings on their title page, one on
// a point tells its values ("X= …, Y= …").

#include <QMenu>
#include <QWidget>

#include "common/chart_model.h"
#include "common/prompts.h"
#include "file_dialogs.h"
#include "graph_chart_view.h"

namespace nagiro::gui {

class AxisSetDialog;
class LegendBoxDialog;

class ToolChart : public QWidget {
    Q_OBJECT
  public:
    // prompts and dialogs must outlive the chart.
    ToolChart(const QString& objectName, Prompts* prompts, FileDialogs* dialogs, QWidget* parent);

    ChartModel& model() { return model_; }
    const ChartModel& model() const { return model_; }
    GraphChartView* view() const { return view_; }
    QMenu* popupMenu() const { return menu_; }
    // Replaces the model and draws it.
    void show(ChartModel model);

    void setFileDialogs(FileDialogs* dialogs) { dialogs_ = dialogs; }
    void setPrompts(Prompts* prompts) { prompts_ = prompts; }

  public slots:
    void copyAsMetafile();
    void copyAsBitmap();
    // "データの保存(&D)": every series as x,y columns.
    void saveData();

  signals:
    void readoutChanged(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ChartModel model_;
    GraphChartView* view_;
    QMenu* menu_;
    Prompts* prompts_;
    FileDialogs* dialogs_;
    AxisSetDialog* axisDialog_ = nullptr;
    LegendBoxDialog* legendDialog_ = nullptr;
};

}  // namespace nagiro::gui
