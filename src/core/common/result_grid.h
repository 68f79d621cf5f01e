#pragma once
// A result table as the user sees it: rows of cell texts, row 0 the header.

#include <string>
#include <vector>

namespace nagiro {

struct ResultGrid {
    std::vector<std::vector<std::string>> rows;

    void reset(std::vector<std::string> header) {
        rows.clear();
        rows.push_back(std::move(header));
    }
    void addRow(std::vector<std::string> cells) { rows.push_back(std::move(cells)); }
};

}  // namespace nagiro
