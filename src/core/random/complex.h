#pragma once
// Complex number of the Fourier transforms: two 64-bit floats, Re then Im, with no padding,
// so that an array of TComplex is an array of interleaved (Re, Im) pairs.

namespace nagiro {

struct TComplex {
    double Re = 0.0;
    double Im = 0.0;
};
static_assert(sizeof(TComplex) == 2 * sizeof(double));

inline constexpr TComplex operator+(TComplex a, TComplex b) {
    return {a.Re + b.Re, a.Im + b.Im};
}
inline constexpr TComplex operator-(TComplex a, TComplex b) {
    return {a.Re - b.Re, a.Im - b.Im};
}
inline constexpr TComplex operator*(TComplex a, TComplex b) {
    return {a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + a.Im * b.Re};
}
inline constexpr TComplex operator*(TComplex a, double s) {
    return {a.Re * s, a.Im * s};
}
inline constexpr TComplex Conj(TComplex a) {
    return {a.Re, -a.Im};
}
inline constexpr bool operator==(TComplex a, TComplex b) {
    return a.Re == b.Re && a.Im == b.Im;
}

}  // namespace nagiro
