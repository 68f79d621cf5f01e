#pragma once
// Whether the processor runs the AVX2 and FMA kernels, and the AVX-512 ones (asked once).

namespace nagiro {

inline bool HasAvx2Fma() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return avx2;
#else
    return false;
#endif
}

inline bool HasAvx512() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool avx512 =
        HasAvx2Fma() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
    return avx512;
#else
    return false;
#endif
}

}  // namespace nagiro
