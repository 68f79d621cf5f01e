#include "timeseries/burst_split.h"

#include <vector>

#include "timeseries/byte_io.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nagiro {

namespace {

#if defined(__SSE2__)
// Rows r[0..7] of eight 16-bit values become columns: r[c] holds value c of every row.
inline void Transpose8x8(__m128i r[8]) {
    const __m128i t0 = _mm_unpacklo_epi16(r[0], r[1]), t1 = _mm_unpackhi_epi16(r[0], r[1]);
    const __m128i t2 = _mm_unpacklo_epi16(r[2], r[3]), t3 = _mm_unpackhi_epi16(r[2], r[3]);
    const __m128i t4 = _mm_unpacklo_epi16(r[4], r[5]), t5 = _mm_unpackhi_epi16(r[4], r[5]);
    const __m128i t6 = _mm_unpacklo_epi16(r[6], r[7]), t7 = _mm_unpackhi_epi16(r[6], r[7]);
    const __m128i u0 = _mm_unpacklo_epi32(t0, t2), u1 = _mm_unpackhi_epi32(t0, t2);
    const __m128i u2 = _mm_unpacklo_epi32(t1, t3), u3 = _mm_unpackhi_epi32(t1, t3);
    const __m128i u4 = _mm_unpacklo_epi32(t4, t6), u5 = _mm_unpackhi_epi32(t4, t6);
    const __m128i u6 = _mm_unpacklo_epi32(t5, t7), u7 = _mm_unpackhi_epi32(t5, t7);
    r[0] = _mm_unpacklo_epi64(u0, u4);
    r[1] = _mm_unpackhi_epi64(u0, u4);
    r[2] = _mm_unpacklo_epi64(u1, u5);
    r[3] = _mm_unpackhi_epi64(u1, u5);
    r[4] = _mm_unpacklo_epi64(u2, u6);
    r[5] = _mm_unpackhi_epi64(u2, u6);
    r[6] = _mm_unpacklo_epi64(u3, u7);
    r[7] = _mm_unpackhi_epi64(u3, u7);
}
#endif

}  // namespace

void SplitBurst(const char* src, std::size_t nch, std::size_t ns, int16_t* const* channels) {
    std::size_t done = 0;
#if defined(__SSE2__)
    // The registers hold the file's little-endian values as they are: this host's order.
    if (nch > 0 && nch % 8 == 0) {
        const std::size_t rowBytes = 2 * nch;
        for (; done + 8 <= ns; done += 8) {
            const char* rows = src + done * rowBytes;
            for (std::size_t g = 0; g < nch; g += 8) {
                __m128i r[8];
                for (std::size_t k = 0; k < 8; ++k) {
                    r[k] = _mm_loadu_si128(
                        reinterpret_cast<const __m128i*>(rows + k * rowBytes + 2 * g));
                }
                Transpose8x8(r);
                for (std::size_t c = 0; c < 8; ++c)
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(channels[g + c] + done), r[c]);
            }
        }
    }
#endif
    if (done == ns)
        return;
    std::vector<int16_t*> rest(channels, channels + nch);
    for (int16_t*& channel : rest)
        channel += done;
    deinterleaveBurst(src + done * 2 * nch, nch, ns - done, rest.data());
}

}  // namespace nagiro
