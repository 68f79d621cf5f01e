#pragma once
// Whether the processor runs the AVX2 and FMA kernels (asked once).

namespace nagiro {

inline bool HasAvx2Fma() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return avx2;
#else
    return false;
#endif
}

}  // namespace nagiro
