#pragma once
// The main window's own sections of the settings file: its geometry, the graph window's two
// fonts and the persisted fields of the six calculation tabs, held as plain data so that
// they can be read and written without a window. Every field is kept as the text the user
// typed; a text that is not a number is loaded unchanged and only fails when a calculation
// reads it.
//
// Read rules: every key defaults to the value already held, so a missing file, section or
// key leaves the design default. A stored "Width" or "Height" is applied only when larger
// than the current size; an integer key that is not an integer, or a selector index out of
// range, keeps the current value.

#include <string>

#include "controllers/bottom_velocity_controller.h"
#include "controllers/breaker_controller.h"
#include "controllers/directional_controller.h"
#include "controllers/steady_wave_controller.h"
#include "controllers/wave_height_distribution_controller.h"
#include "controllers/wind_wave_controller.h"

namespace nagiro {

class IniFile;

struct WindowGeometry {
    int left = 80;     // pixels from the left of the screen
    int top = 60;      // pixels from the top of the screen
    int width = 900;   // pixels, the design width
    int height = 640;  // pixels, the design height
};

// A chart font as the settings file keeps it: colour as a 0x00BBGGRR integer.
struct FontSetting {
    std::string name = "Noto Sans CJK JP";
    int size = 10;  // points
    int color = 0;  // black
};

// Tab 5 "波浪エネルギーの方向分布", section "Energy Distribution": the inputs and the two
// result fields, which are kept too.
struct EnergyDistributionFields : DirectionalInputs {
    std::string fp;    // Editfp
    std::string rerg;  // EditRerg
};

struct MainWindowSettings {
    WindowGeometry window;                                // "Main"
    FontSetting graphTitle;                               // "Graph Title"
    FontSetting graphAxisTitle;                           // "Graph Axis Title"
    WaveHeightDistributionInputs waveHeightDistribution;  // the kept fields of its descriptors
    SteadyWaveInputs steadyWave;          // the text fields of kSteadyWaveTextInputs
    BreakerInputs waveBreaking;           // the text fields of kBreakerTextInputs
    BottomVelocityInputs bottomVelocity;  // the kept fields and choices of its descriptors
    WindWaveInputs windWave;              // the kept text fields of kWindWaveTextInputs
    EnergyDistributionFields energyDistribution;
};

// The nine sections in the order in which they are written.
inline constexpr const char* kMainWindowSections[] = {"Main",
                                                      "Graph Title",
                                                      "Graph Axis Title",
                                                      "Wave Height Distribution",
                                                      "Steady Wave",
                                                      "Wave Breaking",
                                                      "Bottom Velocity",
                                                      "Wind Wave",
                                                      "Energy Distribution"};

// Reads the nine sections into settings, keeping the held value for whatever is missing.
void readMainWindowSettings(const IniFile& ini, MainWindowSettings& settings);
// A missing or unreadable file leaves settings as they are, without a message.
void loadMainWindowSettings(const std::string& path, MainWindowSettings& settings);

// Writes the nine sections, key by key, in the order of reading.
void writeMainWindowSettings(IniFile& ini, const MainWindowSettings& settings);
// Keeps every other section of the file. Throws CalcError "<path> に書き込めません".
void saveMainWindowSettings(const std::string& path, const MainWindowSettings& settings);

}  // namespace nagiro
