/*
 * Helpers shared by record tools: reading a 1-based index, reporting progress with cancellation,
 * and listing the files the sources read.
 */
#include "controllers/record_tool.h"

#include "common/field_parse.h"

namespace nagiro {

int readRecordIndex(const std::string& text, int count, const char* input) {
    try {
        // Any CalcError is rethrown with the allowed range "1 to <count>" and the input named; "3"
        // among 5 returns 2.
        return readIntInRange(text, 1, count) - 1;
    } catch (CalcError& e) {
        CalcError named(e.what(), "1 to " + std::to_string(count));
        named.setInput(input);
        throw named;
    }
}

bool goOn(RecordToolResult& result, const ProgressCallback& progress, int percent) {
    if (reportProgress(progress, percent))
        return true;
    result.stoppedByUser = true;
    result.outputs.clear();
    return false;
}

std::vector<std::string> inputPaths(std::initializer_list<const RecordSource*> sources) {
    std::vector<std::string> paths;
    for (const RecordSource* s : sources) {
        // Sources that are null or have no path are skipped.
        if (s != nullptr && !s->path().empty())
            paths.push_back(s->path());
    }
    return paths;
}

}  // namespace nagiro
