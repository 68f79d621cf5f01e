#include "settings/ini_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "common/calc_error.h"
#include "common/field_parse.h"
#include "common/messages.h"
#include "common/replacement_file.h"
#include "common/shift_jis.h"

namespace nagiro {

namespace {

// One line of the file as it was read: its bytes (Shift_JIS) and its line end.
struct Line {
    std::string bytes;
    std::string end;  // "\r\n", "\n", or "" for a last line without one
};

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Names in Shift_JIS that differ only in the case of ASCII letters. The second byte of a
// double-byte character may be a letter's code ("値" is 0x92 0x6C, "鱈" 0x92 0x4C) and is
// compared as it is.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i) {
        const auto c = static_cast<unsigned char>(a[i]);
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            if (a.substr(i, 2) != b.substr(i, 2))
                return false;
            ++i;
        } else if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The section a line opens ("[name]", blanks around allowed), if it is a header. The name is
// compared in the file's own bytes: every name the program uses is ASCII.
std::optional<std::string_view> sectionName(std::string_view line) {
    const std::string_view t = trimmed(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return std::nullopt;
    return trimmed(t.substr(1, t.size() - 2));
}

// The key and value of a "key=value" line; comments and lines without "=" have none.
struct KeyValue {
    std::string_view key, value;
};
std::optional<KeyValue> keyValue(std::string_view line) {
    const std::string_view t = trimmed(line);
    if (t.empty() || t.front() == ';' || t.front() == '#' || t.front() == '[')
        return std::nullopt;
    const size_t eq = t.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return KeyValue{trimmed(t.substr(0, eq)), trimmed(t.substr(eq + 1))};
}

// Gives a last line the line end it lacked. A CR at the end of its bytes would become part of a
// CR LF end when read again, so such a line gets CR LF and keeps its CR.
void endLine(Line& line, const std::string& end) {
    line.end = !line.bytes.empty() && line.bytes.back() == '\r' ? "\r\n" : end;
}

std::vector<Line> splitLines(std::string_view bytes) {
    std::vector<Line> lines;
    lines.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t nl = bytes.find('\n', start);
        if (nl == std::string_view::npos) {
            lines.push_back({std::string(bytes.substr(start)), ""});
            break;
        }
        const bool crlf = nl > start && bytes[nl - 1] == '\r';
        const size_t len = nl - start - (crlf ? 1 : 0);
        lines.push_back({std::string(bytes.substr(start, len)), crlf ? "\r\n" : "\n"});
        start = nl + 1;
    }
    return lines;
}

}  // namespace

struct IniFile::Impl {
    std::vector<Line> lines;
    // The path load() found but could not read (empty when it read it or found nothing).
    std::string unreadablePath;

    // The line end new lines get: the file's own (that of its first line), LF for a new file.
    std::string newLineEnd() const {
        for (const Line& l : lines) {
            if (!l.end.empty())
                return l.end;
        }
        return "\n";
    }

    // Index of the header line of section, or npos.
    size_t findSection(std::string_view section) const {
        const std::string name = utf8ToShiftJis(section);
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto s = sectionName(lines[i].bytes);
            if (s && sameName(*s, name))
                return i;
        }
        return std::string::npos;
    }
    // One past the last line of the section whose header is at header.
    size_t sectionEnd(size_t header) const {
        size_t i = header + 1;
        while (i < lines.size() && !sectionName(lines[i].bytes))
            ++i;
        return i;
    }
    std::optional<std::string> value(std::string_view section, std::string_view key) const {
        const size_t header = findSection(section);
        if (header == std::string::npos)
            return std::nullopt;
        const size_t at = findKey(header, key);
        if (at == std::string::npos)
            return std::nullopt;
        return shiftJisToUtf8(keyValue(lines[at].bytes)->value);
    }
    size_t findKey(size_t header, std::string_view key) const {
        const std::string name = utf8ToShiftJis(key);
        for (size_t i = header + 1, end = sectionEnd(header); i < end; ++i) {
            const auto kv = keyValue(lines[i].bytes);
            if (kv && sameName(kv->key, name))
                return i;
        }
        return std::string::npos;
    }
};

IniFile::IniFile() : impl_(std::make_unique<Impl>()) {}
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

IniFile IniFile::fromBytes(std::string_view bytes) {
    IniFile file;
    file.impl_->lines = splitLines(bytes);
    return file;
}

IniFile IniFile::load(const std::string& path) {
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
    return fromBytes(bytes);
}

bool IniFile::unreadable() const {
    return !impl_->unreadablePath.empty();
}

bool IniFile::hasSection(const std::string& section) const {
    return impl_->findSection(section) != std::string::npos;
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& current) const {
    return impl_->value(section, key).value_or(current);
}

int IniFile::readInteger(const std::string& section, const std::string& key, int current) const {
    const std::optional<std::string> value = impl_->value(section, key);
    return value ? tryReadInt(*value).value_or(current) : current;
}

bool IniFile::readBool(const std::string& section, const std::string& key, bool current) const {
    return readInteger(section, key, current ? 1 : 0) != 0;
}

void IniFile::writeString(const std::string& section, const std::string& key,
                          const std::string& value) {
    std::vector<Line>& lines = impl_->lines;
    const std::string end = impl_->newLineEnd();
    // A value is one line: a line break inside it would start a line of its own.
    std::string oneLine = value;
    std::replace(oneLine.begin(), oneLine.end(), '\r', ' ');
    std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
    size_t header = impl_->findSection(section);
    if (header == std::string::npos) {
        if (!lines.empty() && lines.back().end.empty())
            endLine(lines.back(), end);  // a last line without its end ends before the section
        if (!lines.empty() && !trimmed(lines.back().bytes).empty())
            lines.push_back({"", end});
        lines.push_back({"[" + utf8ToShiftJis(section) + "]", end});
        header = lines.size() - 1;
    }
    const size_t at = impl_->findKey(header, key);
    if (at != std::string::npos) {
        // The key keeps its spelling and whatever stood before it on the line.
        Line& line = lines[at];
        const size_t eq = line.bytes.find('=');
        line.bytes = line.bytes.substr(0, eq + 1) + utf8ToShiftJis(oneLine);
        return;
    }
    // After the last key or header line of the section, before its trailing blank lines.
    size_t insertAt = impl_->sectionEnd(header);
    while (insertAt > header + 1 && trimmed(lines[insertAt - 1].bytes).empty())
        --insertAt;
    if (lines[insertAt - 1].end.empty())
        endLine(lines[insertAt - 1], end);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                 {utf8ToShiftJis(key) + "=" + utf8ToShiftJis(oneLine), end});
}

void IniFile::writeInteger(const std::string& section, const std::string& key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(const std::string& section, const std::string& key, bool value) {
    writeInteger(section, key, value ? 1 : 0);
}

std::string IniFile::bytes() const {
    std::string out;
    for (const Line& l : impl_->lines)
        out += l.bytes + l.end;
    return out;
}

std::string IniFile::text() const {
    std::string out;
    for (const Line& l : impl_->lines)
        out += shiftJisToUtf8(l.bytes) + l.end;
    return out;
}

void IniFile::save(const std::string& path) const {
    const std::string failure = msg::fill(msg::kCannotWrite, path);
    if (!impl_->unreadablePath.empty() && impl_->unreadablePath == path)
        throw CalcError(failure);
    ReplacementFile file(path);
    {
        std::ofstream out(file.tempPath(), std::ios::binary | std::ios::trunc);
        const std::string data = bytes();
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.flush();
        if (!out)
            throw CalcError(failure);
    }
    file.commit();
}

}  // namespace nagiro
