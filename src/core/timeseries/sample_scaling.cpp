/*
 * Converts raw 16-bit samples to doubles as a·raw + b, with ErrorDataCode becoming
 * MissingPhysicalValue. ScaleSamples decides once per process between an AVX2 loop, instantiated
 * with or without cache-bypassing stores, and the scalar loop ScaleScalar. The AVX2 loop itself
 * hands ScaleScalar the unaligned head of a streamed output and the tail of fewer than four
 * samples. ScaleSamplesPortable always takes the scalar loop.
 */
#include "timeseries/sample_scaling.h"

#include <cstdint>

#include "timeseries/sdf_data_set.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace nagiro {

namespace {

// The missing code is tested before scaling, so it never reaches a·raw + b.
void ScaleScalar(const int16_t* raw, std::size_t n, double a, double b, double* out) {
    for (std::size_t i = 0; i < n; ++i)
        out[i] = raw[i] == ErrorDataCode ? MissingPhysicalValue : a * raw[i] + b;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Four samples per step: widened, converted, scaled and blended with the missing value.
template <bool Streamed>
__attribute__((target("avx2"))) void ScaleAvx2(const int16_t* raw, std::size_t n, double a,
                                               double b, double* out) {
    std::size_t i = 0;
    if constexpr (Streamed) {
        // Streaming stores need 32-byte aligned addresses.
        while (i < n && reinterpret_cast<std::uintptr_t>(out + i) % 32 != 0) {
            ScaleScalar(raw + i, 1, a, b, out + i);
            ++i;
        }
    }
    const __m256d va = _mm256_set1_pd(a), vb = _mm256_set1_pd(b);
    const __m256d missing = _mm256_set1_pd(MissingPhysicalValue);
    const __m128i code = _mm_set1_epi32(ErrorDataCode);
    for (; i + 4 <= n; i += 4) {
        // Four int16 values are exactly the 8 bytes this loads.
        const __m128i packed = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(raw + i));
        // Sign extension keeps negative raw values, and every 32-bit integer converts exactly to
        // double.
        const __m128i wide = _mm_cvtepi16_epi32(packed);
        const __m256d value = _mm256_add_pd(_mm256_mul_pd(va, _mm256_cvtepi32_pd(wide)), vb);
        // The compare gives all-ones or zero 32-bit lanes; sign-extending them to 64 bits makes
        // masks whose top bit blendv uses to pick the missing value.
        const __m256d isMissing =
            _mm256_castsi256_pd(_mm256_cvtepi32_epi64(_mm_cmpeq_epi32(wide, code)));
        const __m256d result = _mm256_blendv_pd(value, missing, isMissing);
        if constexpr (Streamed) {
            _mm256_stream_pd(out + i, result);
        } else {
            _mm256_storeu_pd(out + i, result);
        }
    }
    if constexpr (Streamed)
        _mm_sfence();
    // The remaining 0 to 3 samples.
    ScaleScalar(raw + i, n - i, a, b, out + i);
}
#endif

}  // namespace

void ScaleSamples(const int16_t* raw, std::size_t n, double a, double b, double* out,
                  bool streamed) {
#if defined(__x86_64__) && defined(__GNUC__)
    // Static, so the processor is queried only on the first call.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        if (streamed) {
            ScaleAvx2<true>(raw, n, a, b, out);
        } else {
            ScaleAvx2<false>(raw, n, a, b, out);
        }
        return;
    }
#endif
    (void)streamed;
    ScaleScalar(raw, n, a, b, out);
}

void ScaleSamplesPortable(const int16_t* raw, std::size_t n, double a, double b, double* out) {
    ScaleScalar(raw, n, a, b, out);
}

}  // namespace nagiro
