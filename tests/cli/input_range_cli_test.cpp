// Every numeric option with a range refuses a value beyond each of its ends with status 1,
// naming the option and what it allows; --help shows the kind and the range. The cases come
// from the descriptors themselves, so a range added later is tested without a new line here;
// an option read only in some mode gets the options that select that mode.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "cli_run.h"
#include "controllers/bottom_velocity_controller.h"
#include "controllers/breaker_controller.h"
#include "controllers/directional_controller.h"
#include "controllers/max_velocity_waveform_controller.h"
#include "controllers/quarry_rock_controller.h"
#include "controllers/sediment_controller.h"
#include "controllers/shoaling_controller.h"
#include "controllers/steady_wave_controller.h"
#include "controllers/wind_wave_controller.h"

namespace nagiro::cli {
namespace {

struct RangeCase {
    std::string command, option, value;
    std::vector<std::string> mode;  // the options that make the run read this one
};

using Modes = std::map<std::string, std::vector<std::string>>;

// Values beyond each end: one step below the lower end (and the end itself when it is open),
// one step above the upper end (and the end itself when it is open).
std::vector<double> outside(const InputRange& r) {
    std::vector<double> values;
    if (r.lower) {
        values.push_back(r.lower->value - std::max(1.0, std::abs(r.lower->value)));
        if (r.lower->open)
            values.push_back(r.lower->value);
    }
    if (r.upper) {
        values.push_back(r.upper->value + std::max(1.0, std::abs(r.upper->value)));
        if (r.upper->open)
            values.push_back(r.upper->value);
    }
    return values;
}

template <typename Inputs>
void addCases(std::vector<RangeCase>& cases, const char* command,
              std::span<const TextInput<Inputs>> texts, const Modes& modes = {},
              const std::vector<std::string>& skipped = {}) {
    for (const auto& t : texts) {
        if (std::find(skipped.begin(), skipped.end(), t.option) != skipped.end())
            continue;
        const auto mode = modes.find(t.option);
        for (double v : outside(t.range)) {
            char text[32];
            std::snprintf(text, sizeof text, "%.17g", v);
            cases.push_back({command, t.option, text,
                             mode == modes.end() ? std::vector<std::string>{} : mode->second});
        }
    }
}

std::vector<RangeCase> allCases() {
    std::vector<RangeCase> c;
    addCases<SteadyWaveInputs>(c, "steady", kSteadyWaveTextInputs,
                               {{"order", {"--theory", "fourier"}}, {"points", {"--surface"}}});
    // An order out of range leaves the other three theories to compare (the Fourier column says
    // why it has none), and the comparison draws no graph of the point count.
    addCases<SteadyWaveInputs>(c, "compare", kSteadyWaveTextInputs, {}, {"order", "points"});
    addCases<WindWaveInputs>(c, "wind", kWindWaveTextInputs, {{"duration", {"--finite"}}});
    addCases<DirectionalInputs>(c, "directional", kDirectionalTextInputs,
                                {{"u10", {"--smax-mode", "computed"}}});
    addCases<BreakerInputs>(
        c, "breaker", kBreakerTextInputs,
        {{"gamma", {"--index", "battjes-janssen"}}, {"h0", {"--item", "from-deep-water"}}});
    addCases<BottomVelocityInputs>(c, "velocity", kBottomVelocityTextInputs);
    addCases<BottomVelocityInputs>(c, "breaking-velocity", kBottomVelocityTextInputs, {},
                                   {"height", "points"});
    addCases<MaxVelocityWaveformFields>(c, "max-velocity", kMaxVelocityWaveformInputs);
    addCases<SedimentInputs>(c, "sediment", kSedimentTextInputs,
                             {{"excursion", {"--excursion-method", "given"}}});
    addCases<QuarryRockInputs>(
        c, "quarry-rock", kQuarryRockTextInputs,
        {{"m50", {"--calculation", "damage-rate"}}, {"b50", {"--mu-from-b50"}}});
    // The columns are read before the profile file (one that does not exist is not opened).
    const std::vector<std::string> profile = {"--profile", "no_such_profile.csv"};
    addCases<ShoalingInputs>(c, "shoaling", kShoalingTextInputs,
                             {{"distance-column", profile},
                              {"depth-column", profile},
                              {"z", {"--velocity", "--velocity-method", "fourier"}},
                              {"ratio-limit", {"--velocity", "--breaker-rule", "ratio"}},
                              {"fourier-order", {"--velocity", "--velocity-method", "fourier"}},
                              {"upper-probability", {"--velocity", "--model", "bj"}}});
    return c;
}

TEST(CliInputRanges, EveryNumericOptionRefusesAValueBeyondItsRangeNamingIt) {
    const std::vector<RangeCase> cases = allCases();
    ASSERT_FALSE(cases.empty());
    for (const RangeCase& c : cases) {
        std::vector<std::string> words = {c.command, "--" + c.option, c.value};
        words.insert(words.end(), c.mode.begin(), c.mode.end());
        std::vector<const char*> args;
        for (const std::string& w : words)
            args.push_back(w.c_str());
        const CliRun r = run(args);
        const std::string what = c.command + " --" + c.option + " " + c.value;
        EXPECT_EQ(r.status, 1) << what << "\n" << r.out << r.err;
        EXPECT_EQ(r.err.rfind("--" + c.option + ": ", 0), 0u) << what << "\n" << r.err;
        EXPECT_NE(r.err.find(" (allowed: "), std::string::npos) << what << "\n" << r.err;
    }
}

// The ends as the messages and the help pages state them.
TEST(CliInputRanges, RefusalsAreJapaneseAndStateTheRange) {
    const struct {
        std::vector<const char*> args;
        std::string err;
    } cases[] = {
        {{"wind", "--finite", "--fetch", "-5"},
         "--fetch: 吹送距離(km)は0以上にして下さい。 (allowed: 0 ≤ x ≤ 10000)\n"},
        {{"steady", "--z", "-100"},
         "--z: 計算位置 z (m)は0以上にして下さい。 (allowed: 0 ≤ x ≤ 10000)\n"},
        {{"steady", "--z", "13.5"},
         "--z: 計算位置 z (m)は水深と波高の和 h + H = 13 m 以下にして下さい。 (allowed: 0 ≤ x ≤ "
         "h + H)\n"},
        {{"velocity", "--model", "airy", "--height", "-5"},
         "--height: 波高(m)は0より大きくして下さい。 (allowed: 0 < x ≤ 100)\n"},
        {{"quarry-rock", "--ua", "-5"},
         "--ua: Ua* (m/s)は0より大きくして下さい。 (allowed: 0 < x ≤ 100)\n"},
        {{"quarry-rock", "--ua", "0"},
         "--ua: Ua* (m/s) には 0 以外の値を入力して下さい。 (allowed: 0 < x ≤ 100)\n"},
        {{"sediment", "--density", "-5"},
         "--density: 砂の密度ρ(g/cm^3)は1より大きくして下さい。 (allowed: 1 < x ≤ 25)\n"},
        {{"max-velocity", "--hs", "-5"},
         "--hs: 有義波高 Hs (m)は0より大きくして下さい。 (allowed: 0 < x ≤ 100)\n"},
        {{"steady", "--depth", "1e300"},
         "--depth: 水深 h (m)は10000以下にして下さい。 (allowed: 0 < x ≤ 10000)\n"},
        {{"quarry-rock", "--calculation", "damage-rate", "--m50", "1e300"},
         "--m50: M50 (t)は1000000以下にして下さい。 (allowed: 0 < x ≤ 1000000)\n"},
        {{"wind", "--speed", "0"},
         "--speed: 海上風速(m/s)には正の値を入力して下さい。 (allowed: 0 < x ≤ 100)\n"},
        {{"wind", "--speed", "-1"},
         "--speed: 海上風速(m/s)に負の値は入力できません。 (allowed: 0 < x ≤ 100)\n"},
        {{"shoaling", "--height", "0"},
         "--height: 波高 H は0より大きくして下さい。 (allowed: 0 < x ≤ 100)\n"},
        {{"shoaling", "--slope", "1.5"},
         "--slope: 海底勾配は1以下にして下さい。 (allowed: 0 < x ≤ 1)\n"},
        {{"shoaling", "--observation", "0"},
         "--observation: 観測水深を指定して下さい。 (allowed: 0 < x ≤ 10000)\n"},
        {{"shoaling", "--tide", "-150"},
         "--tide: 水深の基準面からの高さ(m)は-100以上にして下さい。 (allowed: -100 ≤ x ≤ 100)\n"},
        {{"shoaling", "--profile", "p.csv", "--depth-column", "101"},
         "--depth-column: 水深の列は0～100で指定して下さい。 (allowed: 0 ≤ x ≤ 100)\n"},
        {{"shoaling", "--velocity", "--velocity-method", "fourier", "--fourier-order", "0"},
         "--fourier-order: 次数Nは1～200で指定して下さい。 (allowed: 1 ≤ x ≤ 200)\n"},
        {{"shoaling", "--velocity", "--breaker-rule", "ratio", "--ratio-limit", "2.5"},
         "--ratio-limit: H/h は2以下にして下さい。 (allowed: 0 < x ≤ 2)\n"},
        {{"shoaling", "--velocity", "--model", "tg", "--upper-probability", "1"},
         "--upper-probability: 最大波高の上側確率は0より大きく1より小さくして下さい。 (allowed: 0 "
         "< x < 1)\n"},
    };
    for (const auto& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.err;
        EXPECT_EQ(r.err, c.err);
    }
}

TEST(CliInputRanges, HelpShowsTheKindAndTheRange) {
    const struct {
        const char* command;
        const char* option;
    } cases[] = {
        {"breaker", "--slope NUMBER (0 < x ≤ 1)"},
        {"steady", "--depth NUMBER (0 < x ≤ 10000)"},
        {"steady", "--z NUMBER (0 ≤ x ≤ 10000)"},
        {"steady", "--order INTEGER (1 ≤ x ≤ 200)"},
        {"steady", "--theta0 NUMBER="},
        {"wind", "--speed NUMBER (0 < x ≤ 100)"},
        {"quarry-rock", "--damage-rate NUMBER (0 < x < 100)"},
        {"directional", "--theta-min NUMBER (-180 ≤ x ≤ 180)"},
        {"max-velocity", "--ts NUMBER (0 < x ≤ 1000)"},
        {"shoaling", "--upper-probability NUMBER (0 < x < 1)"},
        {"shoaling", "--fourier-order INTEGER (1 ≤ x ≤ 200)"},
        {"shoaling", "--profile FILE"},
        {"shoaling", "--points TEXT"},
    };
    for (const auto& c : cases) {
        const CliRun r = run({c.command, "--help"});
        EXPECT_EQ(r.status, 0) << c.command;
        EXPECT_NE(r.out.find(c.option), std::string::npos) << c.option << "\n" << r.out;
    }
}

}  // namespace
}  // namespace nagiro::cli
