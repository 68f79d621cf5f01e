/*
 * Reads and writes the shoaling window's settings in the section kShoalingSection of an IniFile,
 * one key per field, with both functions handling the same keys in the same order. Reading starts
 * from the values the settings hold and replaces each with what the file gives. Selector indexes
 * pass through readIndex, which ignores a value outside the selector's item count, and a font size
 * is kept only from 1 to 200. A few keys fall back to a fixed value rather than the current one,
 * so a missing key resets them. Writing stores every field unconditionally.
 */
#include "controllers/shoaling_settings.h"

#include <string>

namespace nagiro {

namespace {

constexpr const char* S = kShoalingSection;

// An index kept only when it names an item.
int readIndex(const IniFile& ini, const char* key, int current, int count) {
    const int v = ini.readInteger(S, key, current);
    return v >= 0 && v < count ? v : current;
}

// Example: chart 1, which "Title" and suffix "Size" give the key "Graph 1 Title Font Size".
std::string fontKey(size_t chart, const char* which, const char* suffix) {
    return "Graph " + std::to_string(chart) + " " + which + " Font " + suffix;
}

void readFont(const IniFile& ini, size_t chart, const char* which, FontSetting& font) {
    font.name = ini.readString(S, fontKey(chart, which, "Name"), font.name);
    const int size = ini.readInteger(S, fontKey(chart, which, "Size"), font.size);
    // A size outside 1..200, such as 0 or 500, leaves the previous size.
    if (size >= 1 && size <= 200)
        font.size = size;
    font.color = ini.readInteger(S, fontKey(chart, which, "Color"), font.color);
}

void writeFont(IniFile& ini, size_t chart, const char* which, const FontSetting& font) {
    ini.writeString(S, fontKey(chart, which, "Name"), font.name);
    ini.writeInteger(S, fontKey(chart, which, "Size"), font.size);
    ini.writeInteger(S, fontKey(chart, which, "Color"), font.color);
}

}  // namespace

void readShoalingSettings(const IniFile& ini, ShoalingWindowSettings& s) {
    ShoalingWindowInputs& w = s.inputs;
    ShoalingInputs& r = w.run;
    s.width = ini.readInteger(S, "Width", s.width);
    s.height = ini.readInteger(S, "Height", s.height);
    s.panelWidth = ini.readInteger(S, "Panel Width", s.panelWidth);
    r.profileFile = ini.readString(S, "Filename", r.profileFile);
    r.height = ini.readString(S, "H0", r.height);
    r.period = ini.readString(S, "T0", r.period);
    // The fallback is 0 rather than the held value, so a missing or invalid key resets the
    // definition to item 0; the same holds for the period definition.
    r.heightDefinition = readIndex(ini, "H0 index", 0, 2);
    r.periodDefinition = readIndex(ini, "T0 index", 0, 2);
    r.points = ini.readString(S, "Calculation Point", r.points);
    r.offshoreEnd = ini.readString(S, "Offshore End", r.offshoreEnd);
    r.onshoreEnd = ini.readString(S, "Onshore End", r.onshoreEnd);
    // Stored as item number 0 or 1, where 1 selects the file profile.
    w.profileFromFile = readIndex(ini, "Profile Item No", w.profileFromFile ? 1 : 0, 2) == 1;
    // The two abscissa keys are written as complements. Reading depth first and using its negation
    // as the fallback for distance keeps them consistent when only one key exists: "XAxis Depth"
    // alone set true gives distanceAxis false.
    const bool depth = ini.readBool(S, "XAxis Depth", !r.distanceAxis);
    r.distanceAxis = ini.readBool(S, "XAxis Distance", !depth);
    w.showDistribution = ini.readBool(S, "Showing wave height distribution", w.showDistribution);
    // The item counts bound the casts, so only 0..2 become a TransformationKind and only 0..4 a
    // GodaVelocityMethod.
    r.model =
        static_cast<TransformationKind>(readIndex(ini, "Method No", static_cast<int>(r.model), 3));
    r.velocityMethod = static_cast<GodaVelocityMethod>(
        readIndex(ini, "Method of calculating velocity", static_cast<int>(r.velocityMethod), 5));
    r.breakerVelocity =
        readIndex(ini, "Method of calculating breaker velocity", r.breakerVelocity, 5);
    // The bound 7 is the length of Goda's list; an index beyond a shorter model's list is reset
    // later by ShoalingForm::applyAll.
    w.statistic = readIndex(ini, "YAxis Index", w.statistic, 7);
    r.velocityDisplay = readIndex(ini, "Velocity Index", r.velocityDisplay, 4);
    r.velocityZ = ini.readString(S, "Z of Velocity Calculation Point", r.velocityZ);
    // Column indexes are accepted from 0 to 99.
    w.depthIndex = readIndex(ini, "Depth Index", w.depthIndex, 100);
    w.distanceIndex = readIndex(ini, "Distance Index", w.distanceIndex, 100);
    w.depthOverL0 =
        ini.readBool(S, "Is depth shown relatively to offshore wavelength", w.depthOverL0);
    w.relativeHeight = ini.readBool(S, "Is wave height shown relatively to offshore wave height",
                                    w.relativeHeight);
    w.logScale = ini.readBool(S, "Shown on log scale", w.logScale);
    // The tide falls back to "0", not to the held text.
    r.tide = ini.readString(S, "Tide", "0");
    r.slope = ini.readString(S, "Slope", r.slope);
    // ShoalingForm::applyAll sets this again from the model, so the stored value matters only
    // until that call.
    w.observationIndex = readIndex(ini, "Observatory Position Index", w.observationIndex, 2);
    r.observation = ini.readString(S, "Observatory Positions", r.observation);
    // Friction and its Um/Ar method fall back to off and item 0 when missing.
    r.friction = ini.readBool(S, "Friction Given", false);
    r.frictionVelocity = readIndex(ini, "Um & Ar Calculation Method", 0, 2);
    // Each chart in s.fonts has three fonts, read under keys numbered from 0.
    for (size_t i = 0; i < s.fonts.size(); ++i) {
        readFont(ini, i, "Title", s.fonts[i].title);
        readFont(ini, i, "x-Axis Title", s.fonts[i].xAxisTitle);
        readFont(ini, i, "y-Axis Title", s.fonts[i].yAxisTitle);
    }
}

// Writes the keys readShoalingSettings reads, so a value within the ranges that reading accepts
// comes back unchanged.
void writeShoalingSettings(IniFile& ini, const ShoalingWindowSettings& s) {
    const ShoalingWindowInputs& w = s.inputs;
    const ShoalingInputs& r = w.run;
    ini.writeInteger(S, "Width", s.width);
    ini.writeInteger(S, "Height", s.height);
    ini.writeInteger(S, "Panel Width", s.panelWidth);
    ini.writeString(S, "Filename", r.profileFile);
    ini.writeString(S, "H0", r.height);
    ini.writeString(S, "T0", r.period);
    ini.writeInteger(S, "H0 index", r.heightDefinition);
    ini.writeInteger(S, "T0 index", r.periodDefinition);
    ini.writeString(S, "Calculation Point", r.points);
    ini.writeString(S, "Offshore End", r.offshoreEnd);
    ini.writeString(S, "Onshore End", r.onshoreEnd);
    ini.writeInteger(S, "Profile Item No", w.profileFromFile ? 1 : 0);
    // Both abscissa keys are written, always as complements of each other.
    ini.writeBool(S, "XAxis Depth", !r.distanceAxis);
    ini.writeBool(S, "XAxis Distance", r.distanceAxis);
    ini.writeBool(S, "Showing wave height distribution", w.showDistribution);
    ini.writeInteger(S, "Method No", static_cast<int>(r.model));
    ini.writeInteger(S, "Method of calculating velocity", static_cast<int>(r.velocityMethod));
    ini.writeInteger(S, "Method of calculating breaker velocity", r.breakerVelocity);
    ini.writeInteger(S, "YAxis Index", w.statistic);
    ini.writeInteger(S, "Velocity Index", r.velocityDisplay);
    ini.writeString(S, "Z of Velocity Calculation Point", r.velocityZ);
    ini.writeInteger(S, "Depth Index", w.depthIndex);
    ini.writeInteger(S, "Distance Index", w.distanceIndex);
    ini.writeBool(S, "Is depth shown relatively to offshore wavelength", w.depthOverL0);
    ini.writeBool(S, "Is wave height shown relatively to offshore wave height", w.relativeHeight);
    ini.writeBool(S, "Shown on log scale", w.logScale);
    ini.writeString(S, "Tide", r.tide);
    ini.writeString(S, "Slope", r.slope);
    ini.writeInteger(S, "Observatory Position Index", w.observationIndex);
    ini.writeString(S, "Observatory Positions", r.observation);
    ini.writeBool(S, "Friction Given", r.friction);
    ini.writeInteger(S, "Um & Ar Calculation Method", r.frictionVelocity);
    for (size_t i = 0; i < s.fonts.size(); ++i) {
        writeFont(ini, i, "Title", s.fonts[i].title);
        writeFont(ini, i, "x-Axis Title", s.fonts[i].xAxisTitle);
        writeFont(ini, i, "y-Axis Title", s.fonts[i].yAxisTitle);
    }
}

}  // namespace nagiro
