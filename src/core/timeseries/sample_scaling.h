#pragma once
// Raw 16-bit samples to physical values: a·raw + b, and MissingPhysicalValue for the missing
// code. The vector path (AVX2, when the processor has it) rounds exactly as the portable one:
// a product, then a sum, never a fused multiply-add.

#include <cstddef>
#include <cstdint>

namespace nagiro {

// Outputs of at least this many bytes are written past the caches: they would leave the
// private caches before anyone reads them, and streaming saves reading each line first.
inline constexpr std::size_t kStreamedOutputBytes = std::size_t{4} << 20;

// out[i] = raw[i] == ErrorDataCode ? MissingPhysicalValue : a·raw[i] + b, for i < n; with
// `streamed`, by stores that bypass the caches (for large outputs, see above).
void ScaleSamples(const int16_t* raw, std::size_t n, double a, double b, double* out,
                  bool streamed = false);
// The same by the portable loop, whatever the processor (to compare the two).
void ScaleSamplesPortable(const int16_t* raw, std::size_t n, double a, double b, double* out);

}  // namespace nagiro
