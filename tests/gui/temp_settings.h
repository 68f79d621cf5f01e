#pragma once
// A settings file path in a fresh temporary folder, removed with the fixture.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace nagiro::testing {

class TempSettings {
  public:
    TempSettings() {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("nagiro_gui_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir_);
    }
    ~TempSettings() { std::filesystem::remove_all(dir_); }
    std::string path() const { return (dir_ / "nagiro.ini").string(); }
    bool exists() const { return std::filesystem::exists(path()); }
    void write(const std::string& text) const { std::ofstream(path(), std::ios::binary) << text; }
    std::string read() const {
        std::ifstream in(path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace nagiro::testing
