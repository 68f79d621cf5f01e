#pragma once
// The beach-profile file: comma-separated text, line 1 the column titles, then one point per
// line from the shoreline point "0,0" seaward (distance from the shoreline and depth below the
// profile datum, m). Distance and depth may stand in any two columns (counted from 0).

#include <array>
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

// The profile editor "海底断面データの作成": a grid of rows (row 0 the two titles), each the
// distance and depth as typed. The file holds each row as "distance,depth".
inline constexpr int kMaxProfilePoints = 1000;
inline constexpr const char* kProfileEditorTitles[2] = {"距岸距離(m)", "水深(m)"};
using ProfileGridRow = std::array<std::string, 2>;

// The rows of a file's text: field 0 and field 1 of every line, the title line included
// (blank lines skipped). Throws CalcError when it holds more than kMaxProfilePoints points.
std::vector<ProfileGridRow> readProfileGrid(std::string_view text);
// Refuses, naming the point (its number in the grid), a cell that is empty or not a number
// and a distance smaller than the one before; also fewer than two or more than
// kMaxProfilePoints points.
void checkProfileGrid(const std::vector<ProfileGridRow>& rows);
// The file's text: every row, titles included, as cell 0 "," cell 1, lines ended by CR LF.
std::string profileGridText(const std::vector<ProfileGridRow>& rows);
// Checks the rows, then writes them to path in one replacement.
void saveProfileGrid(const std::string& path, const std::vector<ProfileGridRow>& rows);
// The text of a file (the editor's and the reader's way in): "指定したファイルが見つかりません。"
// or "指定したファイルが読めません。" when it cannot be had.
std::string readProfileFileText(const std::string& path);

}  // namespace nagiro
