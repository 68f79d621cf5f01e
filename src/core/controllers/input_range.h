#pragma once
// The admissible range of a numeric input: each end closed, open or absent. A descriptor
// states it once; the command line shows it in --help ("0 < x ≤ 1"), the controllers refuse a
// value outside it with a message naming the input, and the failure carries the range as what
// the input allows.
//
//   range(gt(0), le(1))   0 < x ≤ 1
//   range(ge(0))          x ≥ 0
//   range(lt(100))        x < 100
//
// An end may carry the program's own refusal for it (and, for an open end, another one for the
// end value itself); without one the message is made from the field's label.

#include <optional>
#include <string>

namespace nagiro {

struct Bound {
    enum class Side : unsigned char { Lower, Upper };
    Side side;
    double value;
    bool open;                        // the end value itself is refused
    const char* message = nullptr;    // the refusal of a value beyond this end
    const char* atMessage = nullptr;  // the refusal of the end value (open ends only)
};

constexpr Bound gt(double v, const char* message = nullptr, const char* atMessage = nullptr) {
    return {Bound::Side::Lower, v, true, message, atMessage};
}
constexpr Bound ge(double v, const char* message = nullptr) {
    return {Bound::Side::Lower, v, false, message};
}
constexpr Bound lt(double v, const char* message = nullptr, const char* atMessage = nullptr) {
    return {Bound::Side::Upper, v, true, message, atMessage};
}
constexpr Bound le(double v, const char* message = nullptr) {
    return {Bound::Side::Upper, v, false, message};
}

struct InputRange {
    std::optional<Bound> lower, upper;

    bool empty() const { return !lower && !upper; }
    // The end that x lies beyond (NaN lies beyond every end), or nullptr.
    const Bound* violatedBy(double x) const;
    // "0 < x ≤ 1", "x ≥ 0", "x < 100"; "" without ends.
    std::string text() const;
};

constexpr InputRange range(Bound a) {
    InputRange r;
    (a.side == Bound::Side::Lower ? r.lower : r.upper) = a;
    return r;
}
constexpr InputRange range(Bound lower, Bound upper) {
    return InputRange{lower, upper};
}

// The refusal of x beyond end of range, for the field labelled label: the end's own message,
// or a Japanese one naming the field, e.g. "水深(m)は0より大きくして下さい。".
std::string rangeMessage(const Bound& end, double x, const char* label);

}  // namespace nagiro
