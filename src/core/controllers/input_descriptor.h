#pragma once
// One descriptor per typed input of a tab or tool: the desktop field, the settings key and the
// command-line option are all made from it, so an input is declared once. The default is the
// value of the member in a default-constructed Inputs.
//
//   inline constexpr TextInput<SteadyWaveInputs> kSteadyWaveTextInputs[] = {
//       {"depth", "水深 h (m)：", "EditDepth", "depth", "m", "water depth h",
//        &SteadyWaveInputs::depth}, ...};

#include <span>
#include <string>

#include "settings/ini_file.h"

namespace nagiro {

template <typename Inputs>
struct TextInput {
    const char* option;       // command-line option without "--"; also the JSON and batch name
    const char* label;        // the field's label as the program shows it
    const char* widget;       // the field's design name (the widget's object name)
    const char* settingsKey;  // key in the tab's settings section; nullptr: not kept
    const char* unit;         // SI symbol, "" for a ratio or a count
    const char* help;         // what the input is, in English, for --help
    std::string Inputs::*member;

    std::string defaultText() const { return Inputs{}.*member; }
};

// Reads the kept inputs of section, keeping the held text for whatever is missing.
template <typename Inputs, typename Target>
void readTextInputs(const IniFile& ini, const char* section, Target& target,
                    std::span<const TextInput<Inputs>> inputs) {
    for (const auto& in : inputs) {
        if (in.settingsKey != nullptr)
            target.*in.member = ini.readString(section, in.settingsKey, target.*in.member);
    }
}

// Writes the kept inputs of section in the order of the descriptors.
template <typename Inputs, typename Source>
void writeTextInputs(IniFile& ini, const char* section, const Source& source,
                     std::span<const TextInput<Inputs>> inputs) {
    for (const auto& in : inputs) {
        if (in.settingsKey != nullptr)
            ini.writeString(section, in.settingsKey, source.*in.member);
    }
}

}  // namespace nagiro
