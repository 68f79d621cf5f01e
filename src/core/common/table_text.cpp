#include "common/table_text.h"

namespace nagiro {

std::string TableClipboardText(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                text += '\t';
            text += row[c];
        }
        text += "\r\n";
    }
    return text;
}

TableCellFill TableCellBackground(bool fixed, const std::string& text, bool selected,
                                  bool gridHasFocus) {
    if (fixed) {
        return text.find('#') != std::string::npos ? TableCellFill::FixedMarked
                                                   : TableCellFill::Fixed;
    }
    return selected && gridHasFocus ? TableCellFill::Selected : TableCellFill::Window;
}

}  // namespace nagiro
