/*
 * Checks a number against the ends of an InputRange, writes the range as text for --help and for a
 * failure, and builds the Japanese refusal for a value beyond an end from the field's label.
 */
#include "controllers/input_range.h"

#include <string_view>

#include "controllers/input_descriptor.h"
#include "format/number_format.h"

namespace nagiro {

namespace {

// The comparisons are negated so that a NaN also lies beyond; the open lower end gt(0) refuses 0,
// while the closed ge(0) accepts it.
bool beyond(const Bound& b, double x) {
    if (x != x)
        return true;
    if (b.side == Bound::Side::Lower)
        return b.open ? !(x > b.value) : !(x >= b.value);
    return b.open ? !(x < b.value) : !(x <= b.value);
}

std::string number(double v) {
    return formatShortest(v);
}

// The field's name as its label shows it, without the trailing colon, equals sign or blanks.
std::string nameOf(std::string_view label) {
    // Each pass strips trailing blanks, colons and equals signs in the listed order, repeating
    // until nothing changes: "x = " loses " " and "=" in the first pass and the remaining blank in
    // the second.
    for (;;) {
        const std::string_view before = label;
        for (std::string_view tail : {" ", "　", "：", ":", "="}) {
            if (label.ends_with(tail))
                label.remove_suffix(tail.size());
        }
        if (label == before)
            return std::string(label);
    }
}

}  // namespace

// The lower end is checked first, so a NaN, which lies beyond both, reports the lower one.
const Bound* InputRange::violatedBy(double x) const {
    if (lower && beyond(*lower, x))
        return &*lower;
    if (upper && beyond(*upper, x))
        return &*upper;
    return nullptr;
}

std::string InputRange::text() const {
    const auto lowerText = [&] { return number(lower->value) + (lower->open ? " < " : " ≤ "); };
    const auto upperText = [&] {
        return std::string(upper->open ? " < " : " ≤ ") + number(upper->value);
    };
    if (lower && upper)
        return lowerText() + "x" + upperText();
    if (lower)
        return std::string("x") + (lower->open ? " > " : " ≥ ") + number(lower->value);
    if (upper)
        return "x" + upperText();
    return "";
}

const char* inputKindName(InputKind kind) {
    switch (kind) {
        case InputKind::Number:
            return "NUMBER";
        case InputKind::Integer:
            return "INTEGER";
        case InputKind::File:
            return "FILE";
        case InputKind::Text:
            break;
    }
    return "TEXT";
}

std::string rangeMessage(const Bound& end, double x, const char* label) {
    // atMessage is used only when x is exactly the end value, such as 0 under an open gt(0) end
    // that carries one.
    if (end.atMessage != nullptr && x == end.value)
        return end.atMessage;
    if (end.message != nullptr)
        return end.message;
    const std::string name = nameOf(label) + "は" + number(end.value);
    if (end.side == Bound::Side::Lower)
        return name + (end.open ? "より大きくして下さい。" : "以上にして下さい。");
    return name + (end.open ? "より小さくして下さい。" : "以下にして下さい。");
}

}  // namespace nagiro
