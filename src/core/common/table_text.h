#pragma once
// What the result tables put on the clipboard and how their cells are coloured, kept apart
// from the widgets so that the exact texts can be checked without a display.

#include <string>
#include <vector>

namespace nagiro {

// Clipboard text of a block of cells: the cells of each row joined by tabs, and every row,
// the last included, ended by CR LF. Rows may differ in length; a row with no cells gives
// just CR LF.
std::string TableClipboardText(const std::vector<std::vector<std::string>>& rows);

enum class TableCellFill {
    Fixed,        // the grid's fixed colour
    FixedMarked,  // red: a fixed cell whose text contains "#"
    Selected,     // light blue, RGB(173, 216, 230)
    Window        // the window colour
};

// Background of a cell: fixed cells are red when their text holds "#"; other cells are light
// blue when selected (or in a selected row) while the grid has the input focus.
TableCellFill TableCellBackground(bool fixed, const std::string& text, bool selected,
                                  bool gridHasFocus);

// Space added to the widest text of a column by AutoSizeColumns, in pixels.
constexpr int kAutoSizeColumnPadding = 12;

}  // namespace nagiro
