#pragma once
// Whole-file and ranged access for the time-series formats. Reads take only the bytes that
// are present; opening failures and short reads become CalcError with the user's message.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace nagiro::tsio {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f)
            std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens path with the given stdio mode; throws "<path> を開けません" when it cannot.
File openOrThrow(const std::string& path, const char* mode);

// Size in bytes; throws like openOrThrow when the file is missing.
uint64_t fileSize(const std::string& path);

// n bytes at offset into out (resized); throws "データが足りません。" when the file is
// shorter. out keeps its capacity between calls, so a burst buffer is allocated once.
void readRange(std::FILE* f, uint64_t offset, size_t n, std::string& out);

// Reads at most maxBytes from the start of the file.
std::string readPrefix(const std::string& path, size_t maxBytes);
std::string readWholeFile(const std::string& path);

// Writes bytes at offset of an open file; false on any failure.
bool writeAt(std::FILE* f, uint64_t offset, std::string_view bytes);

bool exists(const std::string& path);
// The same file (by identity when both exist, else by name).
bool samePath(const std::string& a, const std::string& b);

}  // namespace nagiro::tsio
