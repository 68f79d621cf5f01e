#pragma once
// Helpers of the TSD text format ("Time Series Data Text Format"), shared with the
// beach-profile editor.

#include <string>
#include <string_view>
#include <vector>

namespace nagiro {

inline constexpr size_t kMaxFields = 1000;

// Splits a line at commas into at most 1000 fields (the rest of a longer line is dropped).
// Fields are not trimmed; an empty line gives one empty field.
std::vector<std::string> DataTrans(std::string_view line);
// The same split into views of line, reusing out (no allocation per field).
void DataTransView(std::string_view line, std::vector<std::string_view>& out);

// Removes a leading "'" and then a trailing "'".
std::string StripQuotes(std::string_view s);

// Index in TimeUnitTable of the first long name (tried in table order) found anywhere in
// line; 10 when none is found.
int UnitIndexOf(std::string_view line);

}  // namespace nagiro
