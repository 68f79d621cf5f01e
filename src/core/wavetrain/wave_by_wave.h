#pragma once
// Wave-by-wave analysis of a record of surface elevation (the wave-train tool's operations):
//   BandPassFilter     removes the spectral lines outside a band (Fourier transform);
//   ZeroCross          splits the record into individual waves at zero crossings;
//   CalWaveStatistics  ranks the waves by height and forms the representative waves.
// None of them touches a user interface; they work on the arrays passed in.
//
// Notation: d[i] the record, sample i at time i·dt (s) from sample 0 of the array; Z the
// reference level (ZeroLevel), in the units of the record. Spectral line i of an n-sample record
// has the frequency i/(n·dt) Hz. A missing sample is any value that is not below ErrorDataValue
// in magnitude (the readers give MissingPhysicalValue = ErrorDataValue·1.1) or not a number;
// a missing statistic is MissingPhysicalValue (E·1.1 of the Part).
//
// Missing samples are never fed into a transform: BandPassFilter refuses a record that holds
// one; ZeroCross skips those at the start of its range and refuses one after the first sample
// it analyses. Both say which in their result.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "timeseries/sdf_data_set.h"

namespace nagiro {

// A statistic that could not be formed (too few waves).
inline constexpr double kMissingStatistic = MissingPhysicalValue;

// True for a value that is no sample: |v| ≥ ErrorDataValue (as a 64-bit float) or NaN.
inline bool IsMissingSample(double v) {
    return !(v < static_cast<double>(ErrorDataValue) && v > -static_cast<double>(ErrorDataValue));
}

// ---------------------------------------------------------------- band-pass filter

struct FilterResult {
    enum class Status {
        Filtered,       // the record holds the band
        MissingSample,  // refused: sample missingAt is missing
        Failed          // the transform could not run (memory)
    };
    Status status = Status::Filtered;
    std::size_t missingAt = 0;

    explicit operator bool() const { return status == Status::Filtered; }
};

// Keeps spectral lines Nhigh..Nlow (and always line 0, the mean) of the record d (n = d.size()
// samples) and removes the others, lines i and n − i alike:
//   X = forward transform of d; X[i] = 0 for 1 ≤ i < Nhigh and for Nlow < i ≤ n div 2;
//   X[n − i] = conj(X[i]) for every 1 ≤ i < n − i (the middle line of an odd n included);
//   d[i] = Re(inverse transform)[i] / n.
// A power of two (tested with n & (n − 1)) goes through the radix-2 transform, any other length
// through the any-length transform (TDFT, O(n log n)). Nhigh ≤ 1 removes nothing below the
// band; Nlow ≥ n div 2 nothing above it. n < 2 leaves the record as it is.
// On a refusal or failure every d[i] becomes MissingPhysicalValue, so that a caller that
// plots or analyses the record anyway finds no waves in it.
FilterResult BandPassFilter(std::span<double> d, std::int64_t Nhigh, std::int64_t Nlow);

// ---------------------------------------------------------------- zero crossing

// TWaveProcessing: the direction of the crossings that bound a wave, and the level.
struct WaveProcessing {
    bool ZeroUp = true;      // true: zero-up-crossing; false: zero-down-crossing
    double ZeroLevel = 0.0;  // reference level, in the units of the record
};

// TWaveProperty: one wave between two crossings of the chosen direction.
struct WaveProperty {
    double st = 0;   // start time, s: its first crossing (from sample 0 of the array)
    double et = 0;   // end time, s: its second crossing
    double App = 0;  // height: crest minus trough elevation
    double Azp = 0;  // crest elevation above ZeroLevel
    double T = 0;    // period et − st, s
    double Tzp = 0;  // intermediate crossing (of the opposite direction) to crest, s, signed
    double Tpp = 0;  // trough to crest, s, signed (negative for zero-up-crossing waves)
};

struct ZeroCrossResult {
    enum class Status {
        Analysed,       // NW and waves hold the analysis
        NoSample,       // every sample of the range is missing: nothing analysed
        MissingSample,  // refused: sample missingAt, after the first analysed, is missing
        BadRange        // i1 > i2, or i2 beyond the record
    };
    Status status = Status::Analysed;
    // Complete waves: −1 when no crossing of the chosen direction was found, 0 when only one.
    int NW = -1;
    std::vector<WaveProperty> waves;  // IndWaves: max(NW, 0) waves in record order
    std::size_t firstSample = 0;      // first sample analysed (missing ones at the start skipped)
    std::size_t missingAt = 0;        // with MissingSample

    explicit operator bool() const { return status == Status::Analysed; }
};

// Splits samples i1..i2 of d (sampled every dt seconds) into waves at the crossings of
// method.ZeroLevel in the chosen direction.
// - A pair of samples (l, l + 1) crosses at l + (Z − d[l])/(d[l+1] − d[l]). Samples within
//   1E−9 of the level form a run: the pair is then (l, l + k) around the run, and it crosses
//   at the middle of the run, l + k/2, when its two ends lie on opposite sides; a run between
//   two samples on the same side is no crossing.
// - Every sample between the two crossings of a wave (the one just before the closing crossing
//   included) decides its crest and trough, so a crest or trough of a single sample counts.
//   Each wave starts with crest and trough at the level.
// - Tzp is measured from the last crossing of the opposite direction inside the wave.
// - The last pair is (i2 − 1, i2): a crossing between the last two samples closes a wave.
ZeroCrossResult ZeroCross(std::span<const double> d, std::size_t i1, std::size_t i2, double dt,
                          const WaveProcessing& method);

// ---------------------------------------------------------------- representative waves

// TWaveStat: the representative waves.
using WaveStatistics = std::array<WaveProperty, 4>;
inline constexpr int kHighestWave = 0;      // Hmax, Tmax: the whole record of the highest wave
inline constexpr int kSignificantWave = 1;  // H1/3, T1/3: mean of the highest third (NW ≥ 15)
inline constexpr int kMeanWave = 2;         // Hmean, Tmean: mean of all waves
inline constexpr int kTenthWave = 3;        // H1/10, T1/10: mean of the highest tenth (NW ≥ 30)

// Sorts waves by decreasing App into exactly the order of the exchange sort of the program
// (for j = 0..n−2, k = j+1..n−1: exchange records j and k when App[k] > App[j]), which decides
// the order among equal heights and with it T1/3 and T1/10, in O(n log n) instead of O(n²).
// Heights must not be NaN.
void SortByDecreasingHeight(std::span<WaveProperty> waves);

// The representative waves of the first NW waves (NW ≤ waves.size()):
// 1. App, Azp, T, Tzp, Tpp of all four entries = kMissingStatistic (st, et untouched); Hrms = 0.
// 2. NW < 1: stop.  3. Hrms = √(Σ App²/NW).  4. Sort by decreasing height (the caller's array
// is reordered; SortByDecreasingHeight).  5. [0] = waves[0].  6. NW ≥ 15: [1] = the mean of
// App, Azp, T, Tzp, Tpp over the first NW div 3 waves.  7. NW ≥ 30: [3] = the same over the
// first NW div 10.  8. [2] = the same over all NW. The means leave st and et as they were.
// A height that is not finite stops with the floating-point message (CalcError).
void CalWaveStatistics(int NW, std::span<WaveProperty> waves, WaveStatistics& WaveStat,
                       double& Hrms);

}  // namespace nagiro
