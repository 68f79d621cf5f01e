#pragma once
// One descriptor per input of a tab or tool: the desktop control, the settings key, the
// command-line option and the name in the command line's reports are all made from it, so an
// input is declared once. The default is the value in a default-constructed Inputs.
//   TextInput    a field as typed (a text member), with its kind and admissible range
//   ChoiceInput  a selector: entry captions on screen, names on the command line, the entry
//                index under its settings key where the selector is kept
//   FlagInput    a check box (or a two-state button) on screen, a flag on the command line
//
//   inline const TextInput<SteadyWaveInputs> kSteadyWaveTextInputs[] = {
//       {"depth", "水深 h (m)：", "EditDepth", "depth", "m", "water depth h (m)",
//        &SteadyWaveInputs::depth, InputKind::Number, range(gt(0), le(1e4))}, ...};
//
// A range is checked where the controller reads the field (readFloatInput, readIntInput, or
// checkInputRange after the program's own checks), so that a field the run does not use
// never stops it. The refusal names the input by its option and carries the range as what it
// allows; the desktop program marks the field of that option.

#include <span>
#include <string>

#include "common/calc_error.h"
#include "common/field_parse.h"
#include "controllers/input_range.h"
#include "settings/ini_file.h"

namespace nagiro {

// What a field holds: --help shows it as the option's type (NUMBER, INTEGER, TEXT, FILE).
enum class InputKind { Number, Integer, Text, File };

const char* inputKindName(InputKind kind);

template <typename Inputs>
struct TextInput {
    const char* option;       // command-line option without "--"; also the JSON and batch name
    const char* label;        // the field's label as the program shows it
    const char* widget;       // the field's design name (the widget's object name)
    const char* settingsKey;  // key in the tab's settings section; nullptr: not kept
    const char* unit;         // SI symbol, "" for a ratio or a count
    const char* help;         // what the input is, in English, for --help
    std::string Inputs::*member;
    InputKind kind = InputKind::Text;
    InputRange range = {};  // empty: any value the kind reads
    // The label under each entry of the choice that renames the field (indexed by the entry);
    // empty: the label never changes.
    std::span<const char* const> modeLabels = {};

    std::string defaultText() const { return Inputs{}.*member; }
    const char* labelFor(int mode) const {
        return mode >= 0 && static_cast<size_t>(mode) < modeLabels.size()
                   ? modeLabels[static_cast<size_t>(mode)]
                   : label;
    }
    // "NUMBER (0 < x ≤ 1)", as --help shows the option's value.
    std::string typeText() const {
        const std::string r = range.text();
        return r.empty() ? inputKindName(kind) : std::string(inputKindName(kind)) + " (" + r + ")";
    }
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
    const char* settingsKey = nullptr;  // key of the entry index in the settings; nullptr: not kept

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
    const char* settingsKey = nullptr;  // key of the Boolean in the settings; nullptr: not kept
};

// The descriptor of member, or nullptr.
template <typename Inputs>
const TextInput<Inputs>* descriptorOf(std::string Inputs::*member,
                                      std::span<const TextInput<Inputs>> texts) {
    for (const auto& t : texts) {
        if (t.member == member)
            return &t;
    }
    return nullptr;
}

// Reads the text of member with read (readFloat, readInt, ...); a CalcError it throws names
// the input by its option. No range is checked: for a field read before the program's own
// checks, or one the run does not use.
template <typename Inputs, typename Read>
auto readInput(const Inputs& inputs, std::string Inputs::*member,
               std::span<const TextInput<Inputs>> texts, Read read) {
    try {
        return read(inputs.*member);
    } catch (CalcError& e) {
        if (const TextInput<Inputs>* t = descriptorOf(member, texts))
            e.setInput(t->option);
        throw;
    }
}

// Refuses a value of member outside its descriptor's range, naming the input and what it
// allows.
template <typename Inputs>
void checkInputRange(std::string Inputs::*member, std::span<const TextInput<Inputs>> texts,
                     double value) {
    const TextInput<Inputs>* t = descriptorOf(member, texts);
    if (t == nullptr)
        return;
    if (const Bound* end = t->range.violatedBy(value)) {
        CalcError e(rangeMessage(*end, value, t->label), t->range.text());
        e.setInput(t->option);
        throw e;
    }
}

// Reads member with read, then refuses a value outside its range.
template <typename Inputs, typename Read>
auto readInputInRange(const Inputs& inputs, std::string Inputs::*member,
                      std::span<const TextInput<Inputs>> texts, Read read) {
    const auto value = readInput<Inputs>(inputs, member, texts, read);
    checkInputRange(member, texts, value);
    return value;
}

// A decimal field inside its range.
template <typename Inputs>
double readFloatInput(const Inputs& inputs, std::string Inputs::*member,
                      std::span<const TextInput<Inputs>> texts) {
    return readInputInRange<Inputs>(inputs, member, texts,
                                    [](std::string_view t) { return readFloat(t); });
}

// A whole-number field inside its range.
template <typename Inputs>
int readIntInput(const Inputs& inputs, std::string Inputs::*member,
                 std::span<const TextInput<Inputs>> texts) {
    return readInputInRange<Inputs>(inputs, member, texts,
                                    [](std::string_view t) { return readInt(t); });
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

// Reads the kept choices of section as entry indices; an index the choice does not have, or a
// text that is not an integer, keeps the held entry.
template <typename Inputs, typename Target>
void readChoiceInputs(const IniFile& ini, const char* section, Target& target,
                      std::span<const ChoiceInput<Inputs>> choices) {
    for (const auto& c : choices) {
        if (c.settingsKey == nullptr)
            continue;
        const int entry = ini.readInteger(section, c.settingsKey, c.get(target));
        if (entry >= 0 && static_cast<size_t>(entry) < c.captions.size())
            c.set(target, entry);
    }
}

// Writes the kept choices of section as entry indices, in the order of the descriptors.
template <typename Inputs, typename Source>
void writeChoiceInputs(IniFile& ini, const char* section, const Source& source,
                       std::span<const ChoiceInput<Inputs>> choices) {
    for (const auto& c : choices) {
        if (c.settingsKey != nullptr)
            ini.writeInteger(section, c.settingsKey, c.get(source));
    }
}

// Reads the kept flags of section; a missing key or a value that is not a Boolean keeps the
// current state.
template <typename Inputs, typename Target>
void readFlagInputs(const IniFile& ini, const char* section, Target& target,
                    std::span<const FlagInput<Inputs>> flags) {
    for (const auto& f : flags) {
        if (f.settingsKey != nullptr)
            f.set(target, ini.readBool(section, f.settingsKey, f.get(target)));
    }
}

// Writes the kept flags of section, in the order of the descriptors.
template <typename Inputs, typename Source>
void writeFlagInputs(IniFile& ini, const char* section, const Source& source,
                     std::span<const FlagInput<Inputs>> flags) {
    for (const auto& f : flags) {
        if (f.settingsKey != nullptr)
            ini.writeBool(section, f.settingsKey, f.get(source));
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
