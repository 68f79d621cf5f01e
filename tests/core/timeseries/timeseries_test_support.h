#pragma once
// Shared pieces of the time-series tests: scripted prompts, a scratch folder and byte
// builders for golden files.

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/calc_error.h"
#include "common/prompts.h"

namespace nagiro::testing {

// Records every message; Yes/No questions take the scripted answers in order, then
// `otherwise`.
class ScriptPrompts : public Prompts {
  public:
    std::vector<std::string> log;
    std::deque<bool> answers;
    bool otherwise = false;
    void error(const std::string& t) override { log.push_back("error: " + t); }
    bool warningYesNo(const std::string& t) override {
        log.push_back("warning: " + t);
        if (answers.empty())
            return otherwise;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void question(const std::string& t) override { log.push_back("question: " + t); }
    void information(const std::string& t) override { log.push_back("information: " + t); }
};

class ScratchDir {
  public:
    ScratchDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("nagiro_ts_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The message of the CalcError that step throws ("" when it throws none).
template <typename Step>
std::string thrownMessage(Step&& step) {
    try {
        step();
    } catch (const CalcError& e) {
        return e.what();
    }
    return "";
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Appends value little-endian, byte by byte, independently of the code under test.
template <typename T>
void le(std::string& out, T value) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, &value, sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<char>(b[i]));
}

inline std::string padded(const std::string& s, size_t width, char fill = ' ') {
    std::string r = s.substr(0, width);
    r.resize(width, fill);
    return r;
}

}  // namespace nagiro::testing
