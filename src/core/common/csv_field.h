#pragma once
// One field of a comma-separated line, as the profile files and the point lists are read.

#include <string>
#include <string_view>

namespace nagiro {

// Field n (counted from 0) of a comma-separated line with every double quote removed; empty
// when the line has fewer fields. At most 101 fields are scanned, so n > 100 is always empty.
std::string CsvField(std::string_view line, int n);

}  // namespace nagiro
