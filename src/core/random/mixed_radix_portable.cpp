// Portable (scalar) passes of MixedRadixFFT: one complex point per lane.

#include "random/mixed_radix_passes.h"

namespace nagiro::mixed_radix_detail {

namespace {

struct ScalarOps {
    using V = TComplex;
    static constexpr std::size_t kWidth = 1;

    static V Load(const TComplex* p) { return *p; }
    static void Store(TComplex* p, V v) { *p = v; }
    static V LoadOne(const TComplex* p) { return *p; }
    static void StoreOne(TComplex* p, V v) { *p = v; }
    static V LoadSpread(const TComplex* p, std::size_t) { return *p; }
    static void StoreSpread(TComplex* p, std::size_t, V v) { *p = v; }
    static V Broadcast(TComplex w) { return w; }
    static V Add(V a, V b) { return a + b; }
    static V Sub(V a, V b) { return a - b; }
    static V Scale(V a, double c) { return a * c; }
    static V MulAdd(V a, V t, double c) { return {a.Re + t.Re * c, a.Im + t.Im * c}; }
    template <bool Inv>
    static V RotateQuarter(V t) {
        if constexpr (Inv) {
            return {-t.Im, t.Re};
        } else {
            return {t.Im, -t.Re};
        }
    }
    using W = TComplex;
    static W Prepare(V w) { return w; }
    template <bool Inv>
    static V Multiply(V d, W w) {
        return Twiddle<Inv>(d, w);
    }
    template <bool Inv>
    static V Twiddle(V d, V w) {
        if constexpr (Inv) {
            return {d.Re * w.Re + d.Im * w.Im, d.Im * w.Re - d.Re * w.Im};
        } else {
            return {d.Re * w.Re - d.Im * w.Im, d.Re * w.Im + d.Im * w.Re};
        }
    }
};

}  // namespace

void RunPassPortable(const Stage& stage, const TComplex* in, TComplex* out, bool inverse) {
    RunPass<ScalarOps>(stage, in, out, inverse);
}

}  // namespace nagiro::mixed_radix_detail
