#include "format/g15_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "format/fifteen_digits.h"

namespace nagiro {

namespace {

char* exact(char* out, double v) {
    return std::to_chars(out, out + kG15MaxChars, v, std::chars_format::general, 15).ptr;
}

// 15 significant digits of a positive value: digits[0..n) and the decimal exponent of the
// first, as d.ddd…·10^exponent.
struct Digits {
    char digits[20];
    int n = 0;
    int exponent = 0;
};

// The common case, from the exact 15-digit rounding; false where that declines.
bool FastDigits(double a, Digits& d) {
    std::uint64_t q = 0;
    int exponent = 0;
    if (!FifteenDigits(a, q, exponent))
        return false;
    WriteFifteenDigits(d.digits, q);
    d.n = 15;
    d.exponent = exponent;
    return true;
}

// From the shortest digits that read back as v (any finite normal v, sign dropped): false
// where those are exactly half-way between two 15-digit numbers.
bool ShortestDigits(double v, Digits& d) {
    char sci[40];
    const char* end = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific).ptr;
    const char* p = sci;
    if (*p == '-')
        ++p;
    char* digits = d.digits;
    int n = 0;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.')
            digits[n++] = *p;
    }
    int exponent = 0;
    if (p < end) {
        ++p;  // 'e'
        const bool down = *p == '-';
        ++p;  // the exponent's sign
        for (; p < end; ++p)
            exponent = exponent * 10 + (*p - '0');
        if (down)
            exponent = -exponent;
    }
    if (n > 15) {
        // The shortest digits hold v on the same side of every 15-digit rounding boundary,
        // unless they are that boundary itself: 16 digits ending in 5.
        if (n == 16 && digits[15] == '5')
            return false;
        const bool up = digits[15] >= '5';  // a 5 with more digits behind it is above half
        n = 15;
        if (up) {
            int i = 14;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits[0] = '1';  // 9.99…9 became 10.00…0
                ++exponent;
            }
        }
    }
    d.n = n;
    d.exponent = exponent;
    return true;
}

}  // namespace

char* writeG15(char* out, double v) {
    // A subnormal carries fewer than 15 significant digits: its shortest digits say too little.
    if (!std::isfinite(v) || std::fabs(v) < std::numeric_limits<double>::min())
        return exact(out, v);
    const bool negative = std::signbit(v);
    Digits d;
    if (!FastDigits(std::fabs(v), d) && !ShortestDigits(v, d))
        return exact(out, v);
    const char* digits = d.digits;
    int n = d.n;
    const int exponent = d.exponent;
    while (n > 1 && digits[n - 1] == '0')
        --n;

    char* o = out;
    if (negative)
        *o++ = '-';
    if (exponent < -4 || exponent >= 15) {
        *o++ = digits[0];
        if (n > 1) {
            *o++ = '.';
            std::memcpy(o, digits + 1, static_cast<size_t>(n - 1));
            o += n - 1;
        }
        *o++ = 'e';
        *o++ = exponent < 0 ? '-' : '+';
        const int e = exponent < 0 ? -exponent : exponent;
        if (e >= 100)
            *o++ = static_cast<char>('0' + e / 100);
        *o++ = static_cast<char>('0' + e / 10 % 10);
        *o++ = static_cast<char>('0' + e % 10);
    } else if (exponent >= 0) {
        const int whole = exponent + 1;
        for (int i = 0; i < whole; ++i)
            *o++ = i < n ? digits[i] : '0';
        if (n > whole) {
            *o++ = '.';
            std::memcpy(o, digits + whole, static_cast<size_t>(n - whole));
            o += n - whole;
        }
    } else {
        *o++ = '0';
        *o++ = '.';
        for (int i = 0; i < -exponent - 1; ++i)
            *o++ = '0';
        std::memcpy(o, digits, static_cast<size_t>(n));
        o += n;
    }
    return o;
}

}  // namespace nagiro
