#pragma once
// TFrmTable: a plain window with one result grid (StringGrid1) for calculations that produce
// many rows. The caller sets the caption, sizes and cells and shows it; closing only hides it.

#include <QTableWidget>
#include <QWidget>

namespace nagiro::gui {

class TableWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TableWindow(QWidget* parent = nullptr);

    QTableWidget* StringGrid1;

    // Convenience for callers: sets a cell's text, creating its item.
    void setCell(int row, int column, const QString& text);
};

}  // namespace nagiro::gui
