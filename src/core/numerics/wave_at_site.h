#pragma once
// A wave at a site: the depth it travels in, its height and period, the bed slope there, and
// which height and which period the two numbers are. The core once passed (h, H, T) as loose
// doubles in five orders; a swap compiled and gave a plausible wrong number. Built with
// designated initialisers, the names travel with the values:
//
//   const WaveAtSite wave{.depth = 10, .height = 2, .period = 8, .slope = 0.02};
//   const WaveAtSite sea{.depth = h, .height = Hs, .period = Tp,
//                        .heightIs = HeightDefinition::Significant,
//                        .periodIs = PeriodDefinition::Peak};
//
// The regular-wave models read the wave as a regular one whatever it stands for (a
// representative wave of a record is often passed); the spectral models need Hs and Tp and
// refuse a wave that says otherwise (requireDefinitions).

#include <stdexcept>
#include <string>

namespace nagiro {

// Which height a wave's height is. Conversions between them depend on the model (Hs/Hrms is
// √2 for a Rayleigh sea, 1.4157 for Hm0 of a JONSWAP spectrum), so none is done implicitly.
enum class HeightDefinition {
    Regular = 0,      // the height of a regular (monochromatic) wave, or of one wave
    Rms = 1,          // Hrms
    Significant = 2,  // H1/3 or Hm0
};

// Which period a wave's period is.
enum class PeriodDefinition {
    Regular = 0,      // the period of a regular wave, or of one wave
    Peak = 1,         // Tp of the spectrum
    Significant = 2,  // T1/3 (Tp = RTp·T1/3 by the coefficient set)
    Mean = 3,         // mean zero-crossing period
};

struct WaveAtSite {
    double depth = 0;   // h (m), > 0; still water plus set-up where the caller has one
    double height = 0;  // H (m), >= 0, of the definition heightIs
    double period = 0;  // T (s), > 0, of the definition periodIs
    double slope = 0;   // bed slope tanβ (–), >= 0; 0 is a horizontal bed
    HeightDefinition heightIs = HeightDefinition::Regular;
    PeriodDefinition periodIs = PeriodDefinition::Regular;
};

// Refuses a wave whose height or period is not the one a model is defined for. A mismatch is
// the caller's mistake, not the user's: it throws std::invalid_argument, not CalcError.
inline void requireDefinitions(const WaveAtSite& wave, HeightDefinition height,
                               PeriodDefinition period, const char* model) {
    if (wave.heightIs != height || wave.periodIs != period)
        throw std::invalid_argument(std::string(model) +
                                    " is given a wave of another height or period definition");
}

}  // namespace nagiro
