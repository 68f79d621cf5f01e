#include "format/number_format.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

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

}  // namespace

char* writeGeneral(char* out, double x, int precision, int exponentDigits) {
    // The common case without strings: the 15 digits of decimalDigits rounded to `precision`
    // half away from zero, then FormatGeneral's layout.
    std::uint64_t q = 0;
    int e = 0;
    if (precision >= 1 && precision <= 15 && exponentDigits <= 3 &&
        FifteenDigits(std::fabs(x), q, e)) {
        // The exports' 7 digits divide by a constant; other precisions by a variable.
        const std::uint64_t unit = kPowersOf10[static_cast<std::size_t>(15 - precision)];
        std::uint64_t kept = precision == 7 ? q / 100000000 : q / unit;
        const std::uint64_t rest = q - kept * unit;
        int exponent = e + 1;  // x ≈ 0.d1d2…·10^exponent
        if (2 * rest >= unit && ++kept == kPowersOf10[static_cast<std::size_t>(precision)]) {
            kept /= 10;
            ++exponent;
        }
        char buffer[15];
        const char* digits;
        if (precision <= 8) {
            WriteEightDigits(buffer, static_cast<std::uint32_t>(kept));
            digits = buffer + (8 - precision);
        } else {
            WriteFifteenDigits(buffer, kept);
            digits = buffer + (15 - precision);
        }
        int n = precision;
        while (n > 1 && digits[n - 1] == '0')
            --n;
        char* o = out;
        if (std::signbit(x))
            *o++ = '-';
        if (exponent > precision || exponent < -3) {
            *o++ = digits[0];
            if (n > 1) {
                *o++ = '.';
                std::memcpy(o, digits + 1, static_cast<size_t>(n - 1));
                o += n - 1;
            }
            *o++ = 'E';
            int shown = exponent - 1;
            if (shown < 0) {
                *o++ = '-';
                shown = -shown;
            }
            char exponentText[4];
            int count = 0;
            do {
                exponentText[count++] = static_cast<char>('0' + shown % 10);
                shown /= 10;
            } while (shown > 0);
            for (int i = count; i < exponentDigits; ++i)
                *o++ = '0';
            while (count > 0)
                *o++ = exponentText[--count];
        } else if (exponent <= 0) {
            *o++ = '0';
            *o++ = '.';
            for (int i = 0; i < -exponent; ++i)
                *o++ = '0';
            std::memcpy(o, digits, static_cast<size_t>(n));
            o += n;
        } else {
            for (int i = 0; i < exponent; ++i)
                *o++ = i < n ? digits[i] : '0';
            if (n > exponent) {
                *o++ = '.';
                std::memcpy(o, digits + exponent, static_cast<size_t>(n - exponent));
                o += n - exponent;
            }
        }
        return o;
    }
    const std::string text = FormatGeneral(x, precision, exponentDigits);
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

int32_t RoundHalfAway(double x) {
    double r = x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())) {
        throw CalcError(std::string(msg::kRangeError));
    }
    return static_cast<int32_t>(r);
}

}  // namespace nagiro
