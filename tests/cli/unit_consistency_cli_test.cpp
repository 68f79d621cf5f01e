// Every typed result of nagiro-cli --format json says the same thing three ways: the value in
// its unit, the unit, and the text, which is that value formatted in that unit. The lines and
// the grid keep the program's own units (cm, t, a depth class after L/h); the typed text does
// not borrow them. Run over every calculation's defaults and the cases that switch units.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "cli_run.h"

namespace nagiro::cli {
namespace {

// The number a text shows and half its last digit, or nothing for a text that is not a number.
struct ShownNumber {
    double value, halfStep;
};
std::optional<ShownNumber> shownNumber(const std::string& text) {
    static const std::regex number(R"(\s*([-+]?\d+(?:\.(\d*))?)(?:[eE]([-+]?\d+))?\s*)");
    std::smatch m;
    if (!std::regex_match(text, m, number))
        return std::nullopt;
    const int decimals = static_cast<int>(m[2].length());
    const int exponent = m[3].matched ? std::stoi(m[3].str()) : 0;
    return ShownNumber{std::stod(m[1].str()) * std::pow(10.0, exponent),
                       0.5 * std::pow(10.0, exponent - decimals)};
}

void expectConsistent(const std::vector<const char*>& command) {
    std::vector<const char*> args = {"--format", "json", "--answer", "no"};
    args.insert(args.end(), command.begin(), command.end());
    std::string what;
    for (const char* a : command)
        what += std::string(a) + " ";
    const CliRun r = run(args);
    ASSERT_EQ(r.status, 0) << what << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    ASSERT_FALSE(j.at("results").empty()) << what;
    for (const auto& v : j.at("results")) {
        const std::string key = v.at("key");
        const std::string text = v.at("text");
        const std::string unit = v.at("unit");
        const double value = v.at("value").get<double>();
        const auto shown = shownNumber(text);
        if (!shown) {
            // A coded choice (a verdict, a theory) carries its caption: a whole number, no unit.
            EXPECT_EQ(unit, "") << what << key << " '" << text << "'";
            EXPECT_EQ(value, std::round(value)) << what << key << " '" << text << "'";
            continue;
        }
        EXPECT_NEAR(shown->value, value, shown->halfStep * (1 + 1e-9) + 1e-12 * std::fabs(value))
            << what << key << " '" << text << "' " << unit;
    }
}

TEST(CliUnitConsistency, EveryCalculationsDefaults) {
    const std::vector<std::vector<const char*>> commands = {
        {"steady"},
        {"steady", "--theory", "stokes"},
        {"steady", "--theory", "cnoidal"},
        {"steady", "--theory", "fourier"},
        {"wind"},
        {"wind", "--method", "1"},
        {"wind", "--method", "2"},
        {"directional"},
        {"shoaling"},
        {"distribution"},
        {"distribution", "--distribution", "weibull"},
        {"distribution", "--distribution", "goda"},
        {"distribution", "--distribution", "battjes-groenendijk"},
        {"distribution", "--distribution", "mendez"},
        {"breaker"},
        {"velocity"},
        {"velocity", "--model", "airy"},
        {"velocity", "--model", "isobe-horikawa"},
        {"velocity", "--model", "waveform"},
        {"velocity", "--model", "soulsby"},
        {"velocity", "--model", "excursion"},
        {"breaking-velocity"},
        {"max-velocity"},
        {"sediment"},
        {"sediment", "--calculation", "critical-depth"},
        {"quarry-rock"},
        {"quarry-rock", "--calculation", "damage-rate"},
        {"compare"},
    };
    for (const auto& c : commands)
        expectConsistent(c);
}

// Cases whose display changes unit: sediment in cm and cm/s (the sea of Hs and Ts too), quarry
// rock in cm and kg for small stones (Dcr 2.4 cm and Mcr 0.03 kg; 4.54 kg; 274 kg), with μ
// from B50.
TEST(CliUnitConsistency, CasesThatSwitchDisplayUnits) {
    const std::vector<std::vector<const char*>> commands = {
        {"sediment", "--excursion-method", "irregular", "--hs", "--ts"},
        {"sediment", "--excursion-method", "irregular"},
        {"quarry-rock", "--ua", "0.5", "--umax", "0.7"},
        {"quarry-rock", "--ua", "1", "--umax", "1.5"},
        {"quarry-rock", "--ua", "1.8", "--umax", "2.5"},
        {"quarry-rock", "--mu-from-b50"},
        {"quarry-rock", "--calculation", "damage-rate", "--m50", "1000", "--mass-unit", "kg"},
        {"distribution", "--reference", "eta-rms", "--standard", "0.3"},
    };
    for (const auto& c : commands)
        expectConsistent(c);
}

}  // namespace
}  // namespace nagiro::cli
