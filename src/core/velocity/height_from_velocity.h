#pragma once
// The wave height whose linear-theory near-bed velocity amplitude is a given one:
//   Us = π·H/(T·sinh kh)  ⇔  H = 2·Us·sinh(kh)/ω,  ω = 2π/T,  k from the dispersion relation
//   Us  near-bed velocity amplitude (m/s);  T  period (s);  h  depth (m);  g from the set

#include <optional>

namespace nagiro {

// H (m), or nothing where the inversion has no answer: T or h not above 0 or not finite, Us
// negative or not finite, or sinh(kh) beyond the double range (deep water: no velocity
// reaches the bed, so any height would do).
std::optional<double> HeightFromBottomVelocity(double Us, double T, double h, double g);

}  // namespace nagiro
