/*
 * Turns the quarry-rock dialog's texts into either the stable rock mass for a permitted damage
 * rate or the damage rate of a given mass, and writes the result texts into optional fields of
 * QuarryRockResult. runQuarryRock picks the calculation by page, and both read their numbers
 * through the descriptor table. QuarryRockForm holds the typed inputs and keeps Ua*, Up+* and Up−*
 * coupled. It converts M50 when its unit changes and copies a result's texts back through apply.
 */
#include "controllers/quarry_rock_controller.h"

#include <cmath>
#include <string>
#include <string_view>

#include "common/field_parse.h"
#include "format/number_format.h"
#include "sediment/quarry_rock.h"

namespace nagiro {

namespace {

constexpr const char* kPsiCrKey = "Psi_cr";
constexpr const char* kUminKey = "Umin";
constexpr const char* kMuFromB50Key = "mu is calculated";
constexpr const char* kPlacementKey = "Displacement Type ID";
constexpr const char* kMassUnitKey = "M50 unit";
// Multipliers from tonnes to each mass unit, indexed by QuarryRockInputs::massUnit like
// kMassUnitCaptions (0 t, 1 kg).
constexpr double kMassFactors[] = {1, 1000};

double number(const QuarryRockInputs& in, std::string QuarryRockInputs::*member) {
    return readFloatInput<QuarryRockInputs>(in, member, kQuarryRockTextInputs);
}

QuarryRockFlow readFlow(const QuarryRockInputs& in) {
    QuarryRockFlow f;
    f.Ua = number(in, &QuarryRockInputs::ua);
    f.Up = number(in, &QuarryRockInputs::umax);
    f.Tzp = number(in, &QuarryRockInputs::tzp);
    return f;
}

QuarryRockMaterial readMaterial(const QuarryRockInputs& in) {
    QuarryRockMaterial m;
    m.rho = number(in, &QuarryRockInputs::rou);
    m.rhoS = number(in, &QuarryRockInputs::sigma);
    m.muFromB50 = in.muFromB50;
    // Only the friction input of the chosen mode is read, so an invalid text in the other field
    // does not stop the calculation.
    if (in.muFromB50)
        m.B50 = number(in, &QuarryRockInputs::b50);
    else
        m.mu = number(in, &QuarryRockInputs::mu);
    return m;
}

constexpr const char* kMetrePattern = "0.000";

void stableMass(const QuarryRockInputs& in, const CoefficientSet& c, QuarryRockResult& r) {
    const double rd = number(in, &QuarryRockInputs::damageRate);
    const double exact = CriticalStabilityNumber(rd);
    // The field shows two decimals, and the calculation goes on with what it shows.
    r.psiCr = formatPattern(exact, "0.00");
    const double psiCr = readFloat(*r.psiCr);
    r.addLineValue({"critical_stability_number", "Φcr", psiCr, "", *r.psiCr}, "Φcr = " + *r.psiCr);

    const QuarryRockFlow flow = readFlow(in);
    // Up−* = Up+* − 2·Ua*; with the default texts 3.5 − 2·2.5 = −1.5.
    const double umin = flow.Up - 2 * flow.Ua;
    r.umin = formatShortest(umin);
    r.addLineValue({"umin", "Up-* (m/s)", umin, "m/s", *r.umin}, "Up-* (m/s) = " + *r.umin);
    const QuarryRockMaterial material = readMaterial(in);
    const auto sizes = CalculateStableMass(psiCr, flow, material, c.Gravity);

    // The units follow the first size only, so every row of the table shares them.
    const QuarryUnits u = chooseQuarryUnits(sizes[0].D, material.rhoS);
    r.massUnit = u.massUnitIndex;
    const std::string massHeader = std::string("Mcr (") + u.massUnit + ")";
    const auto length = [&](double D) {
        return formatPattern(D * u.lengthFactor, u.lengthFormat) + u.lengthUnit;
    };
    const auto mass = [&](size_t i) {
        // α·ρs·D³ with ρs in t/m³ and D in m gives tonnes; the row text scales it by massFactor
        // and the typed value below by 1000 for kg.
        return kPlacementAlpha[i] * material.rhoS * std::pow(sizes[i].D, 3);
    };
    // The typed values are in m and kg with the resolution the dialog shows: 0.1 cm or
    // 0.001 m is 0.001 m; 0.001 t or 1 kg is 1 kg, 0.01 kg stays 0.01 kg.
    const char* kgPattern =
        u.massUnitIndex == 1 && std::string_view(u.massFormat) == "0.00" ? "0.00" : "0";
    // With a given μ there is one Dcr, shown in its own field; with μ derived from B50 each
    // placement has its own μ and Dcr, so the table gains those two columns.
    r.dcrVisible = !material.muFromB50;
    if (!material.muFromB50) {
        r.dcr = length(sizes[0].D);
        r.addLineValue({"dcr", "Dcr", sizes[0].D, "m", formatPattern(sizes[0].D, kMetrePattern)},
                       "Dcr = " + *r.dcr);
        r.grid.reset({"設置形式", massHeader});
    } else {
        r.grid.reset({"設置形式", "μ", std::string("Dcr (") + u.lengthUnit + ")", massHeader});
    }
    // Size i belongs to placement i: it takes that placement's caption, key suffix and α, so sizes
    // must not outnumber the placements.
    for (size_t i = 0; i < sizes.size(); ++i) {
        const std::string m = formatPattern(mass(i) * u.massFactor, u.massFormat);
        const std::string suffix = std::string("_") + kPlacementNames[i];
        if (!material.muFromB50) {
            r.grid.addRow({kPlacementCaptions[i], m});
        } else {
            const std::string mu = formatPattern(sizes[i].mu, "0.000");
            const std::string d = formatPattern(sizes[i].D * u.lengthFactor, u.lengthFormat);
            r.grid.addRow({kPlacementCaptions[i], mu, d, m});
            r.values.push_back(
                {"mu" + suffix, std::string("μ ") + kPlacementCaptions[i], sizes[i].mu, "", mu});
            r.values.push_back({"dcr" + suffix, std::string("Dcr ") + kPlacementCaptions[i],
                                sizes[i].D, "m", formatPattern(sizes[i].D, kMetrePattern)});
        }
        const double kg = finite(mass(i) * 1000);
        r.values.push_back({"mcr" + suffix, std::string("Mcr ") + kPlacementCaptions[i], kg, "kg",
                            formatPattern(kg, kgPattern)});
    }
}

void damageRate(const QuarryRockInputs& in, const CoefficientSet& c, QuarryRockResult& r) {
    // α is read back from its five-significant-digit text, so the calculation uses the value the
    // dialog shows.
    const double alpha = readFloat(placementAlphaText(in.placement));
    const QuarryRockFlow flow = readFlow(in);
    const double umin = flow.Up - 2 * flow.Ua;
    r.umin = formatPattern(umin, "0.000");
    r.addLineValue({"umin", "Up-* (m/s)", umin, "m/s", *r.umin}, "Up-* (m/s) = " + *r.umin);
    // M50 is typed in the selected unit and converted to tonnes here, e.g. 500 in kg gives 0.5.
    const double M50 = number(in, &QuarryRockInputs::m50) / kMassFactors[in.massUnit];
    const QuarryRockMaterial material = readMaterial(in);
    const DamageValues v = CalculateDamageRate(M50, alpha, flow, material, c.Gravity);
    // μ is written only when derived from B50; otherwise r.mu stays unset and apply leaves EditMu
    // as typed.
    if (material.muFromB50) {
        r.mu = formatPattern(v.mu, "0.000");
        r.addLineValue({"mu", "μ", v.mu, "", *r.mu}, "μ = " + *r.mu);
    }
    r.d50 = formatPattern(v.Dn50, "0.000");
    r.addLineValue({"dn50", "Dn50 (m)", v.Dn50, "m", *r.d50}, "Dn50 (m) = " + *r.d50);
    r.phi = formatPattern(v.phi, "0.000");
    r.addLineValue({"stability_number", "Φ", v.phi, "", *r.phi}, "Φ = " + *r.phi);
    // rd comes as a fraction and is shown as a percentage, e.g. 0.1234 becomes "12.3".
    r.damageRatio = formatPattern(100 * v.rd, "0.0");
    r.addLineValue({"damage_rate", "rd (%)", 100 * v.rd, "%", *r.damageRatio},
                   "rd (%) = " + *r.damageRatio);
}

// An empty optional for a text that is not a number lets the coupled setters skip their update
// while a number is half typed.
std::optional<double> numberOrNothing(const std::string& text) {
    return tryReadFloat(text);
}

}  // namespace

// Lengths switch to cm with one decimal when D < 0.1 m; masses switch to kg when D³·ρs ≤ 0.5 t,
// with no decimals above 0.1 t and two below. E.g. D = 0.05, ρs = 2.6: M = 0.000325 t, so cm, and
// kg with two decimals, index 1.
QuarryUnits chooseQuarryUnits(double D, double rhoS) {
    QuarryUnits u;
    if (D < 0.1) {
        u.lengthUnit = "cm";
        u.lengthFactor = 100;
        u.lengthFormat = "0.0";
    }
    const double M = D * D * D * rhoS;
    if (M <= 0.5) {
        u.massUnit = "kg";
        u.massFactor = 1000;
        u.massFormat = M > 0.1 ? "0 " : "0.00";
        u.massUnitIndex = 1;
    }
    return u;
}

// placement indexes kPlacementAlpha without a check, so it must be a valid placement; the settings
// reader accepts only one in range.
std::string placementAlphaText(int placement) {
    return formatShortest(kPlacementAlpha[static_cast<size_t>(placement)], 5);
}

// One row per placement with an empty mass cell, headed in tonnes until a calculation picks its
// unit.
ResultGrid initialQuarryGrid() {
    ResultGrid g;
    g.reset({"設置形式", "Mcr (t)"});
    for (const char* caption : kPlacementCaptions)
        g.addRow({caption, ""});
    return g;
}

QuarryRockResult runStableMass(const QuarryRockInputs& inputs, const CoefficientSet& c) {
    QuarryRockResult result;
    recordFailure(result, [&] { stableMass(inputs, c, result); });
    return result;
}

QuarryRockResult runDamageRate(const QuarryRockInputs& inputs, const CoefficientSet& c) {
    QuarryRockResult result;
    recordFailure(result, [&] { damageRate(inputs, c, result); });
    return result;
}

QuarryRockResult runQuarryRock(const QuarryRockInputs& inputs, const CoefficientSet& c, Prompts&) {
    // Page 0 runs the stable mass; any other page runs the damage rate.
    return inputs.page == 0 ? runStableMass(inputs, c) : runDamageRate(inputs, c);
}

void readQuarryRockSettings(const IniFile& ini, QuarryRockInputs& in) {
    readTextInputs<QuarryRockInputs>(ini, kQuarryRockSection, in, kQuarryRockTextInputs);
    // Φcr and Up−* are not in the descriptor table, so they have keys of their own, defaulting to
    // the current texts.
    in.psiCr = ini.readString(kQuarryRockSection, kPsiCrKey, in.psiCr);
    in.umin = ini.readString(kQuarryRockSection, kUminKey, in.umin);
    in.muFromB50 = ini.readBool(kQuarryRockSection, kMuFromB50Key, in.muFromB50);
    const int placement = ini.readInteger(kQuarryRockSection, kPlacementKey, in.placement);
    // A placement outside the selector keeps the current one.
    if (placement >= 0 && placement < static_cast<int>(kPlacementCaptions.size()))
        in.placement = placement;
    // A file written before the unit was kept holds tonnes.
    const std::string unit = ini.readString(kQuarryRockSection, kMassUnitKey, "t");
    // Any text other than "kg", including the "t" default, selects tonnes.
    in.massUnit = unit == "kg" ? 1 : 0;
}

void writeQuarryRockSettings(IniFile& ini, const QuarryRockInputs& in) {
    writeTextInputs<QuarryRockInputs>(ini, kQuarryRockSection, in, kQuarryRockTextInputs);
    ini.writeString(kQuarryRockSection, kPsiCrKey, in.psiCr);
    ini.writeString(kQuarryRockSection, kUminKey, in.umin);
    ini.writeBool(kQuarryRockSection, kMuFromB50Key, in.muFromB50);
    ini.writeInteger(kQuarryRockSection, kPlacementKey, in.placement);
    ini.writeString(kQuarryRockSection, kMassUnitKey, kMassUnitCaptions[in.massUnit]);
}

// Up−* is recomputed from the new Ua* and the current Up+*, e.g. Ua* "2.5" with Up+* "3.5" gives
// "-1.5"; Up+* itself is left alone.
void QuarryRockForm::setUa(const std::string& text) {
    inputs_.ua = text;
    const auto ua = numberOrNothing(text), up = numberOrNothing(inputs_.umax);
    if (ua && up)
        inputs_.umin = formatShortest(*up - 2 * *ua);
}

void QuarryRockForm::setUmax(const std::string& text) {
    inputs_.umax = text;
    const auto ua = numberOrNothing(inputs_.ua), up = numberOrNothing(text);
    if (ua && up)
        inputs_.umin = formatShortest(*up - 2 * *ua);
}

// The inverse coupling Ua* = (Up+* − Up−*)/2, e.g. Up−* "-1.5" with Up+* "3.5" gives "2.5".
void QuarryRockForm::setUmin(const std::string& text) {
    inputs_.umin = text;
    const auto um = numberOrNothing(text), up = numberOrNothing(inputs_.umax);
    if (um && up)
        inputs_.ua = formatShortest((*up - *um) / 2);
}

void QuarryRockForm::setMassUnit(int unit) {
    // The same unit returns early so the M50 text is not rewritten in shortest form.
    if (unit == inputs_.massUnit)
        return;
    if (const auto m = numberOrNothing(inputs_.m50))
        inputs_.m50 = formatShortest(*m / kMassFactors[inputs_.massUnit] * kMassFactors[unit]);
    inputs_.massUnit = unit;
}

std::string QuarryRockForm::m50Label() const {
    return kM50Labels[static_cast<size_t>(inputs_.massUnit)];
}

void QuarryRockForm::apply(const QuarryRockResult& r) {
    if (r.psiCr)
        inputs_.psiCr = *r.psiCr;
    if (r.umin)
        inputs_.umin = *r.umin;
    if (r.mu)
        inputs_.mu = *r.mu;
    // The table's unit goes through setMassUnit, so the selector and the M50 text change together.
    if (r.massUnit)
        setMassUnit(*r.massUnit);
}

}  // namespace nagiro
