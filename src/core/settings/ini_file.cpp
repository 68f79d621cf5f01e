#include "settings/ini_file.h"

// Text is converted from Shift_JIS before it reaches the parser, so it needs no converter.
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/calc_error.h"
#include "common/field_parse.h"
#include "common/messages.h"
#include "common/shift_jis.h"

namespace nagiro {

struct IniFile::Impl {
    // Case-insensitive section and key names; one value per key.
    CSimpleIniA ini{/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
    // The path load() found but could not read (empty when it read it or found nothing).
    std::string unreadablePath;
};

IniFile::IniFile() : impl_(std::make_unique<Impl>()) {
    impl_->ini.SetSpaces(false);
}
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

IniFile IniFile::load(const std::string& path) {
    IniFile file;
    std::error_code ec;
    const bool present = std::filesystem::exists(path, ec);
    auto failed = [&] {
        IniFile empty;
        if (present)
            empty.impl_->unreadablePath = path;
        return empty;
    };
    // A directory opens like a file but fails on the first read (the stream buffer throws).
    if (present && std::filesystem::is_directory(path, ec))
        return failed();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return failed();
    std::string bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return failed();
    }
    if (in.bad())
        return failed();
    std::string text = shiftJisToUtf8(bytes);
    if (file.impl_->ini.LoadData(text) < 0)
        return failed();
    return file;
}

bool IniFile::unreadable() const {
    return !impl_->unreadablePath.empty();
}

bool IniFile::hasSection(const std::string& section) const {
    return impl_->ini.GetSection(section.c_str()) != nullptr;
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& current) const {
    return impl_->ini.GetValue(section.c_str(), key.c_str(), current.c_str());
}

int IniFile::readInteger(const std::string& section, const std::string& key, int current) const {
    const char* value = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (value == nullptr)
        return current;
    return tryReadInt(value).value_or(current);
}

bool IniFile::readBool(const std::string& section, const std::string& key, bool current) const {
    return readInteger(section, key, current ? 1 : 0) != 0;
}

void IniFile::writeString(const std::string& section, const std::string& key,
                          const std::string& value) {
    impl_->ini.SetValue(section.c_str(), key.c_str(), value.c_str());
}

void IniFile::writeInteger(const std::string& section, const std::string& key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(const std::string& section, const std::string& key, bool value) {
    writeInteger(section, key, value ? 1 : 0);
}

std::string IniFile::text() const {
    std::string out;
    impl_->ini.Save(out);
    return out;
}

void IniFile::save(const std::string& path) const {
    const std::string failure = msg::fill(msg::kCannotWrite, path);
    if (!impl_->unreadablePath.empty() && impl_->unreadablePath == path)
        throw CalcError(failure);
    std::string bytes = utf8ToShiftJis(text());
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            throw CalcError(failure);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            throw CalcError(failure);
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        throw CalcError(failure);
    }
}

}  // namespace nagiro
