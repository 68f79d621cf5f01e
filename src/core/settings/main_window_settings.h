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

// Tab 0 "定常進行波", section "Steady Wave".
struct SteadyWaveFields {
    std::string depth = "10";            // EditDepth
    std::string period = "8";            // EditPeriod
    std::string height = "3";            // EditHeight
    std::string calDepth = "0";          // EditCalDepth
    std::string nSfw = "20";             // EditN_SFW
    std::string theta0 = "0.5";          // Edittheta0
    std::string numberOfPoints = "500";  // EditOutputNumPoint
};

// Tab 1 "底面軌道流速", section "Bottom Velocity".
struct BottomVelocityFields {
    std::string depth = "10";      // EditDepth3
    std::string waveHeight = "2";  // EditH
    std::string slope = "0";       // EditSL
    std::string wavePeriod = "8";  // EditT
    int waveFormModel = 0;         // RadioGroupWaveFormModel (0..1)
    int velocityFormModel = 1;     // RadioGroupVelocityFormModel (0..1)
    int fittingItemAbreu = 1;      // RadioGroupFittingData_Abreu (0..2)
};

// Tab 2 "砕波限界", section "Wave Breaking".
struct WaveBreakingFields {
    std::string depth = "5";     // EditDepth4
    std::string slope = "0.01";  // EditSL4
    std::string gamma = "0.8";   // EditGamma2
    std::string h0 = "1";        // EditH0_4
    std::string t0 = "8";        // EditT0_4
};

// Tab 3 "確率波高", section "Wave Height Distribution".
struct WaveHeightDistributionFields {
    std::string t0 = "8";             // EditT0
    std::string tmean = "8";          // EditTmean
    std::string depth = "5";          // EditDepth5
    std::string slope = "0.02";       // EditSL5
    std::string standard = "1";       // EditStandard
    std::string probability = "0.1";  // EditProb
};

// Tab 4 "風波", section "Wind Wave".
struct WindWaveFields {
    std::string depth = "50";             // EditDepthWW
    std::string windVelocity = "20";      // EditUW
    std::string fetch = "100";            // EditFetch
    std::string observatoryLevel = "10";  // EditWindObsLevel
    std::string duration = "10";          // EditDuration
};

// Tab 5 "波浪エネルギーの方向分布", section "Energy Distribution" (fp and Rerg are results).
struct EnergyDistributionFields {
    std::string ts = "8";             // EditTs
    std::string u10 = "10";           // EditU10
    std::string smax = "10";          // EditSmax
    std::string thetaMin = "-90";     // EditThetamin
    std::string thetaMax = "90";      // EditThetamax
    std::string thetaCalMin = "-15";  // EditThetaCalmin
    std::string thetaCalMax = "15";   // EditThetaCalmax
    std::string fp;                   // Editfp
    std::string rerg;                 // EditRerg
};

struct MainWindowSettings {
    WindowGeometry window;       // "Main"
    FontSetting graphTitle;      // "Graph Title"
    FontSetting graphAxisTitle;  // "Graph Axis Title"
    WaveHeightDistributionFields waveHeightDistribution;
    SteadyWaveFields steadyWave;
    WaveBreakingFields waveBreaking;
    BottomVelocityFields bottomVelocity;
    WindWaveFields windWave;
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
