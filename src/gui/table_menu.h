#pragma once
// Helpers every result grid of the program shares: the copy operations of the table pop-up
// menu ("選択範囲のコピー(&C)", "表全体のコピー(&T)"), the column-width fitter and the cell
// painter. A grid's fixed rows and columns are its leading rows and columns (one of each
// unless setFixedCells says otherwise); Qt's own headers stay hidden.

#include <QStyledItemDelegate>
#include <QTableWidget>
#include <string>
#include <vector>

namespace nagiro::gui {

// Cell texts of a block of the grid (an absent item reads as an empty text).
std::vector<std::vector<std::string>> TableCells(const QTableWidget* grid, int top, int left,
                                                 int bottom, int right);

// Text of the whole grid, fixed rows and columns included; and of the selected rectangle (the
// current cell when nothing is selected; empty when the grid has no current cell).
std::string TableText(const QTableWidget* grid);
std::string SelectedAreaText(const QTableWidget* grid);

// Put those texts on the clipboard.
void CopyTable(const QTableWidget* grid);
void CopyTableInSelectedArea(const QTableWidget* grid);

// Sets every column's width to its widest text (the header row included) plus 12 pixels.
void AutoSizeColumns(QTableWidget* grid);

// Number of leading rows and columns drawn as fixed cells (1 and 1 by default).
void setFixedCells(QTableWidget* grid, int rows, int columns);
int fixedRows(const QTableWidget* grid);
int fixedColumns(const QTableWidget* grid);

// The cell painter: fixed cells in the fixed colour, red when their text holds "#"; other
// cells light blue when selected while the grid has the focus; the text 4 pixels from the
// left edge.
class DrawTableCell : public QStyledItemDelegate {
    Q_OBJECT
  public:
    explicit DrawTableCell(QTableWidget* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    QTableWidget* grid_;
};

// Gives a grid the shared pop-up menu and the cell painter, and allows range selection.
void AttachTablePopupMenu(QTableWidget* grid);

}  // namespace nagiro::gui
