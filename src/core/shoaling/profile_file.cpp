#include "shoaling/profile_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/calc_error.h"
#include "common/csv_field.h"
#include "common/field_parse.h"
#include "common/replacement_file.h"

namespace nagiro {

namespace {

constexpr const char* kTooFewPoints =
    "データ数が足りません。\n最初の行には項目名を入れます。離岸距離と水深は\n２行目から入力します。"
    "このとき、必ず\"0,0\"の汀線データ\nを最初につけて岸から沖の順番に入力します。";
constexpr const char* kTooManyPoints = "断面データは1000地点までです。";
constexpr const char* kDecreasing =
    "第１列目の離岸距離データは小さい方から\n大きい方に入力して下さい。";

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Lines without their line ends (CR LF or LF); a last empty line is no line.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

double fieldNumber(std::string_view line, int column, size_t lineNumber) {
    const std::string field = CsvField(line, column);
    try {
        return readFloat(field);
    } catch (const CalcError&) {
        throw CalcError("海底断面データの" + std::to_string(lineNumber) + "行目、" +
                        std::to_string(column + 1) + "列目が数ではありません：'" + field + "'");
    }
}

}  // namespace

ProfileColumns detectProfileColumns(std::string_view titleLine) {
    ProfileColumns c;
    const long fields = std::count(titleLine.begin(), titleLine.end(), ',') + 1;
    for (int n = 0; n < std::min<long>(fields, 100); ++n) {
        const std::string title = CsvField(titleLine, n);
        c.titles.push_back(title);
        const std::string t = lower(title);
        if (t == "x(m)" || t == "x (m)")
            c.distance = n;
        if (t == "h(m)" || t == "h (m)")
            c.depth = n;
    }
    return c;
}

ProfilePoints readProfileText(std::string_view text, int distanceColumn, int depthColumn) {
    if (distanceColumn < 0 || depthColumn < 0)
        throw CalcError("離岸距離と水深の列を指定して下さい。");
    const std::vector<std::string_view> lines = linesOf(text);
    ProfilePoints p;
    double previous = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].find_first_not_of(" \t") == std::string_view::npos)
            continue;  // blank lines (a trailing one is common) hold no point
        const double x = fieldNumber(lines[i], distanceColumn, i + 1);
        if (x < previous)
            throw CalcError(kDecreasing);
        previous = x;
        p.distances.push_back(x);
        p.depths.push_back(fieldNumber(lines[i], depthColumn, i + 1));
    }
    if (p.distances.size() <= 2)
        throw CalcError(kTooFewPoints);
    return p;
}

std::string readProfileFileText(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw CalcError("指定したファイルが見つかりません。");
    std::string text;
    try {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        if (!in)
            throw CalcError("指定したファイルが読めません。");
        text = buffer.str();
    } catch (const std::ios_base::failure&) {
        throw CalcError("指定したファイルが読めません。");
    }
    return text;
}

ProfilePoints loadProfileFile(const std::string& path, int distanceColumn, int depthColumn) {
    return readProfileText(readProfileFileText(path), distanceColumn, depthColumn);
}

std::vector<ProfileGridRow> readProfileGrid(std::string_view text) {
    std::vector<ProfileGridRow> rows;
    for (std::string_view line : linesOf(text)) {
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        if (rows.size() > static_cast<size_t>(kMaxProfilePoints))
            throw CalcError(kTooManyPoints);
        rows.push_back({CsvField(line, 0), CsvField(line, 1)});
    }
    return rows;
}

void checkProfileGrid(const std::vector<ProfileGridRow>& rows) {
    if (rows.size() > static_cast<size_t>(kMaxProfilePoints) + 1)
        throw CalcError(kTooManyPoints);
    if (rows.size() < 3)
        throw CalcError("入力地点数は2以上にして下さい。");
    double previous = 0;
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::string no = "No. " + std::to_string(r) + " の";
        double values[2] = {};
        for (size_t c = 0; c < 2; ++c) {
            const std::string& cell = rows[r][c];
            const std::string name = std::string(kProfileEditorTitles[c]);
            if (cell.find_first_not_of(" \t") == std::string::npos)
                throw CalcError(no + name + "が入力されていません。");
            try {
                values[c] = readFloat(cell);
            } catch (const CalcError&) {
                throw CalcError(no + name + "が数ではありません：'" + cell + "'");
            }
        }
        if (values[0] < previous)
            throw CalcError(no + "距岸距離が前の地点より小さくなっています。\n" + kDecreasing);
        previous = values[0];
    }
}

std::string profileGridText(const std::vector<ProfileGridRow>& rows) {
    std::string text;
    for (const ProfileGridRow& row : rows)
        text += row[0] + "," + row[1] + "\r\n";
    return text;
}

void saveProfileGrid(const std::string& path, const std::vector<ProfileGridRow>& rows) {
    checkProfileGrid(rows);
    writeWholeFile(path, profileGridText(rows));
}

}  // namespace nagiro
