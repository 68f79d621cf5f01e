#include "format/number_format.h"

#include <cmath>
#include <limits>
#include <string>

#include "common/calc_error.h"
#include "common/messages.h"
#include "format/decimal_digits.h"

namespace nagiro {

using detail::DecimalDigits;

namespace {

// Digit k (0-based) of the integer-and-fraction expansion, '0' beyond the stored digits.
char digitAt(const DecimalDigits& d, int k) {
    return k >= 0 && k < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(k)] : '0';
}

// Fixed notation with exactly `decimals` decimals and at least minIntDigits integer digits.
std::string fixedText(const DecimalDigits& d, int decimals, int minIntDigits = 1) {
    std::string out;
    if (d.negative && !d.isZero())
        out.push_back('-');
    int intDigits = d.isZero() ? 0 : std::max(d.exponent, 0);
    for (int i = intDigits; i < minIntDigits; ++i)
        out.push_back('0');
    for (int i = 0; i < intDigits; ++i)
        out.push_back(digitAt(d, i));
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i) {
            // Position of the (i+1)-th decimal in the digit string.
            out.push_back(d.isZero() ? '0' : digitAt(d, d.exponent + i));
        }
    }
    return out;
}

std::string scientificText(const DecimalDigits& d, int exponentDigits, bool plusSign) {
    std::string out;
    if (d.negative)
        out.push_back('-');
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
        out.push_back('.');
        out.append(d.digits, 1);
    }
    out.push_back('E');
    int e = d.exponent - 1;
    if (e < 0) {
        out.push_back('-');
    } else if (plusSign) {
        out.push_back('+');
    }
    std::string digits = std::to_string(std::abs(e));
    for (int i = static_cast<int>(digits.size()); i < exponentDigits; ++i)
        out.push_back('0');
    out += digits;
    return out;
}

std::string plainText(const DecimalDigits& d) {
    std::string out;
    if (d.negative)
        out.push_back('-');
    int n = static_cast<int>(d.digits.size());
    if (d.exponent <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-d.exponent), '0');
        out += d.digits;
    } else {
        for (int i = 0; i < d.exponent; ++i)
            out.push_back(digitAt(d, i));
        if (n > d.exponent) {
            out.push_back('.');
            out.append(d.digits, static_cast<size_t>(d.exponent));
        }
    }
    return out;
}

std::string nonFinite(double x) {
    if (std::isnan(x))
        return "NAN";
    return x < 0 ? "-INF" : "INF";
}

}  // namespace

std::string formatPattern(double x, std::string_view pattern) {
    size_t start = pattern.find_first_of("0#");
    if (start == std::string_view::npos)
        return std::string(pattern);
    size_t pos = start;
    int intDigits = 0;
    while (pos < pattern.size() && (pattern[pos] == '0' || pattern[pos] == '#')) {
        if (pattern[pos] == '0')
            ++intDigits;
        ++pos;
    }
    int required = 0;
    int optional = 0;
    if (pos + 1 < pattern.size() && pattern[pos] == '.' &&
        (pattern[pos + 1] == '0' || pattern[pos + 1] == '#')) {
        ++pos;
        while (pos < pattern.size() && (pattern[pos] == '0' || pattern[pos] == '#')) {
            (pattern[pos] == '0' ? required : optional)++;
            ++pos;
        }
    }
    std::string number;
    if (!std::isfinite(x)) {
        number = nonFinite(x);
    } else {
        DecimalDigits d = detail::decimalDigits(x);
        detail::roundDecimals(d, required + optional);
        int shown = required;
        if (!d.isZero()) {
            int fractionDigits = static_cast<int>(d.digits.size()) - d.exponent;
            shown = std::max(required, std::min(fractionDigits, required + optional));
        }
        number = fixedText(d, shown, intDigits);
    }
    std::string out(pattern.substr(0, start));
    out += number;
    out += pattern.substr(pos);
    return out;
}

std::string formatFixed(double x, int precision, int decimals) {
    if (!std::isfinite(x))
        return nonFinite(x);
    DecimalDigits d = detail::decimalDigits(x);
    detail::roundSignificant(d, precision);
    if (!d.isZero() && d.exponent > precision)
        return formatShortest(x, precision);
    detail::roundDecimals(d, decimals);
    return fixedText(d, decimals);
}

std::string formatShortest(double x, int precision) {
    if (!std::isfinite(x))
        return nonFinite(x);
    DecimalDigits d = detail::decimalDigits(x);
    detail::roundSignificant(d, precision);
    if (d.isZero())
        return "0";
    if (d.exponent > precision || d.exponent < -4)
        return scientificText(d, 0, false);
    return plainText(d);
}

std::string FormatGeneral(double x, int precision, int exponentDigits) {
    if (!std::isfinite(x))
        return nonFinite(x);
    DecimalDigits d = detail::decimalDigits(x);
    detail::roundSignificant(d, precision);
    if (d.isZero())
        return "0";
    if (d.exponent > precision || d.exponent < -3) {
        return scientificText(d, exponentDigits, false);
    }
    return plainText(d);
}

int32_t RoundHalfAway(double x) {
    double r = x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())) {
        throw CalcError(std::string(msg::kRangeError));
    }
    return static_cast<int32_t>(r);
}

}  // namespace nagiro
