// Read and write throughput of the time-series files (MB/s in the "bytes_per_second" column,
// measured on the wall clock since file work waits on the system as well as the CPU).
// The SDF file is 100 MB: 8 channels, 655,360 samples per burst (10 MB), 10 bursts. Loading a
// burst is one read of LRecBlock bytes; loading one channel reads the burst once and picks
// every 8th value. The TSD file is text: 4 channels, 100,000 samples, 2 bursts.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/prompts.h"
#include "timeseries/sdf_data_set.h"

namespace {

using namespace nagiro;

struct Shape {
    int16_t nch;
    int32_t ns;
    int16_t iteration;
};
constexpr Shape kSdfShape{8, 655360, 10};
constexpr Shape kTsdShape{4, 100000, 2};

// A private folder, removed when the program ends.
struct BenchDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("nagiro_sdf_bench_" + std::to_string(::getpid()));
    BenchDir() { std::filesystem::create_directories(path); }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const std::filesystem::path& benchDir() {
    static const BenchDir dir;
    return dir.path;
}

void fillDataSet(SdfDataSet& ds, const Shape& s) {
    ds.Nch = s.nch;
    ds.Nch2 = 0;
    ds.NS = s.ns;
    ds.Iteration = s.iteration;
    ds.DT = 100;
    ds.SampInterUnit = tuMsec;
    ds.BurstInterval = 1;
    ds.BurstInterUnit = tuHr;
    for (int j = 0; j < s.nch; ++j) {
        ds.ChItem[j] = "ch" + std::to_string(j);
        ds.A[j] = 0.01f;
    }
    ds.ReserveMemArea();
    for (int j = 0; j < s.nch; ++j) {
        for (int i = 0; i < s.ns; ++i)
            ds.DataInt[j][i] = static_cast<int16_t>((i * 31 + j) % 20000);
    }
}

// Writes the whole file; returns false on failure.
bool writeFile(SdfDataSet& ds, const std::string& path, bool sdf) {
    FixedAnswerPrompts prompts(true);
    std::filesystem::remove(path);
    if (!ds.SaveHeaderAs(path, prompts))
        return false;
    for (int k = 0; k < ds.Iteration; ++k) {
        if (!(sdf ? ds.WriteSDFData(k) : ds.WriteTSDData(k)))
            return false;
    }
    return true;
}

const std::string& sdfFile() {
    static const std::string path = [] {
        std::string p = (benchDir() / "read.sdf").string();
        SdfDataSet ds;
        fillDataSet(ds, kSdfShape);
        writeFile(ds, p, true);
        return p;
    }();
    return path;
}

const std::string& tsdFile() {
    static const std::string path = [] {
        std::string p = (benchDir() / "read.tsd").string();
        SdfDataSet ds;
        fillDataSet(ds, kTsdShape);
        writeFile(ds, p, false);
        return p;
    }();
    return path;
}

void BM_SdfWrite(benchmark::State& state) {
    SdfDataSet ds;
    fillDataSet(ds, kSdfShape);
    const std::string path = (benchDir() / "write.sdf").string();
    for (auto _ : state) {
        if (!writeFile(ds, path, true))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}
BENCHMARK(BM_SdfWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SdfLoadBursts(benchmark::State& state) {
    FixedAnswerPrompts prompts(true);
    SdfDataSet ds;
    ds.ExecLoadHeader(sdfFile(), prompts);
    for (auto _ : state) {
        for (int k = 0; k < ds.Iteration; ++k)
            ds.LoadSDFData(k);
        benchmark::DoNotOptimize(ds.DataInt[0].data());
    }
    state.SetBytesProcessed(state.iterations() * int64_t{ds.LRecBlock} * ds.Iteration);
}
BENCHMARK(BM_SdfLoadBursts)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SdfLoadOneChannel(benchmark::State& state) {
    FixedAnswerPrompts prompts(true);
    SdfDataSet ds;
    ds.ExecLoadHeader(sdfFile(), prompts);
    std::vector<double> ch;
    for (auto _ : state) {
        for (int k = 0; k < ds.Iteration; ++k)
            ds.LoadSDFChData(k, 3, ch);
        benchmark::DoNotOptimize(ch.data());
    }
    state.SetBytesProcessed(state.iterations() * int64_t{ds.LRecBlock} * ds.Iteration);
}
BENCHMARK(BM_SdfLoadOneChannel)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TsdWrite(benchmark::State& state) {
    SdfDataSet ds;
    fillDataSet(ds, kTsdShape);
    const std::string path = (benchDir() / "write.tsd").string();
    for (auto _ : state) {
        if (!writeFile(ds, path, false))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}
BENCHMARK(BM_TsdWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TsdLoadBursts(benchmark::State& state) {
    FixedAnswerPrompts prompts(true);
    SdfDataSet ds;
    ds.ExecLoadHeader(tsdFile(), prompts);
    for (auto _ : state) {
        for (int k = 0; k < ds.Iteration; ++k)
            ds.LoadTSDData(k, prompts);
        benchmark::DoNotOptimize(ds.DataInt[0].data());
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(tsdFile()));
}
BENCHMARK(BM_TsdLoadBursts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
