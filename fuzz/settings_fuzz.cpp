// Any bytes as a settings file (IniFile, the line-preserving editor):
//   1. reading and saving unchanged gives the same bytes;
//   2. one key is written, to a section and under a key taken from the file (or new ones),
//      and the saved bytes read back: the key has its value, every other line of the file is
//      unchanged, and every other key of the file still reads as before.
// The last byte of the input chooses the section, the key and the value.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/shift_jis.h"
#include "fuzz_support.h"
#include "settings/ini_file.h"

namespace {

using namespace nagiro;

constexpr std::string_view kBlanks = " \t";
constexpr size_t kMaxNames = 8;  // sections and keys taken from a file: each is read twice

std::string_view trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// The lines of a file with their line ends, as a saved file holds them.
std::vector<std::string_view> linesOf(std::string_view bytes) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t nl = bytes.find('\n', start);
        const size_t end = nl == std::string_view::npos ? bytes.size() : nl + 1;
        lines.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return lines;
}

// A line without its end: LF or CR LF (a CR without LF belongs to the line).
std::string_view withoutEnd(std::string_view line) {
    if (line.empty() || line.back() != '\n')
        return line;
    line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// Names of the format: "[section]" lines and the keys of "key=value" lines (comments start
// with ';' or '#'; a line that starts with '[' is no key).
struct Entry {
    std::string section, key;  // UTF-8, as the program names them
};
struct Names {
    std::vector<std::string> sections;
    std::vector<Entry> keys;
};

Names namesOf(const std::vector<std::string_view>& lines) {
    Names names;
    std::string section;
    bool inSection = false;
    for (std::string_view raw : lines) {
        const std::string_view t = trimmed(withoutEnd(raw));
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            section = shiftJisToUtf8(trimmed(t.substr(1, t.size() - 2)));
            inSection = true;
            if (names.sections.size() < kMaxNames)
                names.sections.push_back(section);
            continue;
        }
        if (t.empty() || t.front() == ';' || t.front() == '#' || t.front() == '[')
            continue;
        const size_t eq = t.find('=');
        if (eq == std::string_view::npos || !inSection || names.keys.size() >= kMaxNames)
            continue;
        names.keys.push_back({section, shiftJisToUtf8(trimmed(t.substr(0, eq)))});
    }
    return names;
}

// Names are the same when they differ only in the case of ASCII letters; the second byte of
// a Shift_JIS double-byte character is no letter, whatever its value.
bool sameName(std::string_view a, std::string_view b) {
    const std::string x = utf8ToShiftJis(a), y = utf8ToShiftJis(b);
    if (x.size() != y.size())
        return false;
    for (size_t i = 0; i < x.size(); ++i) {
        const auto c = static_cast<unsigned char>(x[i]);
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            if (x.compare(i, 2, y, i, 2) != 0)
                return false;
            ++i;
            continue;
        }
        const auto lower = [](char ch) {
            return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch;
        };
        if (lower(x[i]) != lower(y[i]))
            return false;
    }
    return true;
}

const char* const kValues[] = {"1", "  padded value\t", "値=x;y", "two\r\nlines"};
const char* const kUnset = "\x01unset";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IniFile ini = IniFile::fromBytes(bytes);
    fuzz::check(ini.bytes() == bytes, "an unchanged file is saved byte for byte");

    const std::vector<std::string_view> before = linesOf(bytes);
    const Names names = namesOf(before);
    const unsigned choice = size > 0 ? data[size - 1] : 0;
    const size_t s = choice % (names.sections.size() + 1);
    const size_t k = (choice / 8) % (names.keys.size() + 1);
    const std::string section = s < names.sections.size() ? names.sections[s] : "Fuzz Section";
    const std::string key = k < names.keys.size() ? names.keys[k].key : "Fuzz Key";
    const std::string value = kValues[(choice / 64) % 4];

    std::vector<std::string> readBefore;
    for (const Entry& e : names.keys)
        readBefore.push_back(ini.readString(e.section, e.key, kUnset));

    ini.writeString(section, key, value);
    const std::string saved = ini.bytes();
    const IniFile back = IniFile::fromBytes(saved);
    fuzz::check(back.bytes() == saved, "a saved file reads back byte for byte");

    // The value is one line, without the blanks around it, in Shift_JIS.
    std::string oneLine = value;
    std::replace(oneLine.begin(), oneLine.end(), '\r', ' ');
    std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
    const std::string expected = shiftJisToUtf8(trimmed(utf8ToShiftJis(oneLine)));
    fuzz::check(back.readString(section, key, kUnset) == expected, "the written key reads back");

    for (size_t i = 0; i < names.keys.size(); ++i) {
        const Entry& e = names.keys[i];
        if (sameName(e.section, section) && sameName(e.key, key))
            continue;
        fuzz::check(back.readString(e.section, e.key, kUnset) == readBefore[i],
                    "every other key reads as before");
    }

    // Every other line is unchanged: between the lines kept in front and behind, at most one
    // old line changed (the key's line, or a last line that got its line end) and at most
    // three were added (a blank line, the section header, the key).
    const std::vector<std::string_view> after = linesOf(saved);
    size_t front = 0;
    while (front < before.size() && front < after.size() && before[front] == after[front])
        ++front;
    size_t back_ = 0;
    while (back_ < before.size() - front && back_ < after.size() - front &&
           before[before.size() - 1 - back_] == after[after.size() - 1 - back_]) {
        ++back_;
    }
    const size_t oldMiddle = before.size() - front - back_;
    const size_t newMiddle = after.size() - front - back_;
    fuzz::check(oldMiddle <= 1 && newMiddle <= 4 && newMiddle >= oldMiddle,
                "one line changed and at most three added");
    if (oldMiddle == 1) {
        const std::string_view old = withoutEnd(before[front]);
        const std::string_view now = withoutEnd(after[front]);
        const size_t eq = old.find('=');
        const bool endAdded = old == now && before[front].size() < after[front].size();
        const bool valueReplaced =
            eq != std::string_view::npos && now.substr(0, eq + 1) == old.substr(0, eq + 1);
        fuzz::check(endAdded || valueReplaced, "the changed line keeps its key or its text");
    }
    return 0;
}
