/*
 * Reads and writes the main window's settings sections through IniFile. Window geometry and the
 * two chart fonts go key by key, and the tabs' text fields and choices go through their descriptor
 * tables. Two result fields of the energy distribution tab go through a local key list. Reading
 * and writing visit the sections and keys in the same order, and each read passes the held value
 * as its default, so an absent key leaves the field untouched.
 */
#include "controllers/main_window_settings.h"

#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "settings/ini_file.h"

namespace nagiro {

namespace {

// One persisted field text: its key and where it lives in the settings record.
template <typename Section>
using TextKey = std::pair<const char*, std::string Section::*>;

// The key-list form for fields with no descriptor; each key's read falls back to the text already
// held.
template <typename Section>
void readTexts(const IniFile& ini, const char* section, Section& s,
               std::initializer_list<TextKey<Section>> keys) {
    for (const auto& [key, member] : keys)
        s.*member = ini.readString(section, key, s.*member);
}

template <typename Section>
void writeTexts(IniFile& ini, const char* section, const Section& s,
                std::initializer_list<TextKey<Section>> keys) {
    for (const auto& [key, member] : keys)
        ini.writeString(section, key, s.*member);
}

// Each font key falls back to the held value, so a font is kept or changed key by key.
void readFont(const IniFile& ini, const char* section, FontSetting& font) {
    font.name = ini.readString(section, "Font Name", font.name);
    font.size = ini.readInteger(section, "Font Size", font.size);
    font.color = ini.readInteger(section, "Font Color", font.color);
}

void writeFont(IniFile& ini, const char* section, const FontSetting& font) {
    ini.writeString(section, "Font Name", font.name);
    ini.writeInteger(section, "Font Size", font.size);
    ini.writeInteger(section, "Font Color", font.color);
}

// The bottom-velocity fields in the order the file has always kept them: the height before
// the slope, which the tab (and so the descriptors) put first.
std::span<const TextInput<BottomVelocityInputs>> bottomVelocityKeptFields() {
    using BV = BottomVelocityInputs;
    // Built once on the first call and kept for the program's life, so the returned span stays
    // valid. Each member listed must have a descriptor in kBottomVelocityTextInputs, because the
    // result of descriptorOf is dereferenced. Only these four fields are read and written, in this
    // order.
    static const std::vector<TextInput<BV>> kept = [] {
        std::vector<TextInput<BV>> fields;
        for (auto member : {&BV::depth, &BV::height, &BV::slope, &BV::period})
            fields.push_back(*descriptorOf<BV>(member, kBottomVelocityTextInputs));
        return fields;
    }();
    return kept;
}

// Directional results after its inputs.
const std::initializer_list<TextKey<EnergyDistributionFields>> kDirectionalResultKeys = {
    {"fp", &EnergyDistributionFields::fp}, {"Rerg", &EnergyDistributionFields::rerg}};

}  // namespace

void readMainWindowSettings(const IniFile& ini, MainWindowSettings& s) {
    WindowGeometry& w = s.window;
    // A stored size smaller than the current one would cut off the design layout.
    int width = ini.readInteger("Main", "Width", w.width);
    int height = ini.readInteger("Main", "Height", w.height);
    // The size only grows: a stored width of 800 against the held 900 leaves 900, while one of
    // 1000 gives 1000. Left and top are taken as stored.
    if (width > w.width)
        w.width = width;
    if (height > w.height)
        w.height = height;
    w.left = ini.readInteger("Main", "Left", w.left);
    w.top = ini.readInteger("Main", "Top", w.top);
    readFont(ini, "Graph Title", s.graphTitle);
    readFont(ini, "Graph Axis Title", s.graphAxisTitle);
    readTextInputs<WaveHeightDistributionInputs>(ini, "Wave Height Distribution",
                                                 s.waveHeightDistribution, kDistributionTextInputs);
    readTextInputs<SteadyWaveInputs>(ini, "Steady Wave", s.steadyWave, kSteadyWaveTextInputs);
    readTextInputs<BreakerInputs>(ini, "Wave Breaking", s.waveBreaking, kBreakerTextInputs);
    readTextInputs<BottomVelocityInputs>(ini, "Bottom Velocity", s.bottomVelocity,
                                         bottomVelocityKeptFields());
    readChoiceInputs<BottomVelocityInputs>(ini, "Bottom Velocity", s.bottomVelocity,
                                           kBottomVelocityChoices);
    readTextInputs<WindWaveInputs>(ini, "Wind Wave", s.windWave, kWindWaveTextInputs);
    readTextInputs<DirectionalInputs>(ini, "Energy Distribution", s.energyDistribution,
                                      kDirectionalTextInputs);
    // This is the same section as the inputs above. EnergyDistributionFields derives from
    // DirectionalInputs, so the base's descriptor members reach it there, and the two result keys
    // are read after them.
    readTexts(ini, "Energy Distribution", s.energyDistribution, kDirectionalResultKeys);
}

void loadMainWindowSettings(const std::string& path, MainWindowSettings& settings) {
    readMainWindowSettings(IniFile::load(path), settings);
}

void writeMainWindowSettings(IniFile& ini, const MainWindowSettings& s) {
    // The size is written as held, so a window that grew on loading keeps its larger size in the
    // file.
    ini.writeInteger("Main", "Width", s.window.width);
    ini.writeInteger("Main", "Height", s.window.height);
    ini.writeInteger("Main", "Left", s.window.left);
    ini.writeInteger("Main", "Top", s.window.top);
    writeFont(ini, "Graph Title", s.graphTitle);
    writeFont(ini, "Graph Axis Title", s.graphAxisTitle);
    writeTextInputs<WaveHeightDistributionInputs>(
        ini, "Wave Height Distribution", s.waveHeightDistribution, kDistributionTextInputs);
    writeTextInputs<SteadyWaveInputs>(ini, "Steady Wave", s.steadyWave, kSteadyWaveTextInputs);
    writeTextInputs<BreakerInputs>(ini, "Wave Breaking", s.waveBreaking, kBreakerTextInputs);
    writeTextInputs<BottomVelocityInputs>(ini, "Bottom Velocity", s.bottomVelocity,
                                          bottomVelocityKeptFields());
    writeChoiceInputs<BottomVelocityInputs>(ini, "Bottom Velocity", s.bottomVelocity,
                                            kBottomVelocityChoices);
    writeTextInputs<WindWaveInputs>(ini, "Wind Wave", s.windWave, kWindWaveTextInputs);
    writeTextInputs<DirectionalInputs>(ini, "Energy Distribution", s.energyDistribution,
                                       kDirectionalTextInputs);
    writeTexts(ini, "Energy Distribution", s.energyDistribution, kDirectionalResultKeys);
}

void saveMainWindowSettings(const std::string& path, const MainWindowSettings& settings) {
    updateIniFile(path, [&](IniFile& ini) { writeMainWindowSettings(ini, settings); });
}

}  // namespace nagiro
