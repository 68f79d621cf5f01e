#include "random/rand_gene.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace nagiro {

namespace {
constexpr int kMiddle = 397;
constexpr std::uint32_t kMatrixA = 0x9908B0DFu;
constexpr std::uint32_t kUpperMask = 0x80000000u;
constexpr std::uint32_t kLowerMask = 0x7FFFFFFFu;
}  // namespace

std::uint32_t MillisecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const long long total =
        ((local.tm_hour * 60LL + local.tm_min) * 60LL + local.tm_sec) * 1000LL + ms;
    // A leap second (tm_sec = 60) must not push the value past the last millisecond of the day.
    return static_cast<std::uint32_t>(total < 86'400'000LL ? total : 86'399'999LL);
}

void TRN::InitGenrand(std::uint32_t seed) {
    w_[0] = seed;
    for (int i = 1; i < kWords; ++i) {
        w_[i] = 1812433253u * (w_[i - 1] ^ (w_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    }
    next_ = kWords;
    seeded_ = true;
}

void TRN::SetSeed(std::uint32_t ASeed) {
    InitGenrand(ASeed == 0 ? MillisecondsSinceMidnight() : ASeed);
}

void TRN::SetSeedArray(std::span<const std::uint32_t> ASeeds) {
    if (ASeeds.empty())
        throw std::invalid_argument("TRN::SetSeedArray: empty key");
    InitGenrand(19650218u);
    const std::size_t length = ASeeds.size();
    int i = 1;
    std::size_t j = 0;
    for (std::size_t k = (kWords > length ? kWords : length); k > 0; --k) {
        w_[i] = (w_[i] ^ ((w_[i - 1] ^ (w_[i - 1] >> 30)) * 1664525u)) + ASeeds[j] +
                static_cast<std::uint32_t>(j);
        ++i;
        ++j;
        if (i >= kWords) {
            w_[0] = w_[kWords - 1];
            i = 1;
        }
        if (j >= length)
            j = 0;
    }
    for (int k = kWords - 1; k > 0; --k) {
        w_[i] = (w_[i] ^ ((w_[i - 1] ^ (w_[i - 1] >> 30)) * 1566083941u)) -
                static_cast<std::uint32_t>(i);
        ++i;
        if (i >= kWords) {
            w_[0] = w_[kWords - 1];
            i = 1;
        }
    }
    w_[0] = 0x80000000u;  // a non-zero initial block whatever the key
    next_ = kWords;
}

void TRN::Twist() {
    auto mix = [](std::uint32_t upper, std::uint32_t lower) {
        const std::uint32_t y = (upper & kUpperMask) | (lower & kLowerMask);
        return (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
    };
    int k = 0;
    for (; k < kWords - kMiddle; ++k)
        w_[k] = w_[k + kMiddle] ^ mix(w_[k], w_[k + 1]);
    for (; k < kWords - 1; ++k)
        w_[k] = w_[k + kMiddle - kWords] ^ mix(w_[k], w_[k + 1]);
    w_[kWords - 1] = w_[kMiddle - 1] ^ mix(w_[kWords - 1], w_[0]);
    next_ = 0;
}

std::uint32_t TRN::genrand_int32() {
    if (next_ >= kWords) {
        if (!seeded_)
            InitGenrand(5489u);
        Twist();
    }
    std::uint32_t y = w_[next_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

double TRN::rnd() {
    return static_cast<double>(genrand_int32()) / 4294967295.0;
}

TRN& TRN::Shared() {
    static TRN generator;
    return generator;
}

}  // namespace nagiro
