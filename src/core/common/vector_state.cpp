#include "common/vector_state.h"

namespace nagiro {

void ClearUpperVectorState() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // vzeroupper is an AVX instruction: it faults on processors without AVX.
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        asm volatile("vzeroupper" ::: "memory");
#endif
}

}  // namespace nagiro
