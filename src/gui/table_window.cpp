#include "table_window.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "table_menu.h"

namespace nagiro::gui {

TableWindow::TableWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    resize(600, 400);
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AttachTablePopupMenu(StringGrid1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(StringGrid1);
}

void TableWindow::setCell(int row, int column, const QString& text) {
    if (row >= StringGrid1->rowCount())
        StringGrid1->setRowCount(row + 1);
    if (column >= StringGrid1->columnCount())
        StringGrid1->setColumnCount(column + 1);
    if (QTableWidgetItem* item = StringGrid1->item(row, column)) {
        item->setText(text);
    } else {
        StringGrid1->setItem(row, column, new QTableWidgetItem(text));
    }
}

}  // namespace nagiro::gui
