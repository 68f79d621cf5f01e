#pragma once
// The beach-profile file: comma-separated text, line 1 the column titles, then one point per
// line from the shoreline point "0,0" seaward (distance from the shoreline and depth below the
// profile datum, m). Distance and depth may stand in any two columns (counted from 0).

#include <string>
#include <string_view>
#include <vector>

namespace nagiro {

struct ProfileColumns {
    int distance = -1;                // column of "x(m)" / "x (m)", −1 when no title says so
    int depth = -1;                   // column of "h(m)" / "h (m)"
    std::vector<std::string> titles;  // the titles of line 1 (at most 100)
};

// The columns the title line names (compared in lower case; the last match wins).
ProfileColumns detectProfileColumns(std::string_view titleLine);

struct ProfilePoints {
    std::vector<double> distances, depths;
};

// The points of a profile file's text. Throws CalcError with the user's message: distances
// that decrease, fewer than three points, a field that is not a number (naming its line).
ProfilePoints readProfileText(std::string_view text, int distanceColumn, int depthColumn);
// The same from a file (Shift_JIS or UTF-8 titles are never needed: only numbers are read).
ProfilePoints loadProfileFile(const std::string& path, int distanceColumn, int depthColumn);

}  // namespace nagiro
