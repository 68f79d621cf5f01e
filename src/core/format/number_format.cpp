#include "format/number_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "common/calc_error.h"
#include "common/messages.h"
#include "format/decimal_digits.h"
#include "format/fifteen_digits.h"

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

// [-]d[.ddd]E[-|+]ee of the digits d1d2… of 0.d1d2…·10^exponent, at least exponentDigits
// exponent digits; returns the end.
char* writeScientific(char* o, bool negative, std::string_view digits, int exponent,
                      int exponentDigits, bool plusSign) {
    if (negative)
        *o++ = '-';
    *o++ = digits[0];
    if (digits.size() > 1) {
        *o++ = '.';
        o = std::copy(digits.begin() + 1, digits.end(), o);
    }
    *o++ = 'E';
    int e = exponent - 1;
    if (e < 0) {
        *o++ = '-';
        e = -e;
    } else if (plusSign) {
        *o++ = '+';
    }
    char text[12];
    int count = 0;
    do {
        text[count++] = static_cast<char>('0' + e % 10);
        e /= 10;
    } while (e > 0);
    for (int i = count; i < exponentDigits; ++i)
        *o++ = '0';
    while (count > 0)
        *o++ = text[--count];
    return o;
}

// [-]ddd[.ddd] or [-]0.000ddd of the same; returns the end.
char* writePlain(char* o, bool negative, std::string_view digits, int exponent) {
    if (negative)
        *o++ = '-';
    const int n = static_cast<int>(digits.size());
    if (exponent <= 0) {
        *o++ = '0';
        *o++ = '.';
        o = std::fill_n(o, -exponent, '0');
        return std::copy(digits.begin(), digits.end(), o);
    }
    for (int i = 0; i < exponent; ++i)
        *o++ = i < n ? digits[static_cast<size_t>(i)] : '0';
    if (n > exponent) {
        *o++ = '.';
        o = std::copy(digits.begin() + exponent, digits.end(), o);
    }
    return o;
}

// Room for either layout of d with up to exponentDigits exponent digits.
std::size_t textRoom(const DecimalDigits& d, int exponentDigits) {
    return d.digits.size() + static_cast<std::size_t>(std::abs(d.exponent)) +
           static_cast<std::size_t>(std::max(exponentDigits, 0)) + 16;
}

std::string scientificText(const DecimalDigits& d, int exponentDigits, bool plusSign) {
    std::string out(textRoom(d, exponentDigits), '\0');
    out.resize(static_cast<std::size_t>(
        writeScientific(out.data(), d.negative, d.digits, d.exponent, exponentDigits, plusSign) -
        out.data()));
    return out;
}

std::string plainText(const DecimalDigits& d) {
    std::string out(textRoom(d, 0), '\0');
    out.resize(static_cast<std::size_t>(writePlain(out.data(), d.negative, d.digits, d.exponent) -
                                        out.data()));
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
    // Room for every layout: at most 15 digits, an integer part of at most `precision` digits.
    std::string out(
        static_cast<std::size_t>(24 + std::max(precision, 15) + std::max(exponentDigits, 3)), '\0');
    out.resize(static_cast<std::size_t>(writeGeneral(out.data(), x, precision, exponentDigits) -
                                        out.data()));
    return out;
}

namespace {

constexpr auto kPowersOf10 = [] {
    std::array<std::uint64_t, 16> powers{};
    std::uint64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// The digits of decimalDigits rounded to `precision` (1 … 15) half away from zero, for the
// values of the exact integer path (see FifteenDigits); false for the others.
bool fastGeneralDigits(double x, int precision, char* buffer, std::string_view& digits,
                       int& exponent) {
    std::uint64_t q = 0;
    int e = 0;
    if (precision < 1 || precision > 15 || !FifteenDigits(std::fabs(x), q, e))
        return false;
    // The exports' 7 digits divide by a constant; other precisions by a variable.
    const std::uint64_t unit = kPowersOf10[static_cast<std::size_t>(15 - precision)];
    std::uint64_t kept = precision == 7 ? q / 100000000 : q / unit;
    const std::uint64_t rest = q - kept * unit;
    exponent = e + 1;  // x ≈ 0.d1d2…·10^exponent
    if (2 * rest >= unit && ++kept == kPowersOf10[static_cast<std::size_t>(precision)]) {
        kept /= 10;
        ++exponent;
    }
    const char* first;
    if (precision <= 8) {
        WriteEightDigits(buffer, static_cast<std::uint32_t>(kept));
        first = buffer + (8 - precision);
    } else {
        WriteFifteenDigits(buffer, kept);
        first = buffer + (15 - precision);
    }
    std::size_t n = static_cast<std::size_t>(precision);
    while (n > 1 && first[n - 1] == '0')
        --n;
    digits = std::string_view(first, n);
    return true;
}

}  // namespace

char* writeGeneral(char* out, double x, int precision, int exponentDigits) {
    if (!std::isfinite(x)) {
        const std::string text = nonFinite(x);
        return std::copy(text.begin(), text.end(), out);
    }
    // The common case without strings; the rest from decimalDigits.
    char buffer[15];
    std::string_view digits;
    int exponent = 0;
    DecimalDigits d;
    if (!fastGeneralDigits(x, precision, buffer, digits, exponent)) {
        d = detail::decimalDigits(x);
        detail::roundSignificant(d, precision);
        if (d.isZero()) {
            *out = '0';
            return out + 1;
        }
        digits = d.digits;
        exponent = d.exponent;
    }
    if (exponent > precision || exponent < -3)
        return writeScientific(out, std::signbit(x), digits, exponent, exponentDigits, false);
    return writePlain(out, std::signbit(x), digits, exponent);
}

int32_t RoundHalfAway(double x) {
    double r = x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())) {
        throw CalcError(std::string(msg::kRangeError));
    }
    return static_cast<int32_t>(r);
}

}  // namespace nagiro
