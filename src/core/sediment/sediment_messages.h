#pragma once
// Refusals of the sediment and quarry-rock calculations: inputs on which the formulas have no
// meaning stop the run with one of these instead of a number.

#include <string_view>

namespace nagiro::sedimentmsg {

inline constexpr std::string_view kDiameterNotPositive = "粒径d(mm)には正の値を入力して下さい。";
inline constexpr std::string_view kDamageRateRange =
    "rd (%) には 0 より大きく 100 より小さい値を入力して下さい。";
inline constexpr std::string_view kFrictionNotPositive = "μ には正の値を入力して下さい。";
inline constexpr std::string_view kDensityOrder = "ρs には ρ より大きな値を入力して下さい。";
inline constexpr std::string_view kUaZero = "Ua* (m/s) には 0 以外の値を入力して下さい。";
inline constexpr std::string_view kB50NotPositive = "B50 (m) には正の値を入力して下さい。";
inline constexpr std::string_view kMassNotPositive = "M50 には正の値を入力して下さい。";
inline constexpr std::string_view kNoStableSize =
    "この条件では安定数 Φcr を満たす割石の大きさが存在しません。";

}  // namespace nagiro::sedimentmsg
