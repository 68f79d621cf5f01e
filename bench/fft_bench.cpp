// Our transforms against FFTW3 in one process, interleaved: each round times ours, then FFTW
// with an FFTW_ESTIMATE plan, then FFTW with an FFTW_MEASURE plan (its tuned best), and keeps
// the ratio ours/FFTW of that round; the table gives the median ratio and its min and max over
// the rounds, so the drift of a shared machine stays out of it. Plans and tables are made
// before the timing and timed on their own at the end. FFTW is linked into this program only.
//
//   fft_bench [rounds]          the table, with times
//   fft_bench --tsv [rounds]    rows "case<TAB>reference<TAB>median<TAB>min<TAB>max" of ratios
//
// Every timed transform starts from a fresh copy of the input, made outside the timing: an
// unscaled transform grows the data by about √N, so repeating it in place would overflow.
#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "random/complex.h"
#include "random/dft.h"
#include "random/fft.h"

namespace {

using nagiro::TComplex;
using Clock = std::chrono::steady_clock;

std::vector<TComplex> Signal(std::size_t N) {
    std::mt19937 gen(42);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<TComplex> x(N);
    for (auto& v : x)
        v = {u(gen), u(gen)};
    return x;
}

// A transform to time: reset() puts the input back (untimed), run() transforms it.
struct Contender {
    std::function<void()> reset;
    std::function<void()> run;
};

// Mean seconds of one run over `reps` runs, each after its reset.
double Seconds(const Contender& c, int reps) {
    double total = 0;
    for (int i = 0; i < reps; ++i) {
        c.reset();
        const auto t0 = Clock::now();
        c.run();
        total += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    return total / reps;
}

struct Spread {
    double median = 0, min = 0, max = 0;
};

Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
    return {median, v.front(), v.back()};
}

struct Options {
    bool tsv = false;
    int rounds = 9;
};

void PrintHeader(const Options& o) {
    if (o.tsv)
        return;
    std::printf("%-22s %9s %11s %11s %11s   %-22s %-22s\n", "case", "N", "ours us", "ESTIMATE us",
                "MEASURE us", "ours/ESTIMATE med[min,max]", "ours/MEASURE med[min,max]");
}

void PrintRow(const Options& o, const std::string& name, std::size_t N, const char* unit,
              const std::vector<double>& ours, const std::vector<double>& estimate,
              const std::vector<double>& measure) {
    std::vector<double> re, rm;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        re.push_back(ours[i] / estimate[i]);
        rm.push_back(ours[i] / measure[i]);
    }
    const Spread e = SpreadOf(re), m = SpreadOf(rm);
    const std::string label = name + " " + std::to_string(N);
    if (o.tsv) {
        std::printf("%s\tFFTW_ESTIMATE\t%.3g\t%.3g\t%.3g\n", label.c_str(), e.median, e.min, e.max);
        std::printf("%s\tFFTW_MEASURE\t%.3g\t%.3g\t%.3g\n", label.c_str(), m.median, m.min, m.max);
    } else {
        const double scale = std::strcmp(unit, "ms") == 0 ? 1e3 : 1e6;
        std::printf(
            "%-22s %9zu %9.1f%2s %9.1f%2s %9.1f%2s   %5.3g [%5.3g, %5.3g]    %5.3g [%5.3g, "
            "%5.3g]\n",
            name.c_str(), N, SpreadOf(ours).median * scale, unit, SpreadOf(estimate).median * scale,
            unit, SpreadOf(measure).median * scale, unit, e.median, e.min, e.max, m.median, m.min,
            m.max);
    }
    std::fflush(stdout);
}

// Interleaved rounds of three contenders; the repeat count makes one sample last about 5 ms.
void Compare(const Options& o, const std::string& name, std::size_t N, const Contender& ours,
             const Contender& estimate, const Contender& measure) {
    const Contender* all[] = {&ours, &estimate, &measure};
    double slowest = 0;
    for (const Contender* c : all)
        slowest = std::max(slowest, Seconds(*c, 1));  // also warms caches and lazy tables
    const int reps = std::clamp(static_cast<int>(5e-3 / slowest), 1, 2000);
    std::vector<double> t[3];
    for (int r = 0; r < o.rounds; ++r) {
        for (int i = 0; i < 3; ++i)
            t[i].push_back(Seconds(*all[i], reps));
    }
    PrintRow(o, name, N, "us", t[0], t[1], t[2]);
}

// FFTW buffers and plan, released on scope exit.
struct FftwComplex {
    fftw_complex* data;
    fftw_plan plan;
    FftwComplex(std::size_t N, int sign, unsigned flags)
        : data(static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * N))),
          plan(fftw_plan_dft_1d(static_cast<int>(N), data, data, sign, flags)) {}
    ~FftwComplex() {
        fftw_destroy_plan(plan);
        fftw_free(data);
    }
    void Load(const std::vector<TComplex>& x) { std::memcpy(data, x.data(), x.size() * 16); }
};

