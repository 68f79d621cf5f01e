#pragma once
// The settings section "Wave Shoaling" of the shoaling window: read each time the window is
// shown, written each time it is hidden, key by key in the order below. A key that is missing
// keeps what the window holds; a stored choice outside its items is ignored.

#include <array>

#include "controllers/main_window_settings.h"
#include "controllers/shoaling_form.h"
#include "settings/ini_file.h"

namespace nagiro {

inline constexpr const char* kShoalingSection = "Wave Shoaling";

// The fonts of one chart: 0 wave height, 1 velocity, 2 distribution.
struct ShoalingChartFonts {
    FontSetting title{"Times New Roman", 12, 0};
    FontSetting xAxisTitle{"Arial", 10, 0};
    FontSetting yAxisTitle{"Arial", 10, 0};
};

struct ShoalingWindowSettings {
    int width = 1100, height = 640;  // client area (pixels)
    int panelWidth = 480;            // the settings panel (pixels)
    ShoalingWindowInputs inputs;
    std::array<ShoalingChartFonts, 3> fonts;
};

void readShoalingSettings(const IniFile& ini, ShoalingWindowSettings& settings);
void writeShoalingSettings(IniFile& ini, const ShoalingWindowSettings& settings);

}  // namespace nagiro
