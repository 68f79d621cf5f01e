// The SDF reads against the plain copies of the same bytes, interleaved in one process so that
// a busy machine moves both sides alike: loading one channel of every burst and loading every
// burst whole, each against a read() of the same bursts' bytes from the same file and against
// a memcpy of as many bytes in memory. The file (8 channels, 655,360 samples, 4 bursts: 42 MB)
// stays in the page cache, so read() is the system's copy out of it.
//
//   sdf_read_ratio [rounds]          a table of time ratios (ours / reference)
//   sdf_read_ratio --tsv [rounds]    rows "case<TAB>reference<TAB>median<TAB>min<TAB>max"
// A ratio of 1 is the reference's speed; the reading speed as a fraction of it is 1/ratio.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/prompts.h"
#include "timeseries/sdf_data_set.h"

namespace {

using namespace nagiro;
using Clock = std::chrono::steady_clock;

constexpr int kChannels = 8;
constexpr int kSamples = 655360;
constexpr int kBursts = 4;

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

std::string writeFile(const std::filesystem::path& dir) {
    SdfDataSet ds;
    ds.Nch = kChannels;
    ds.Nch2 = 0;
    ds.NS = kSamples;
    ds.Iteration = kBursts;
    ds.DT = 100;
    ds.SampInterUnit = tuMsec;
    ds.BurstInterval = 1;
    ds.BurstInterUnit = tuHr;
    for (int j = 0; j < kChannels; ++j) {
        ds.ChItem[j] = "ch" + std::to_string(j);
        ds.A[j] = 0.01f;
    }
    ds.ReserveMemArea();
    for (int j = 0; j < kChannels; ++j) {
        for (int i = 0; i < kSamples; ++i)
            ds.DataInt[j][i] = static_cast<int16_t>((i * 31 + j) % 20000);
    }
    const std::string path = (dir / "ratio.sdf").string();
    FixedAnswerPrompts prompts(true);
    if (!ds.SaveHeaderAs(path, prompts))
        return {};
    for (int k = 0; k < kBursts; ++k) {
        if (!ds.WriteSDFData(k))
            return {};
    }
    return path;
}

struct Ratio {
    const char* name;
    const char* reference;
    std::vector<double> values;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    bool tsv = false;
    int rounds = 9;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tsv") == 0)
            tsv = true;
        else
            rounds = std::max(1, std::atoi(argv[i]));
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nagiro_sdf_ratio_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = writeFile(dir);
    if (path.empty()) {
        std::fprintf(stderr, "cannot write the SDF file in %s\n", dir.c_str());
        return 1;
    }

    FixedAnswerPrompts prompts(true);
    SdfDataSet ds;
    if (!ds.ExecLoadHeader(path, prompts)) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return 1;
    }
    const size_t burstBytes = ds.LRecBlock;
    const off_t dataStart = static_cast<off_t>(ds.NRecPm) * 256;
    std::vector<char> buffer(burstBytes);
    std::vector<char> source(burstBytes, 1);
    std::vector<double> channel;
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return 1;

    const auto plainRead = [&] {
        for (int k = 0; k < kBursts; ++k) {
            size_t done = 0;
            while (done < burstBytes) {
                const ssize_t n = ::pread(fd, buffer.data() + done, burstBytes - done,
                                          dataStart + static_cast<off_t>(k * burstBytes + done));
                if (n <= 0)
                    return;
                done += static_cast<size_t>(n);
            }
        }
    };
    const auto plainCopy = [&] {
        for (int k = 0; k < kBursts; ++k) {
            source[static_cast<size_t>(k)] = static_cast<char>(k);  // not the same copy twice
            std::memcpy(buffer.data(), source.data(), burstBytes);
        }
    };
    const auto channelRead = [&] {
        for (int k = 0; k < kBursts; ++k)
            ds.LoadSDFChData(k, k % kChannels, channel);
    };
    const auto burstRead = [&] {
        for (int k = 0; k < kBursts; ++k)
            ds.LoadSDFData(k);
    };
    const auto timed = [](const auto& work) {
        const auto a = Clock::now();
        work();
        return seconds(a, Clock::now());
    };

    Ratio ratios[] = {{"SDF channel read", "read()", {}},
                      {"SDF channel read", "memcpy", {}},
                      {"SDF burst read", "read()", {}},
                      {"SDF burst read", "memcpy", {}}};
    // One round before the timing warms the page cache and the buffers.
    plainRead();
    plainCopy();
    channelRead();
    burstRead();
    for (int r = 0; r < rounds; ++r) {
        const double tRead = timed(plainRead);
        const double tChannel = timed(channelRead);
        const double tCopy = timed(plainCopy);
        const double tBurst = timed(burstRead);
        ratios[0].values.push_back(tChannel / tRead);
        ratios[1].values.push_back(tChannel / tCopy);
        ratios[2].values.push_back(tBurst / tRead);
        ratios[3].values.push_back(tBurst / tCopy);
    }
    ::close(fd);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);

    if (!tsv)
        std::printf("%-20s %-10s %8s %8s %8s\n", "case", "reference", "median", "min", "max");
    for (const Ratio& r : ratios) {
        const double lo = *std::min_element(r.values.begin(), r.values.end());
        const double hi = *std::max_element(r.values.begin(), r.values.end());
        if (tsv)
            std::printf("%s\t%s\t%.3g\t%.3g\t%.3g\n", r.name, r.reference, median(r.values), lo,
                        hi);
        else
            std::printf("%-20s %-10s %8.3g %8.3g %8.3g\n", r.name, r.reference, median(r.values),
                        lo, hi);
    }
    return 0;
}
