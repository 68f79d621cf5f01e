// TFFT against FFTW3 (in-place complex double, forward) for N = 2^10 … 2^22, and TDFT for a
// record of 100 000 samples (Bluestein over TFFT). FFTW is linked into this program only.
// The TFFT/FFTW time ratio is the figure to watch; FFTW is timed with an FFTW_ESTIMATE plan
// and with an FFTW_MEASURE plan (its tuned best).
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "random/dft.h"
#include "random/fft.h"

namespace {

std::vector<nagiro::TComplex> Signal(std::size_t N) {
    std::mt19937 gen(42);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<nagiro::TComplex> x(N);
    for (auto& v : x)
        v = {u(gen), u(gen)};
    return x;
}

void SetCounters(benchmark::State& state, std::size_t N) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(N));
    state.counters["N"] = static_cast<double>(N);
}

void BM_TFFT(benchmark::State& state) {
    const auto N = static_cast<std::size_t>(state.range(0));
    auto x = Signal(N);
    nagiro::TFFT fft;
    fft.init(N);
    for (auto _ : state) {
        fft.Execute(N, false, x);
        benchmark::ClobberMemory();
    }
    SetCounters(state, N);
}

// The portable kernel, for processors without AVX2.
void BM_TFFT_Portable(benchmark::State& state) {
    const auto N = static_cast<std::size_t>(state.range(0));
    auto x = Signal(N);
    nagiro::TFFT fft;
    fft.UsePortableKernel(true);
    fft.init(N);
    for (auto _ : state) {
        fft.Execute(N, false, x);
        benchmark::ClobberMemory();
    }
    SetCounters(state, N);
}

void BM_TFFT_Inverse(benchmark::State& state) {
    const auto N = static_cast<std::size_t>(state.range(0));
    auto x = Signal(N);
    nagiro::TFFT fft;
    fft.init(N);
    for (auto _ : state) {
        fft.Execute(N, true, x);
        benchmark::ClobberMemory();
    }
    SetCounters(state, N);
}

void RunFftw(benchmark::State& state, unsigned flags) {
    const auto N = static_cast<std::size_t>(state.range(0));
    auto* data = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * N));
    fftw_plan plan = fftw_plan_dft_1d(static_cast<int>(N), data, data, FFTW_FORWARD, flags);
    const auto x = Signal(N);
    for (std::size_t i = 0; i < N; ++i) {
        data[i][0] = x[i].Re;
        data[i][1] = x[i].Im;
    }
    for (auto _ : state) {
        fftw_execute(plan);
        benchmark::ClobberMemory();
    }
    fftw_destroy_plan(plan);
    fftw_free(data);
    SetCounters(state, N);
}

void BM_FFTW_Estimate(benchmark::State& state) {
    RunFftw(state, FFTW_ESTIMATE);
}
void BM_FFTW_Measure(benchmark::State& state) {
    RunFftw(state, FFTW_MEASURE);
}

void BM_TDFT_Forward(benchmark::State& state) {
    const auto N = static_cast<std::size_t>(state.range(0));
    const auto c = Signal(N);
    std::vector<double> x(N);
    for (std::size_t i = 0; i < N; ++i)
        x[i] = c[i].Re;
    std::vector<nagiro::TComplex> X(N);
    nagiro::TDFT dft;
    for (auto _ : state) {
        dft.Execute(N, x, X);
        benchmark::ClobberMemory();
    }
    SetCounters(state, N);
}

// Includes the set-up of the chirp for the length, as a caller that creates a TDFT per record.
void BM_TDFT_FreshObject(benchmark::State& state) {
    const auto N = static_cast<std::size_t>(state.range(0));
    const auto c = Signal(N);
    std::vector<double> x(N);
    for (std::size_t i = 0; i < N; ++i)
        x[i] = c[i].Re;
    std::vector<nagiro::TComplex> X(N);
    for (auto _ : state) {
        nagiro::TDFT dft;
        dft.Execute(N, x, X);
        benchmark::ClobberMemory();
    }
    SetCounters(state, N);
}

void BM_FFTW_Estimate_Any(benchmark::State& state) {
    RunFftw(state, FFTW_ESTIMATE);
}

void PowersOfTwo(benchmark::internal::Benchmark* b) {
    for (int m = 10; m <= 22; ++m)
        b->Arg(int64_t{1} << m);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_TFFT)->Apply(PowersOfTwo);
BENCHMARK(BM_FFTW_Estimate)->Apply(PowersOfTwo);
BENCHMARK(BM_FFTW_Measure)->Apply(PowersOfTwo);
BENCHMARK(BM_TFFT_Portable)
    ->Arg(1 << 10)
    ->Arg(1 << 16)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TFFT_Inverse)->Arg(1 << 16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TDFT_Forward)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TDFT_FreshObject)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FFTW_Estimate_Any)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
