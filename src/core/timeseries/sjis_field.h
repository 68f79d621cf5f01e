#pragma once
// Fixed-width Shift_JIS fields of the SDF records.

#include <string>
#include <string_view>

namespace nagiro {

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
