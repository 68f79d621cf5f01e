#pragma once
// Mersenne Twister MT19937 (Matsumoto & Nishimura, ACM TOMACS 8(1), 1998).
//
// Notation: w[0..623] the 32-bit state words, i the index of the next word to temper.
// Seeding by one word and by a key array are the reference initialisations init_genrand and
// init_by_array, so every output sequence equals the published reference output for the
// same seed. Uniform deviates only; callers form random phases as 2π·rnd().

#include <array>
#include <cstdint>
#include <span>

namespace nagiro {

// Milliseconds elapsed since local midnight, 0..86 399 999 (the clock seed).
std::uint32_t MillisecondsSinceMidnight();

class TRN {
  public:
    // Unseeded: the first draw seeds with 5489, as the reference generator does.
    TRN() = default;

    // Seeds from one word. ASeed = 0 seeds from the clock (MillisecondsSinceMidnight()),
    // so that runs started at different moments draw different phases.
    void SetSeed(std::uint32_t ASeed);
    // Seeds from a key array of at least one word; throws std::invalid_argument when empty.
    void SetSeedArray(std::span<const std::uint32_t> ASeeds);

    // Next 32-bit output.
    std::uint32_t genrand_int32();
    // genrand_int32() / 4294967295: uniform on the closed interval [0, 1].
    double rnd();

    // The process-wide generator that the wave-record synthesis draws from. Objects created
    // with the constructor have a state of their own, so that constructing one never resets
    // the sequence another is drawing from; a caller that creates one object, seeds it and
    // draws gets the same numbers either way.
    static TRN& Shared();

  private:
    static constexpr int kWords = 624;
    void InitGenrand(std::uint32_t seed);
    void Twist();

    std::array<std::uint32_t, kWords> w_{};
    int next_ = kWords;  // kWords: the block must be regenerated before the next draw
    bool seeded_ = false;
};

}  // namespace nagiro
