#include "format/g15_format.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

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

#if defined(__SIZEOF_INT128__)
using Wide = unsigned __int128;

constexpr int kMaxPower = 22;  // m·10^22 < 2^53·2^74 fits in 128 bits

constexpr Wide PowerOf10(int k) {
    Wide p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

constexpr auto kPowers = [] {
    std::array<Wide, kMaxPower + 1> table{};
    for (int k = 0; k <= kMaxPower; ++k)
        table[static_cast<std::size_t>(k)] = PowerOf10(k);
    return table;
}();

// "00" to "99": two digits per step.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// v < 10^8 as exactly eight digits, leading zeros included.
void WriteEightDigits(char* out, std::uint32_t v) {
    const std::uint32_t high = v / 10000, low = v % 10000;
    std::memcpy(out, &kDigitPairs[2 * (high / 100)], 2);
    std::memcpy(out + 2, &kDigitPairs[2 * (high % 100)], 2);
    std::memcpy(out + 4, &kDigitPairs[2 * (low / 100)], 2);
    std::memcpy(out + 6, &kDigitPairs[2 * (low % 100)], 2);
}

// The common case, 1e-8 ≤ a < 1e15, in exact integer arithmetic: a = m·2^E, and the 15-digit
// integer is m·10^k·2^E rounded, with k = 14 − exponent. False where a lies outside that
// range or exactly half-way between two 15-digit numbers (left to the exact formatting).
bool FastDigits(double a, Digits& d) {
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased;  // a = m·2^(−shift)
    // floor(log10 2^(biased − 1023)): the exponent of a, or one less.
    int exponent = ((biased - 1023) * 78913) >> 18;
    constexpr std::uint64_t kLow = 100'000'000'000'000;  // 10^14
    constexpr std::uint64_t kHigh = 10 * kLow;
    for (int attempt = 0; attempt < 2; ++attempt, ++exponent) {
        const int k = 14 - exponent;
        if (k < 0 || k > kMaxPower || shift <= 0 || shift >= 128)
            return false;
        const Wide scaled = Wide{m} * kPowers[static_cast<std::size_t>(k)];
        auto q = static_cast<std::uint64_t>(scaled >> shift);
        if (q >= kHigh)
            continue;  // the exponent is one more
        const Wide rest = scaled - (Wide{q} << shift);
        const Wide half = Wide{1} << (shift - 1);
        if (rest == half)
            return false;
        if (rest > half && ++q == kHigh) {
            q = kLow;
            ++exponent;
        }
        // q < 10^15 as "0" and 15 digits: two independent runs of eight.
        char sixteen[16];
        WriteEightDigits(sixteen, static_cast<std::uint32_t>(q / 100'000'000));
        WriteEightDigits(sixteen + 8, static_cast<std::uint32_t>(q % 100'000'000));
        std::memcpy(d.digits, sixteen + 1, 15);
        d.n = 15;
        d.exponent = exponent;
        return true;
    }
    return false;
}
#else
bool FastDigits(double, Digits&) {
    return false;
}
#endif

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
