#pragma once
// TFrmItemAssign ("項目の設定"): which axis each series of a chart uses or whether it is
// hidden, and its title, line and marker. The lists and the property panel mirror an
// ItemAssignEditor; OK writes it back to the chart.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include "common/chart_model.h"
#include "common/item_assign.h"

namespace nagiro::gui {

// A list of series entries that accepts entries dragged from another such list.
class ItemListWidget : public QListWidget {
    Q_OBJECT
  public:
    ItemListWidget(ItemList role, QWidget* parent = nullptr);
    ItemList role() const { return role_; }
    // Series indices of the selected entries.
    std::vector<int> selectedSeries() const;
    // Narrower than a list's usual 256 pixels: three side by side keep the dialog small
    // enough to stand beside the chart it edits.
    QSize sizeHint() const override { return {170, 150}; }

  signals:
    void droppedFrom(ItemListWidget* source, ItemListWidget* target);

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    ItemList role_;
};

class ItemAssignDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ItemAssignDialog(QWidget* parent = nullptr);

    // Opens the dialog modally on `Chart0`; series below `NChartFixed` are never deleted.
    // Returns true when OK wrote the settings back.
    bool LoadSeriesPara(ChartModel& Chart0, int NChartFixed);
    // The first half of LoadSeriesPara, without running the dialog.
    void load(ChartModel& Chart0, int NChartFixed);

    ItemAssignEditor& editor() { return editor_; }
    ChartModel* PresChart = nullptr;

    // Shows series `index` in the property panel (a click on its entry).
    void selectSeries(int index);
    // Moves the selected entries of `source` to `target` (a drop).
    void moveEntries(ItemListWidget* source, ItemListWidget* target);
    // Redraws the preview and returns it.
    QPixmap preview();

    ItemListWidget* lists[3];  // "左軸：", "非表示：", "右軸："
    QGroupBox* propertyGroup;  // caption "Ch." + number
    QLineEdit* titleEdit;      // "タイトル："
    QComboBox* lineStyleBox;   // "線種："
    QSpinBox* widthSpin;       // "幅："
    QComboBox* markerBox;      // "記号："
    QSpinBox* sizeSpin;        // "大きさ："
    QLabel* previewLabel;
    QCheckBox* optimiseTitles;  // "縦軸タイトルの最適化"

  signals:
    // "ヘルプ": the help topic to open.
    void helpRequested(const QString& topic);

  public slots:
    void accept() override;

  private:
    void rebuildLists();
    void showProperty();
    TSeriesProperty* current();

    ItemAssignEditor editor_;
    bool loading_ = false;
};

}  // namespace nagiro::gui
