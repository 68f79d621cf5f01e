#pragma once
// The settings file and the parameter files of the same format: a Windows initialisation
// file in Shift_JIS. Section and key names match without regard to case (ASCII letters).
//
// The file is edited, not rewritten: every line the program does not write (unknown sections
// and keys, comments, lines without "=", bytes that are no Shift_JIS, a section header without
// its "]", CR LF or LF line ends, values of any length) is saved back byte for byte. A written
// key replaces the value of its first line in place; a new key goes after the last key of its
// section, a new section at the end of the file.
//
// Every read passes the current value as the default, so a missing file, section or key
// leaves it in place. Writes are collected in memory and go to disk with save(), which writes
// a temporary file beside the target and puts it in place in one step (ReplacementFile): a
// failed save leaves the previous file whole, and the file keeps its permissions and links.

#include <memory>
#include <string>
#include <string_view>

namespace nagiro {

class IniFile {
  public:
    IniFile();
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;

    // Loads path; a missing or unreadable file gives an empty file, without a message.
    static IniFile load(const std::string& path);
    // The file's bytes as read from disk (for the readers of other sources and the fuzzer).
    static IniFile fromBytes(std::string_view bytes);
    // The file exists but could not be read: saving over it would drop every section the
    // program did not write, so save() refuses that path.
    bool unreadable() const;

    bool hasSection(const std::string& section) const;
    std::string readString(const std::string& section, const std::string& key,
                           const std::string& current) const;
    // A value that is not an integer yields current.
    int readInteger(const std::string& section, const std::string& key, int current) const;
    // Any non-zero integer is true.
    bool readBool(const std::string& section, const std::string& key, bool current) const;

    void writeString(const std::string& section, const std::string& key, const std::string& value);
    void writeInteger(const std::string& section, const std::string& key, int value);
    // Written as 1 or 0.
    void writeBool(const std::string& section, const std::string& key, bool value);

    // The file's text (UTF-8).
    std::string text() const;
    // The bytes save() writes (Shift_JIS).
    std::string bytes() const;
    // Writes the file (Shift_JIS). Throws CalcError "<path> に書き込めません" on failure, and
    // also when path is a file that existed but could not be read by load().
    void save(const std::string& path) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Load, let `edit` write its keys, save: the usual shape of a settings writer.
template <typename Edit>
void updateIniFile(const std::string& path, Edit&& edit) {
    IniFile ini = IniFile::load(path);
    edit(ini);
    ini.save(path);
}

}  // namespace nagiro
