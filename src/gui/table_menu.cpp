#include "table_menu.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <algorithm>

#include "common/table_text.h"

namespace nagiro::gui {

namespace {

const char* const kFixedRowsProperty = "nagiroFixedRows";
const char* const kFixedColumnsProperty = "nagiroFixedColumns";

std::string cellText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item != nullptr ? item->text().toStdString() : std::string();
}

void setClipboardText(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace

std::vector<std::vector<std::string>> TableCells(const QTableWidget* grid, int top, int left,
                                                 int bottom, int right) {
    std::vector<std::vector<std::string>> rows;
    for (int r = top; r <= bottom; ++r) {
        std::vector<std::string> row;
        for (int c = left; c <= right; ++c)
            row.push_back(cellText(grid, r, c));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string TableText(const QTableWidget* grid) {
    return TableClipboardText(
        TableCells(grid, 0, 0, grid->rowCount() - 1, grid->columnCount() - 1));
}

std::string SelectedAreaText(const QTableWidget* grid) {
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    if (!ranges.isEmpty()) {
        // The grid keeps one rectangle; should several exist, their bounding box is copied.
        int top = ranges[0].topRow(), left = ranges[0].leftColumn();
        int bottom = ranges[0].bottomRow(), right = ranges[0].rightColumn();
        for (const auto& r : ranges) {
            top = std::min(top, r.topRow());
            left = std::min(left, r.leftColumn());
            bottom = std::max(bottom, r.bottomRow());
            right = std::max(right, r.rightColumn());
        }
        return TableClipboardText(TableCells(grid, top, left, bottom, right));
    }
    const int row = grid->currentRow(), column = grid->currentColumn();
    if (row < 0 || column < 0)
        return std::string();
    return TableClipboardText(TableCells(grid, row, column, row, column));
}

void CopyTable(const QTableWidget* grid) {
    setClipboardText(TableText(grid));
}

void CopyTableInSelectedArea(const QTableWidget* grid) {
    const std::string text = SelectedAreaText(grid);
    if (!text.empty())
        setClipboardText(text);
}

void AutoSizeColumns(QTableWidget* grid) {
    const QFontMetrics metrics(grid->font());
    for (int c = 0; c < grid->columnCount(); ++c) {
        int widest = 0;
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QTableWidgetItem* item = grid->item(r, c);
            if (item == nullptr)
                continue;
            const QFontMetrics m =
                item->font() == grid->font() ? metrics : QFontMetrics(item->font());
            widest = std::max(widest, m.horizontalAdvance(item->text()));
        }
        grid->setColumnWidth(c, widest + kAutoSizeColumnPadding);
    }
}

void setFixedCells(QTableWidget* grid, int rows, int columns) {
    grid->setProperty(kFixedRowsProperty, rows);
    grid->setProperty(kFixedColumnsProperty, columns);
    grid->viewport()->update();
}

int fixedRows(const QTableWidget* grid) {
    const QVariant v = grid->property(kFixedRowsProperty);
    return v.isValid() ? v.toInt() : 1;
}

int fixedColumns(const QTableWidget* grid) {
    const QVariant v = grid->property(kFixedColumnsProperty);
    return v.isValid() ? v.toInt() : 1;
}

DrawTableCell::DrawTableCell(QTableWidget* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void DrawTableCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    const bool fixed = index.row() < fixedRows(grid_) || index.column() < fixedColumns(grid_);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QItemSelectionModel* selection = grid_->selectionModel();
    const bool selected = option.state.testFlag(QStyle::State_Selected) ||
                          (selection != nullptr && selection->isRowSelected(index.row()));
    const bool focused = grid_->hasFocus();
    QColor background;
    switch (TableCellBackground(fixed, text.toStdString(), selected, focused)) {
        case TableCellFill::FixedMarked:
            background = Qt::red;
            break;
        case TableCellFill::Fixed:
            background = grid_->palette().color(QPalette::Button);
            break;
        case TableCellFill::Selected:
            background = QColor(173, 216, 230);
            break;
        case TableCellFill::Window: {
            // A cell the calculation coloured (a verdict) keeps its colour.
            const QVariant brush = index.data(Qt::BackgroundRole);
            background = brush.canConvert<QBrush>() && brush.value<QBrush>().style() != Qt::NoBrush
                             ? brush.value<QBrush>().color()
                             : grid_->palette().color(QPalette::Base);
            break;
        }
    }
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, background);
    painter->setFont(option.font);
    painter->setPen(grid_->palette().color(QPalette::Text));
    const int pointSize = std::max(0, option.font.pointSize());
    const QFontMetrics metrics(option.font);
    const int top = r.top() + (r.height() - pointSize) / 2;
    painter->setClipRect(r);
    painter->drawText(QPoint(r.left() + 4, top + metrics.ascent()), text);
    painter->restore();
}

void AttachTablePopupMenu(QTableWidget* grid) {
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setItemDelegate(new DrawTableCell(grid));
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(grid);
    menu->setObjectName("PopupMenuTable");
    QAction* n1 = menu->addAction("選択範囲のコピー(&C)");
    QAction* t1 = menu->addAction("表全体のコピー(&T)");
    n1->setObjectName("N1");
    t1->setObjectName("T1");
    QObject::connect(n1, &QAction::triggered, grid, [grid] { CopyTableInSelectedArea(grid); });
    QObject::connect(t1, &QAction::triggered, grid, [grid] { CopyTable(grid); });
    QObject::connect(
        grid, &QWidget::customContextMenuRequested, menu,
        [grid, menu](const QPoint& pos) { menu->popup(grid->viewport()->mapToGlobal(pos)); });
}

}  // namespace nagiro::gui
