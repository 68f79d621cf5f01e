#include "format/fifteen_digits.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

namespace nagiro {

namespace {

// "00" to "99": two digits per step.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

#if defined(__SIZEOF_INT128__)
using Wide = unsigned __int128;

constexpr int kMaxPower = 22;  // m·10^22 < 2^53·2^74 fits in 128 bits

constexpr auto kPowers = [] {
    std::array<Wide, kMaxPower + 1> table{};
    Wide p = 1;
    for (int k = 0; k <= kMaxPower; ++k, p *= 10)
        table[static_cast<std::size_t>(k)] = p;
    return table;
}();
#endif

}  // namespace

bool FifteenDigits(double a, std::uint64_t& q, int& exponent) {
#if defined(__SIZEOF_INT128__)
    if (!(a > 0))
        return false;
    // a = m·2^(−shift) exactly; the digits are m·10^k·2^(−shift) rounded, k = 14 − exponent.
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0 || biased == 0x7FF)
        return false;  // subnormal, infinite or NaN
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased;
    // floor(log10 2^(biased − 1023)): the exponent of a, or one less.
    int e = ((biased - 1023) * 78913) >> 18;
    constexpr std::uint64_t kLow = 100'000'000'000'000;  // 10^14
    constexpr std::uint64_t kHigh = 10 * kLow;
    for (int attempt = 0; attempt < 2; ++attempt, ++e) {
        const int k = 14 - e;
        if (k < 0 || k > kMaxPower || shift <= 0 || shift >= 128)
            return false;
        const Wide scaled = Wide{m} * kPowers[static_cast<std::size_t>(k)];
        auto digits = static_cast<std::uint64_t>(scaled >> shift);
        if (digits >= kHigh)
            continue;  // the exponent is one more
        const Wide rest = scaled - (Wide{digits} << shift);
        const Wide half = Wide{1} << (shift - 1);
        if (rest == half)
            return false;
        if (rest > half && ++digits == kHigh) {
            digits = kLow;
            ++e;
        }
        q = digits;
        exponent = e;
        return true;
    }
    return false;
#else
    (void)a;
    (void)q;
    (void)exponent;
    return false;
#endif
}

void WriteEightDigits(char* out, std::uint32_t v) {
    const std::uint32_t high = v / 10000, low = v % 10000;
    std::memcpy(out, &kDigitPairs[2 * (high / 100)], 2);
    std::memcpy(out + 2, &kDigitPairs[2 * (high % 100)], 2);
    std::memcpy(out + 4, &kDigitPairs[2 * (low / 100)], 2);
    std::memcpy(out + 6, &kDigitPairs[2 * (low % 100)], 2);
}

void WriteFifteenDigits(char* out, std::uint64_t q) {
    // "0" and 15 digits: two independent runs of eight.
    char sixteen[16];
    WriteEightDigits(sixteen, static_cast<std::uint32_t>(q / 100'000'000));
    WriteEightDigits(sixteen + 8, static_cast<std::uint32_t>(q % 100'000'000));
    std::memcpy(out, sixteen + 1, 15);
}

}  // namespace nagiro
