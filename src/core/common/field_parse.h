#pragma once
// Reading the text of an edit field as a number, the way every calculation reads its inputs.
// Surrounding blanks are ignored; the decimal separator is the full stop. A text that is not
// a number stops the calculation with the conversion message naming the text.

#include <optional>
#include <string_view>

namespace nagiro {

// A decimal number ("3", "-0.5", "1e-3", ".5"); "inf" and "nan" are refused.
double readFloat(std::string_view text);
// A signed 32-bit integer in decimal (or hexadecimal with "$" or "0x").
int readInt(std::string_view text);
// readInt, then "範囲チェックエラー" unless lo <= value <= hi (for unsigned 8- and 16-bit fields).
int readIntInRange(std::string_view text, int lo, int hi);

// The same rules without a message: std::nullopt when the text is not a number.
std::optional<double> tryReadFloat(std::string_view text);
std::optional<int> tryReadInt(std::string_view text);

}  // namespace nagiro
