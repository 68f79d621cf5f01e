#include "common/csv_field.h"

namespace nagiro {

std::string CsvField(std::string_view line, int n) {
    constexpr int kScannedFields = 101;
    if (n < 0 || n >= kScannedFields)
        return {};
    size_t start = 0;
    for (int field = 0; field < n; ++field) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos)
            return {};
        start = comma + 1;
    }
    const size_t end = line.find(',', start);
    const std::string_view raw =
        line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::string out;
    out.reserve(raw.size());
    for (char c : raw) {
        if (c != '"')
            out += c;
    }
    return out;
}

}  // namespace nagiro
