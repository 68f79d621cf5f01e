#pragma once
// A burst's sample-major bytes (sample i of channel j at i·nch + j, little-endian 16 bits)
// split into one array per channel. With a multiple of 8 channels, eight samples of eight
// channels at a time by a register transpose; otherwise (and on other processors) one value
// at a time, as deinterleaveBurst.

#include <cstddef>
#include <cstdint>

namespace nagiro {

void SplitBurst(const char* src, std::size_t nch, std::size_t ns, int16_t* const* channels);

}  // namespace nagiro
