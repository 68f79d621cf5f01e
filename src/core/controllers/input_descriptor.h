#pragma once
// One descriptor per input of a tab or tool: the desktop control, the settings key, the
// command-line option and the name in the command line's reports are all made from it, so an
// input is declared once. The default is the value in a default-constructed Inputs.
//   TextInput    a field as typed (a text member)
//   ChoiceInput  a selector: entry captions on screen, names on the command line
//   FlagInput    a check box (or a two-state button) on screen, a flag on the command line
//
//   inline constexpr TextInput<SteadyWaveInputs> kSteadyWaveTextInputs[] = {
//       {"depth", "水深 h (m)：", "EditDepth", "depth", "m", "water depth h",
//        &SteadyWaveInputs::depth}, ...};

#include <span>
#include <string>

#include "common/calc_error.h"
#include "common/field_parse.h"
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

template <typename Inputs>
struct ChoiceInput {
    const char* option;                     // command-line option without "--"
    const char* label;                      // the group's title on screen
    const char* widget;                     // the selector's design name
    std::span<const char* const> captions;  // the entries on screen, in index order
    std::span<const char* const> names;     // the entries on the command line, same order
    const char* help;
    int (*get)(const Inputs&);
    void (*set)(Inputs&, int);

    const char* defaultName() const { return names[static_cast<size_t>(get(Inputs{}))]; }
};

template <typename Inputs>
struct FlagInput {
    const char* option;  // command-line flag without "--"
    const char* label;   // the check box's caption
    const char* widget;  // its design name
    const char* help;
    bool (*get)(const Inputs&);
    void (*set)(Inputs&, bool);
};

// Reads the text of member with read (readFloat, readInt, ...); a CalcError it throws names
// the input by its option, for the command line.
template <typename Inputs, typename Read>
auto readInput(const Inputs& inputs, std::string Inputs::*member,
               std::span<const TextInput<Inputs>> texts, Read read) {
    try {
        return read(inputs.*member);
    } catch (CalcError& e) {
        for (const auto& t : texts) {
            if (t.member == member)
                e.setInput(t.option);
        }
        throw;
    }
}

// readInput of a decimal field.
template <typename Inputs>
double readFloatInput(const Inputs& inputs, std::string Inputs::*member,
                      std::span<const TextInput<Inputs>> texts) {
    return readInput<Inputs>(inputs, member, texts,
                             [](std::string_view t) { return readFloat(t); });
}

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
