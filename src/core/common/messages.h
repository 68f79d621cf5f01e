#pragma once
// The platform messages that several calculations share. Texts are the system's own and
// must stay byte for byte as they are.

#include <string>
#include <string_view>

namespace nagiro::msg {

inline constexpr std::string_view kNotAFloat = "'%s' は浮動小数点数ではありません";
inline constexpr std::string_view kNotAnInteger = "'%s' は整数ではありません";
inline constexpr std::string_view kRangeError = "範囲チェックエラー";
inline constexpr std::string_view kFloatOverflow = "浮動小数点数のオーバーフロー";
inline constexpr std::string_view kFloatDivideByZero = "0 による浮動小数点数除算";
inline constexpr std::string_view kFloatInvalid = "不正な浮動小数点数演算命令";
inline constexpr std::string_view kCannotWrite = "%s に書き込めません";

// Replaces the first "%s" of pattern with arg.
std::string fill(std::string_view pattern, std::string_view arg);

}  // namespace nagiro::msg
