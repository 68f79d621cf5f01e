#pragma once
// Text is UTF-8 inside the program; files carry Shift_JIS (the Windows code page 932).
// Conversion happens only at the file boundary.

#include <string>
#include <string_view>

namespace nagiro {

// A byte that is no Shift_JIS character becomes U+FFFD; nothing is dropped silently.
std::string shiftJisToUtf8(std::string_view sjis);
// A character without a Shift_JIS form becomes "?".
std::string utf8ToShiftJis(std::string_view utf8);

}  // namespace nagiro
