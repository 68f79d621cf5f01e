#pragma once
// Fixed-width Shift_JIS fields of the SDF records.

#include <algorithm>
#include <string>
#include <string_view>

#include "common/shift_jis.h"

namespace nagiro {

// Conversions of the record fields. Most names and comments are plain ASCII, which is the
// same in Shift_JIS (code page 932) and UTF-8, so those skip the converter.
inline bool isAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
inline std::string fromSjis(std::string_view sjis) {
    return isAscii(sjis) ? std::string(sjis) : shiftJisToUtf8(sjis);
}
inline std::string toSjis(std::string_view utf8) {
    return isAscii(utf8) ? std::string(utf8) : utf8ToShiftJis(utf8);
}

// The longest prefix of a Shift_JIS byte string of at most maxBytes bytes that does not end
// in the middle of a double-byte character (a cut lead byte would turn the rest of the
// field into garbage when read back). ASCII and half-width kana are cut at maxBytes.
inline std::string sjisPrefix(std::string_view sjis, size_t maxBytes) {
    size_t n = 0;
    while (n < sjis.size()) {
        const auto c = static_cast<unsigned char>(sjis[n]);
        const size_t width = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
        if (n + width > maxBytes)
            break;
        n += width;
    }
    return std::string(sjis.substr(0, n));
}

}  // namespace nagiro
