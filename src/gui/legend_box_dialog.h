#pragma once
// TFrmLegendBox ("グラフの設定"): the legend page ("凡例") and the title page ("タイトル") of
// a chart. Legend and title settings apply at once; OK sets the title line typed.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

#include "common/chart_model.h"

namespace nagiro::gui {

class SetFontDialog;

class LegendBoxDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kLegendPage = 0;
    static constexpr int kTitlePage = 1;

    explicit LegendBoxDialog(QWidget* parent = nullptr);

    // Shows the dialog modally on `chart` (PChartOpen) at `page`; `changed` draws the chart
    // again after each change.
    void execute(ChartModel* chart, std::function<void()> changed, int page);
    // The first half of execute: loads the chart without running the dialog.
    void load(ChartModel* chart, std::function<void()> changed, int page);

    ChartModel* PChartOpen = nullptr;
    SetFontDialog* fontDialog();

    QTabWidget* pages;
    QCheckBox* legendVisible;   // "表示" (凡例)
    QRadioButton* position[4];  // "左側", "右側", "上側", "下側"
    QCheckBox* legendFrame;     // "枠"
    QCheckBox* titleVisible;    // "表示" (タイトル)
    QLineEdit* titleEdit;       // "グラフのタイトル："

  public slots:
    void accept() override;

  private:
    void loadLegendPage();
    void loadTitlePage();
    void changed();

    std::function<void()> changed_;
    SetFontDialog* fontDialog_ = nullptr;
    bool loading_ = false;
};

}  // namespace nagiro::gui
