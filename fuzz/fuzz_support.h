#pragma once
// What both reader fuzzers share: the input goes into a file of a private folder (the readers
// work on files), and every question is answered Yes so that the deepest paths run.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/prompts.h"

namespace nagiro::fuzz {

class YesPrompts : public Prompts {
  public:
    void error(const std::string&) override {}
    bool warningYesNo(const std::string&) override { return true; }
    void question(const std::string&) override {}
    void information(const std::string&) override {}
};

// A private folder for the input files, removed when the fuzzer exits.
struct InputDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("nagiro_fuzz_" + std::to_string(::getpid()));
    InputDir() { std::filesystem::create_directories(path); }
    ~InputDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

inline std::string inputFile(const char* name, const uint8_t* data, size_t size) {
    static const InputDir dir;
    const std::string path = (dir.path / name).string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        if (size > 0)
            std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

}  // namespace nagiro::fuzz
