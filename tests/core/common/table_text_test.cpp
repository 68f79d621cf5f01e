#include "common/table_text.h"

#include <gtest/gtest.h>

namespace nagiro {
namespace {

TEST(TableClipboardText, TabsBetweenCellsAndCrLfAfterEveryRow) {
    EXPECT_EQ(TableClipboardText({{"a", "b", "c"}, {"1", "2", "3"}}), "a\tb\tc\r\n1\t2\t3\r\n");
    EXPECT_EQ(TableClipboardText({{"H (m)"}}), "H (m)\r\n");
    EXPECT_EQ(TableClipboardText({{"x", "高さ"}, {}}), "x\t高さ\r\n\r\n");
    EXPECT_EQ(TableClipboardText({}), "");
}

TEST(TableClipboardText, EmptyCellsKeepTheirTabs) {
    // An empty 2 x 3 grid: one row of separators per grid row.
    EXPECT_EQ(TableClipboardText({{"", "", ""}, {"", "", ""}}), "\t\t\r\n\t\t\r\n");
    EXPECT_EQ(TableClipboardText({{"", "b", ""}}), "\tb\t\r\n");
}

TEST(TableCellBackground, FixedCellsRedOnlyWithHashAndSelectionOnlyWithFocus) {
    struct {
        bool fixed;
        const char* text;
        bool selected, focus;
        TableCellFill fill;
    } cases[] = {
        {true, "#", false, false, TableCellFill::FixedMarked},
        {true, "Trial #1", true, true, TableCellFill::FixedMarked},
        {true, "H1/3", true, true, TableCellFill::Fixed},
        {false, "#", false, false, TableCellFill::Window},
        {false, "1.0", true, true, TableCellFill::Selected},
        {false, "1.0", true, false, TableCellFill::Window},
        {false, "1.0", false, true, TableCellFill::Window},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TableCellBackground(c.fixed, c.text, c.selected, c.focus), c.fill) << c.text;
    }
}

}  // namespace
}  // namespace nagiro
