#pragma once
// The tool "最大波動流速波形の計算" held headless: its five fields, their settings section, and
// the calculation with the four result texts. The dialog and `nagiro-cli max-velocity` run it.

#include <string>

#include "common/prompts.h"
#include "controllers/calculation_result.h"
#include "controllers/input_descriptor.h"
#include "settings/coefficient_set.h"
#include "settings/ini_file.h"
#include "velocity/max_velocity_waveform.h"

namespace nagiro {

inline constexpr const char* kMaxVelocityWaveformSection = "Maximum Velocity Waveform";

struct MaxVelocityWaveformFields {
    std::string depth = "10";  // EditDepth, h (m)
    std::string hs = "9";      // EditHs, Hs (m)
    std::string z = "0";       // EditZ, elevation above the bed (m)
    std::string ts = "14";     // EditTs, Ts (s)
    std::string hmax = "9";    // EditHmax, Hmax (m)
};

inline const TextInput<MaxVelocityWaveformFields> kMaxVelocityWaveformInputs[] = {
    {"depth", "水深 h (m) = ", "EditDepth", "Depth", "m", "water depth h (m)",
     &MaxVelocityWaveformFields::depth, InputKind::Number, range(gt(0), le(1e4))},
    {"hs", "有義波高 Hs (m) = ", "EditHs", "Hs", "m", "significant wave height Hs (m)",
     &MaxVelocityWaveformFields::hs, InputKind::Number, range(gt(0), le(100))},
    {"z", "底面からの高さ (m) = ", "EditZ", "Level above the bottom", "m",
     "elevation above the bed z (m)", &MaxVelocityWaveformFields::z, InputKind::Number,
     range(ge(0), le(1e4))},
    {"ts", "有義波周期 Ts (s) = ", "EditTs", "Ts", "s", "significant wave period Ts (s)",
     &MaxVelocityWaveformFields::ts, InputKind::Number, range(gt(0), le(1000))},
    {"hmax", "最大波高 Hmax (m) = ", "EditHmax", "Hmax", "m", "height of the highest wave (m)",
     &MaxVelocityWaveformFields::hmax, InputKind::Number, range(gt(0), le(100))},
};

// Result rows: "UAiry (m/s) = ", "Ua (m/s) = " ("0.000"), "Tpp (s) = ", "Tzp (s) = " ("0.00").
struct MaxVelocityWaveformResult : CalculationResult {
    MaxVelocityWaveform waveform;
};

// Reads Hs, Ts, Hmax, depth and z (a text that is not a number stops before any result) and
// calculates.
MaxVelocityWaveformResult runMaxVelocityWaveform(const MaxVelocityWaveformFields& fields,
                                                 const CoefficientSet& coefficients,
                                                 Prompts& prompts);

// The section's keys, each defaulting to the text held; and writing them back.
void readMaxVelocityWaveformSettings(const IniFile& ini, MaxVelocityWaveformFields& fields);
void writeMaxVelocityWaveformSettings(IniFile& ini, const MaxVelocityWaveformFields& fields);

}  // namespace nagiro
