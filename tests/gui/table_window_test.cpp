#include "table_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>

#include "table_menu.h"

namespace nagiro::gui {
namespace {

class TableWindowTest : public ::testing::Test {
  protected:
    TableWindow window;
    QTableWidget* grid = window.StringGrid1;

    void SetUp() override {
        window.resize(500, 300);
        const char* header[] = {"#", "Hmax (m)", "H1/3 (m)", "T1/3 (s)"};
        for (int c = 0; c < 4; ++c)
            window.setCell(0, c, header[c]);
        for (int r = 1; r <= 3; ++r) {
            window.setCell(r, 0, QString::number(r));
            for (int c = 1; c < 4; ++c)
                window.setCell(r, c, QString("%1.%2").arg(r).arg(c));
        }
    }
};

TEST_F(TableWindowTest, CopyTableTakesEveryCellWithCrLfAfterEachRow) {
    CopyTable(grid);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "#\tHmax (m)\tH1/3 (m)\tT1/3 (s)\r\n"
              "1\t1.1\t1.2\t1.3\r\n"
              "2\t2.1\t2.2\t2.3\r\n"
              "3\t3.1\t3.2\t3.3\r\n");
}

TEST_F(TableWindowTest, CopyingATwoByThreeSelection) {
    grid->setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 3), true);
    CopyTableInSelectedArea(grid);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "1.1\t1.2\t1.3\r\n2.1\t2.2\t2.3\r\n");
}

TEST_F(TableWindowTest, EmptyGridCopiesSeparatorsOnly) {
    QTableWidget empty(2, 3);
    EXPECT_EQ(TableText(&empty), "\t\t\r\n\t\t\r\n");
    EXPECT_EQ(SelectedAreaText(&empty), "");  // no current cell, nothing to copy
}

TEST_F(TableWindowTest, MenuItems) {
    auto* menu = grid->findChild<QMenu*>("PopupMenuTable");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "選択範囲のコピー(&C)");
    EXPECT_EQ(menu->actions()[1]->text(), "表全体のコピー(&T)");
    QApplication::clipboard()->clear();
    grid->setCurrentCell(2, 2);
    menu->actions()[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "2.2\r\n");
    menu->actions()[1]->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("#\tHmax (m)"));
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 20);
}

TEST_F(TableWindowTest, AutoSizeColumnsIsWidestTextPlusTwelve) {
    window.setCell(2, 1, "a much longer text");
    AutoSizeColumns(grid);
    const QFontMetrics m(grid->font());
    EXPECT_EQ(grid->columnWidth(1), m.horizontalAdvance("a much longer text") + 12);
    EXPECT_EQ(grid->columnWidth(3), m.horizontalAdvance("T1/3 (s)") + 12);
}

TEST_F(TableWindowTest, HeaderCellWithHashIsDrawnOnRed) {
    window.show();
    QApplication::processEvents();
    const QImage image = grid->viewport()->grab().toImage();
    const QRect hashCell = grid->visualRect(grid->model()->index(0, 0));
    const QRect plainHeader = grid->visualRect(grid->model()->index(0, 1));
    EXPECT_EQ(image.pixelColor(hashCell.right() - 2, hashCell.bottom() - 2), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(plainHeader.right() - 2, plainHeader.bottom() - 2), QColor(Qt::red));
}

TEST_F(TableWindowTest, SelectedCellsAreLightBlueOnlyWhileTheGridHasFocus) {
    window.show();
    QApplication::setActiveWindow(&window);
    grid->setFocus();
    grid->setRangeSelected(QTableWidgetSelectionRange(1, 1, 1, 2), true);
    QApplication::processEvents();
    ASSERT_TRUE(grid->hasFocus());
    const QRect selected = grid->visualRect(grid->model()->index(1, 2));
    const QRect plain = grid->visualRect(grid->model()->index(2, 2));
    QImage image = grid->viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(selected.right() - 2, selected.bottom() - 2), QColor(173, 216, 230));
    EXPECT_EQ(image.pixelColor(plain.right() - 2, plain.bottom() - 2),
              grid->palette().color(QPalette::Base));

    grid->clearFocus();
    QApplication::processEvents();
    image = grid->viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(selected.right() - 2, selected.bottom() - 2),
              grid->palette().color(QPalette::Base));
}

}  // namespace
}  // namespace nagiro::gui
