/*
 * Computes the sand-drift tab's two results from its texts: the critical depth of sediment
 * movement by the chosen method, or the orbital excursion, Shields numbers, transport judgement
 * and ripple size. Each result is added as a typed value with its line; the lines show lengths in
 * cm while the typed values stay in m. runSediment picks the calculation by page.
 * sedimentFormState derives from the same inputs which fields and labels the tab shows.
 */
#include "controllers/sediment_controller.h"

#include <cmath>

#include "common/field_parse.h"
#include "format/number_format.h"
#include "sediment/sediment_movement.h"

namespace nagiro {

namespace {

constexpr const char* kHeightIsHsKey = "Is significant wave height";
constexpr const char* kPeriodIsTsKey = "Is significant wave period";
constexpr const char* kMethodKey = "Index of method for critical sediment movement";
constexpr const char* kExcursionKey = "Method for calculating excursion";

double number(const SedimentInputs& in, std::string SedimentInputs::*member) {
    return readFloatInput<SedimentInputs>(in, member, kSedimentTextInputs);
}

// A value of a line that carries several: the number travels typed, the line is written once.
void addValue(SedimentResult& r, const char* key, const char* label, double value, const char* unit,
              std::string text) {
    // Unlike addLineValue this adds no line, so callers write the shared line themselves.
    r.values.push_back({key, label, finite(value), unit, std::move(text)});
}

std::string cm(double metres, const char* pattern) {
    // E.g. 0.1234 m with "0.00" gives "12.34".
    return formatPattern(metres * 100, pattern);
}

// The typed text of a length (or speed) the lines show in cm (cm/s) by pattern: the value in m
// (m/s) with the same resolution, two decimals more.
std::string metresOfCm(double metres, const char* cmPattern) {
    // E.g. "0.00" becomes "0.0000", so 0.1234 m is typed as "0.1234", matching the "12.34" cm
    // shown.
    return formatPattern(metres, std::string(cmPattern) + "00");
}

void criticalDepth(const SedimentInputs& in, const CoefficientSet& c, SedimentResult& r) {
    const double H0 = number(in, &SedimentInputs::height);
    const double T = number(in, &SedimentInputs::period);
    // The diameter text is divided by 1000 before the calculation, as in sandMovement.
    const double d = number(in, &SedimentInputs::diameter) / 1000;
    const int method = in.criticalMethod;
    const auto h =
        CalculateCriticalDepth(H0, T, d, static_cast<CriticalDepthMethod>(method), c.Gravity);
    const std::string m = kCriticalDepthMethodCaptions[static_cast<size_t>(method)];
    // An empty depth means the chosen kind of movement does not occur at that offshore height,
    // reported as a line with no typed value.
    if (h) {
        const std::string text = formatPattern(*h, "0.000");
        r.addLineValue({"critical_depth", m + "限界水深", *h, "m", text},
                       m + "限界水深：" + text + " m");
    } else {
        r.lines.push_back(m + "はその沖波波高では発生しません。");
    }
}

void sandMovement(const SedimentInputs& in, const CoefficientSet& c, SedimentResult& r) {
    SandMovementInputs s;
    s.method = static_cast<ExcursionMethod>(in.excursionMethod);
    // Only the fields of the chosen excursion are read.
    if (s.method == ExcursionMethod::Given) {
        s.excursion = number(in, &SedimentInputs::semiExcursion) / 100;
    } else {
        s.height = number(in, &SedimentInputs::height);
        s.depth = number(in, &SedimentInputs::depth);
    }
    // Period, diameter and density are read whatever the excursion method.
    s.period = number(in, &SedimentInputs::period);
    s.diameter = number(in, &SedimentInputs::diameter) / 1000;
    // The density text is multiplied by 1000 before the calculation.
    s.sedimentDensity = number(in, &SedimentInputs::sedimentDensity) * 1000;
    s.heightIsHs = in.heightIsHs;
    s.periodIsTs = in.periodIsTs;
    s.basis = static_cast<IrregularVelocityBasis>(in.velocityBasis);
    const SandMovementValues v = CalculateSandMovement(s, c);

    const std::string a = cm(v.A, "0.00");
    // Each method names its results differently: A with Um, Arms with Us, or A alone for a given
    // excursion, which adds no velocity.
    switch (s.method) {
        case ExcursionMethod::Sinusoidal:
            addValue(r, "semi_excursion", "軌道振幅 A", v.A, "m", metresOfCm(v.A, "0.00"));
            addValue(r, "velocity_amplitude", "Um", v.Um, "m/s", metresOfCm(v.Um, "0.00"));
            r.lines.push_back("軌道振幅 A = " + a + " cm" + ", " + "Um = " + cm(v.Um, "0.00") +
                              " cm/s");
            break;
        case ExcursionMethod::Irregular:
            addValue(r, "semi_excursion", "軌道振幅 Arms", v.A, "m", metresOfCm(v.A, "0.00"));
            addValue(r, "significant_velocity", "Us", v.Us, "m/s", metresOfCm(v.Us, "0.00"));
            r.lines.push_back("軌道振幅 Arms = " + a + " cm" + ", " + "Us = " + cm(v.Us, "0.00") +
                              " cm/s");
            break;
        case ExcursionMethod::Given:
            addValue(r, "semi_excursion", "軌道振幅 A", v.A, "m", metresOfCm(v.A, "0.00"));
            r.lines.push_back("軌道振幅 A = " + a + " cm");
            break;
    }

    r.lines.emplace_back("シールズ数θによる評価");
    const std::string t25 = formatPattern(v.theta25, "0.000");
    r.addLineValue({"shields_grain", "θ2.5", v.theta25, "", t25},
                   "  The grain roughness Shields parameter θ2.5 = " + t25);
    const std::string flat = formatPattern(v.thetaFlat, "0.000");
    r.addLineValue({"shields_flat_bed", "平坦面θ", v.thetaFlat, "", flat},
                   "  平坦面では、θ=" + flat + " ⇒ " + shieldsVerdict(v.thetaFlat));
    const std::string rippled = formatPattern(v.thetaRippled, "0.000");
    r.addLineValue({"shields_rippled_bed", "砂れんθ", v.thetaRippled, "", rippled},
                   "  砂れんでは、θ=" + rippled + " ⇒ " + shieldsVerdict(v.thetaRippled));

    r.lines.emplace_back("漂砂移動(砂村 1982)");
    const std::string phi = formatPattern(v.phi, "0.0");
    r.addLineValue({"phi", "φ", v.phi, "", phi}, "  φ= " + phi + " ⇒ " + transportVerdict(v.phi));
    // The direction is judged only when transport occurs and an Ursell number exists;
    // OnshoreTransport picks onshore or offshore.
    if (v.phi > kTransportThreshold) {
        // A given excursion has no wave height or depth, so no Ursell number to judge by.
        if (v.ursell) {
            const std::string ur = formatPattern(*v.ursell, "0.0");
            r.addLineValue({"ursell", "Ur", *v.ursell, "", ur},
                           "  Ur = " + ur + " ⇒ " +
                               (OnshoreTransport(v.phi, *v.ursell) ? "岸へ輸送" : "沖へ輸送"));
        }
    }

    // Without both ripple sizes the ripple section is left out, heading included.
    if (!v.rippleLength || !v.rippleHeight)
        return;
    r.lines.emplace_back("砂れんの大きさ(Nielsen 1992)");
    const std::string psi = formatPattern(v.psi, "0.0");
    // The sinusoidal method reports Ψ with A; the others report Ψs with As, and As is typed as
    // well.
    if (s.method == ExcursionMethod::Sinusoidal) {
        const std::string amplitude = cm(v.A, "0.0");
        addValue(r, "mobility_number", "Ψ", v.psi, "", psi);
        r.lines.push_back("  Mobility number Ψ = " + psi + ", " + "A = " + amplitude + " cm" +
                          " ⇒ ");
    } else {
        const std::string amplitude = cm(v.As, "0.0");
        addValue(r, "mobility_number", "Ψs", v.psi, "", psi);
        addValue(r, "significant_semi_excursion", "As", v.As, "m", metresOfCm(v.As, "0.0"));
        r.lines.push_back("  Mobility number Ψs = " + psi + ", " + "As = " + amplitude + " cm" +
                          " ⇒ ");
    }
    // A negative size is shown and typed as its absolute value with a note that it lies outside
    // the formula's range, e.g. −0.053 gives "5.3 cm (公式の適用範囲外)" and 0.053 m.
    const auto ripple = [&](const char* key, const char* label, double value) {
        const std::string text = cm(std::abs(value), "0.0");
        r.addLineValue({key, label, std::abs(value), "m", metresOfCm(std::abs(value), "0.0")},
                       std::string("  ") + label + " = " + text + " cm" +
                           (value < 0 ? " (公式の適用範囲外)" : ""));
    };
    ripple("ripple_length", "波長λ", *v.rippleLength);
    ripple("ripple_height", "波高η", *v.rippleHeight);
}

}  // namespace

// phi at or below kTransportThreshold counts as no transport.
const char* transportVerdict(double phi) {
    return phi <= kTransportThreshold ? "輸送なし" : "輸送あり (> 17)";
}

// Below 0.04 no motion, below 0.1 possible motion, otherwise motion; e.g. θ = 0.05 gives
// "移動の可能性あり".
const char* shieldsVerdict(double theta) {
    if (theta < 0.04)
        return "移動しない";
    return theta < 0.1 ? "移動の可能性あり" : "移動する";
}

void readSedimentSettings(const IniFile& ini, SedimentInputs& in) {
    readTextInputs<SedimentInputs>(ini, kSandDriftSection, in, kSedimentTextInputs);
    in.heightIsHs = ini.readBool(kSandDriftSection, kHeightIsHsKey, in.heightIsHs);
    in.periodIsTs = ini.readBool(kSandDriftSection, kPeriodIsTsKey, in.periodIsTs);
    // An index outside the selector keeps the current choice.
    const int method = ini.readInteger(kSandDriftSection, kMethodKey, in.criticalMethod);
    if (method >= 0 && method < static_cast<int>(kCriticalDepthMethodCaptions.size()))
        in.criticalMethod = method;
    // The same range check applies to the excursion method.
    const int excursion = ini.readInteger(kSandDriftSection, kExcursionKey, in.excursionMethod);
    if (excursion >= 0 && excursion < static_cast<int>(kExcursionMethodCaptions.size()))
        in.excursionMethod = excursion;
}

void writeSedimentSettings(IniFile& ini, const SedimentInputs& in) {
    writeTextInputs<SedimentInputs>(ini, kSandDriftSection, in, kSedimentTextInputs);
    ini.writeBool(kSandDriftSection, kHeightIsHsKey, in.heightIsHs);
    ini.writeBool(kSandDriftSection, kPeriodIsTsKey, in.periodIsTs);
    ini.writeInteger(kSandDriftSection, kMethodKey, in.criticalMethod);
    ini.writeInteger(kSandDriftSection, kExcursionKey, in.excursionMethod);
}

SedimentResult runCriticalDepth(const SedimentInputs& inputs, const CoefficientSet& coefficients) {
    SedimentResult result;
    // The heading is added before the calculation runs, so it precedes the calculation's lines.
    result.lines.emplace_back("計算結果");
    recordFailure(result, [&] { criticalDepth(inputs, coefficients, result); });
    return result;
}

SedimentResult runSandMovement(const SedimentInputs& inputs, const CoefficientSet& coefficients) {
    SedimentResult result;
    result.lines.emplace_back("計算結果");
    recordFailure(result, [&] { sandMovement(inputs, coefficients, result); });
    return result;
}

SedimentResult runSediment(const SedimentInputs& inputs, const CoefficientSet& coefficients,
                           Prompts&) {
    // Page 0 is the critical depth; any other page runs the sand movement.
    return inputs.page == 0 ? runCriticalDepth(inputs, coefficients)
                            : runSandMovement(inputs, coefficients);
}

// The spectrum button shows only for velocity basis 0. Page 0 sets only the hint of the chosen
// critical-depth method, which must index kCriticalDepthMethodHints. On the other page, excursion
// method 1 shows the check boxes, the flag-dependent labels and the velocity basis. Method 2
// enables the excursion field and disables depth, and any other index keeps the defaults.
SedimentFormState sedimentFormState(const SedimentInputs& in) {
    SedimentFormState s;
    s.spectrumButtonVisible = in.velocityBasis == 0;
    if (in.page == 0) {
        s.status = kCriticalDepthMethodHints[static_cast<size_t>(in.criticalMethod)];
        return s;
    }
    s.status = kSandMovementHint;
    switch (in.excursionMethod) {
        case 1:
            s.checkBoxesVisible = true;
            s.heightLabel = in.heightIsHs ? "有義波高 Hs(m):" : "rms波高 Hrms(m):";
            s.periodLabel = in.periodIsTs ? "有義波周期 Ts(s)：" : "ｽﾍﾟｸﾄﾙﾋﾟｰｸ周期 Tp(s)：";
            s.velocityBasisVisible = true;
            break;
        case 2:
            s.excursionEnabled = true;
            s.depthEnabled = false;
            break;
        default:
            break;
    }
    return s;
}

}  // namespace nagiro
