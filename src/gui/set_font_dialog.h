#pragma once
// TFrmSetFont ("フォント"): picks a font family, size, style and colour for a chart text.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>

#include "common/chart_model.h"

namespace nagiro::gui {

class SetFontDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SetFontDialog(QWidget* parent = nullptr);

    // Shows the dialog modally on `current`; true with the chosen font in Font on OK.
    bool execute(const ChartFont& current);
    // Puts `current` into the controls without running the dialog.
    void load(const ChartFont& current);

    // The font being edited; set from the sample on OK.
    ChartFont Font;

    // Installed families for the Western character set, sorted, each once, without the
    // vertical ("@") variants.
    static QStringList fontFamilies();

    QListWidget* familyList;  // "フォント名"
    QComboBox* sizeBox;       // "サイズ"
    QComboBox* styleBox;      // "スタイル"
    QComboBox* colorBox;      // "色"
    QLabel* sample;           // in "サンプル"
    // The font shown by the sample.
    ChartFont sampleFont() const;

  public slots:
    void accept() override;

  private:
    void updateSample();
    void selectColor(ChartColor color);

    int size_ = 12;
};

}  // namespace nagiro::gui