struct FftwReal {
    double* in;
    fftw_complex* out;
    fftw_plan plan;
    FftwReal(std::size_t N, unsigned flags)
        : in(static_cast<double*>(fftw_malloc(sizeof(double) * N))),
          out(static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * (N / 2 + 1)))),
          plan(fftw_plan_dft_r2c_1d(static_cast<int>(N), in, out, flags)) {}
    ~FftwReal() {
        fftw_destroy_plan(plan);
        fftw_free(in);
        fftw_free(out);
    }
    void Load(const std::vector<double>& x) { std::memcpy(in, x.data(), x.size() * 8); }
};

// TFFT on complex data, in place, against FFTW's in-place complex plans.
void CompareTFFT(const Options& o, std::size_t N) {
    const auto x = Signal(N);
    std::vector<TComplex> buf(N);
    nagiro::TFFT fft;
    fft.init(N);
    FftwComplex fe(N, FFTW_FORWARD, FFTW_ESTIMATE), fm(N, FFTW_FORWARD, FFTW_MEASURE);
    Compare(o, "TFFT complex", N, {[&] { buf = x; }, [&] { fft.Execute(N, false, buf); }},
            {[&] { fe.Load(x); }, [&] { fftw_execute(fe.plan); }},
            {[&] { fm.Load(x); }, [&] { fftw_execute(fm.plan); }});
}

// TDFT::Execute (real in, all N bins out) against FFTW's real-to-complex plans.
void CompareTDFTReal(const Options& o, std::size_t N) {
    const auto c = Signal(N);
    std::vector<double> x(N);
    for (std::size_t i = 0; i < N; ++i)
        x[i] = c[i].Re;
    std::vector<TComplex> X(N);
    nagiro::TDFT dft;
    FftwReal fe(N, FFTW_ESTIMATE), fm(N, FFTW_MEASURE);
    Compare(o, "TDFT real", N, {[] {}, [&] { dft.Execute(N, x, X); }},
            {[&] { fe.Load(x); }, [&] { fftw_execute(fe.plan); }},
            {[&] { fm.Load(x); }, [&] { fftw_execute(fm.plan); }});
}

// TDFT::ExecInv (complex, in place) against FFTW's in-place backward complex plans.
void CompareTDFTComplex(const Options& o, std::size_t N) {
    const auto x = Signal(N);
    std::vector<TComplex> buf(N);
    nagiro::TDFT dft;
    FftwComplex fe(N, FFTW_BACKWARD, FFTW_ESTIMATE), fm(N, FFTW_BACKWARD, FFTW_MEASURE);
    Compare(o, "TDFT complex inverse", N, {[&] { buf = x; }, [&] { dft.ExecInv(N, buf); }},
            {[&] { fe.Load(x); }, [&] { fftw_execute(fe.plan); }},
            {[&] { fm.Load(x); }, [&] { fftw_execute(fm.plan); }});
}

// Set-up for a new length: a fresh TDFT's first Execute less one Execute with its tables made,
// against FFTW's real-to-complex plan creation from no wisdom.
void CompareSetup(const Options& o, std::size_t N) {
    const auto c = Signal(N);
    std::vector<double> x(N);
    for (std::size_t i = 0; i < N; ++i)
        x[i] = c[i].Re;
    std::vector<TComplex> X(N);
    std::vector<double> ours, estimate, measure;
    const int rounds = std::max(3, o.rounds / 2);
    for (int r = 0; r < rounds; ++r) {
        nagiro::TDFT dft;
        auto t0 = Clock::now();
        dft.Execute(N, x, X);
        const double first = std::chrono::duration<double>(Clock::now() - t0).count();
        t0 = Clock::now();
        dft.Execute(N, x, X);
        const double again = std::chrono::duration<double>(Clock::now() - t0).count();
        ours.push_back(std::max(first - again, 1e-9));
        for (unsigned flags : {FFTW_ESTIMATE, FFTW_MEASURE}) {
            fftw_forget_wisdom();
            t0 = Clock::now();
            { FftwReal plan(N, flags); }
            const double s = std::chrono::duration<double>(Clock::now() - t0).count();
            (flags == FFTW_ESTIMATE ? estimate : measure).push_back(s);
        }
    }
    PrintRow(o, "set-up real", N, "ms", ours, estimate, measure);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tsv") == 0) {
            o.tsv = true;
        } else {
            o.rounds = std::max(3, std::atoi(argv[i]));
        }
    }
    PrintHeader(o);
    constexpr std::size_t kOdd[] = {100000, 100003};
    for (int m = 10; m <= 22; ++m)
        CompareTFFT(o, std::size_t{1} << m);
    for (int m = 10; m <= 22; ++m)
        CompareTDFTReal(o, std::size_t{1} << m);
    for (std::size_t N : kOdd)
        CompareTDFTReal(o, N);
    CompareTDFTComplex(o, std::size_t{1} << 16);
    for (std::size_t N : kOdd)
        CompareTDFTComplex(o, N);
    CompareSetup(o, std::size_t{1} << 16);
    for (std::size_t N : kOdd)
        CompareSetup(o, N);
    fftw_cleanup();
    return 0;
}
