#pragma once
// printf's "%.15g" of a double, written into a buffer, for the large CSV exports: the same
// bytes as std::to_chars(…, std::chars_format::general, 15) at about half its cost. The 15
// digits come from the shortest round-trip digits, rounded; where those digits end exactly
// half-way between two 15-digit numbers the exact formatting decides instead.

namespace nagiro {

// Writes v at out (room for kG15MaxChars) and returns the end; no terminating zero.
inline constexpr int kG15MaxChars = 32;
char* writeG15(char* out, double v);

}  // namespace nagiro
