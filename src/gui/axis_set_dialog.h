#pragma once
// TFrmAxisSet ("軸の設定"): edits a working copy of a chart's bottom, left and right axes and
// writes it back on OK.

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <array>

#include "common/chart_model.h"
#include "common/prompts.h"

namespace nagiro::gui {

class SetFontDialog;

class AxisSetDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AxisSetDialog(QWidget* parent = nullptr);

    // Opens the dialog modally on `chart` with axis 0 (bottom), 1 (left) or 2 (right)
    // selected; returns true when OK wrote the axes back.
    bool Restore_Graph(ChartModel& chart, int axis);
    // The first half of Restore_Graph: copies the axes and shows the selected record, without
    // running the dialog.
    void load(ChartModel& chart, int axis);

    // The working records, in the order bottom, left, right.
    std::array<ChartAxis, 3> AxisProperty;
    ChartModel* EditChart = nullptr;

    void setPrompts(Prompts* prompts) { prompts_ = prompts; }
    SetFontDialog* fontDialog();

    // Controls, named as in the window.
    QListWidget* axisList;       // "設定する座標軸"
    QLineEdit* titleEdit;        // "タイトル："
    QRadioButton* autoButton;    // "自動"
    QRadioButton* manualButton;  // "手動"
    QLineEdit* minEdit;          // "最小値："
    QLineEdit* maxEdit;          // "最大値："
    QLineEdit* incEdit;          // "目盛の間隔："
    QGroupBox* axisTypeGroup;    // "軸タイプ"
    QRadioButton* linearButton;  // "線形"
    QRadioButton* logButton;     // "対数"
    QComboBox* gridBox;          // "グリッド"

  public slots:
    void accept() override;

  private:
    int selected() const;
    void showRecord();
    // Stores a number field into the record; reports text that is not a number when
    // `report` is set. Returns false for such text.
    bool storeNumber(QLineEdit* edit, double ChartAxis::*field, bool report);
    void editFont(bool titleFont);

    Prompts* prompts_ = nullptr;
    SetFontDialog* fontDialog_ = nullptr;
    bool showing_ = false;
};

}  // namespace nagiro::gui
