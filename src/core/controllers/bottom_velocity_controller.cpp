#include "controllers/bottom_velocity_controller.h"

#include <cmath>
#include <numbers>

#include "common/field_parse.h"
#include "common/messages.h"
#include "format/number_format.h"
#include "numerics/breaking_limit.h"
#include "numerics/wave_number.h"
#include "velocity/breaking_velocity.h"
#include "velocity/spectral_velocity.h"

namespace nagiro {

namespace {

std::string fixed73(double x) {
    return formatFixed(x, 7, 3);
}

double number(const BottomVelocityInputs& in, std::string BottomVelocityInputs::*member) {
    return readFloatInput<BottomVelocityInputs>(in, member, kBottomVelocityTextInputs);
}

// The fields in the order the tab reads them; the height only where the model uses it.
// The tab's wave is a regular one; the spectral models read the same fields as Hs and T1/3.
WaveAtSite readSite(const BottomVelocityInputs& in, bool withHeight) {
    WaveAtSite s;
    s.depth = number(in, &BottomVelocityInputs::depth);
    if (withHeight)
        s.height = number(in, &BottomVelocityInputs::height);
    s.period = number(in, &BottomVelocityInputs::period);
    s.slope = number(in, &BottomVelocityInputs::slope);
    return s;
}

// A value with its line "<prefix><fixed(7, 3)><suffix>".
void addFixedLine(CalculationResult& r, const char* key, const char* label, double value,
                  const char* unit, const std::string& prefix, const std::string& suffix) {
    r.addLineValue({key, label, value, unit, fixed73(value)}, prefix + fixed73(value) + suffix);
}

// The explanation of Isobe and Horikawa's velocity, as the tab shows it.
std::vector<std::string> monocroWaveLines(const MonocroWaveResult& m) {
    std::vector<std::string> lines = {
        "微小振幅波理論による流速全振幅（最大流速）",
        "　①単純に求めた場合：" + fixed73(m.Ulinear) + "(" + fixed73(m.Ulinear / 2) + ") m/s",
        "　②伝達関数を補正した場合Uac：" + fixed73(m.UacTransfer) + "m/s"};
    if (m.breaking) {
        lines.emplace_back("波高が砕波限界(合田,1975)を超えています。");
        lines.emplace_back("  最大流速(Denny,1995)：" + fixed73(m.Umax) + "m/s");
        lines.emplace_back("  最大流速(0.65Uac）　：" + fixed73(0.65 * m.Uac) + "m/s");
        return lines;
    }
    lines.emplace_back("磯部・堀川(1981)の式：");
    lines.emplace_back("　流速全振幅　　　：" + fixed73(m.Uac) + "m/s");
    lines.emplace_back("　岸向最大流速　　：" + fixed73(m.Umax) + "m/s");
    lines.emplace_back("　岸向流速継続時間：" + formatFixed(m.onshoreDuration, 5, 2) + "s");
    return lines;
}

// A wave higher than the limiting height at its depth has broken: the single-wave models
// still give a number, but not one of a wave that exists. Said as a warning.
void warnBeyondBreaking(const WaveAtSite& s, const CoefficientSet& c, CalculationResult& r) {
    const double L = 2 * std::numbers::pi / WaveNumber(s.period, s.depth, c.Gravity);
    const double Hb = WaveBreakingLimit(L / s.depth) * s.depth;
    if (s.height > Hb)
        r.warnings.push_back("波高 H = " + fixed73(s.height) + " m は水深 " + fixed73(s.depth) +
                             " m の砕波限界波高 " + fixed73(Hb) +
                             " m を超えています。砕波した波の流速としては使えません。");
}

void runWaveform(const BottomVelocityInputs& in, const WaveAtSite& s, const CoefficientSet& c,
                 BottomVelocityResult& r) {
    const int n = readInput<BottomVelocityInputs>(
        in, &BottomVelocityInputs::points, kBottomVelocityTextInputs,
        [](std::string_view t) { return readIntInRange(t, 1, 1000000); });
    const bool up = in.startsAtUpCrossing;
    const auto p = WaveFormModel(in.waveFormModel, s, up, c);
    if (!p) {
        // The parameter fits are made for waves that feel the bed; in deep water their
        // expressions overflow.
        const double L0 = c.Gravity * s.period * s.period / (2 * std::numbers::pi);
        throw CalcError(
            "この波では流速波形のパラメータが求まりません（h/L0 = " +
            formatFixed(s.depth / L0, 7, 3) +
            "）。Elfrinkらの式は海底の影響を受ける浅海の波のための式です。深海に近い波には"
            "微小振幅波理論（底面流速振幅 " +
            fixed73(Ubmax_Airy(s, c)) + " m/s）を使って下さい。");
    }
    warnBeyondBreaking(s, c, r);
    r.parameters = *p;
    const WaveformParameters& w = *p;
    r.lines.emplace_back("⚫単一波による底面軌道流速");
    r.lines.emplace_back(in.waveFormModel == WaveFormModelChoice::AiryElfrink
                             ? "Airy-Elfrinkモデル(Rovoda 2017)"
                             : "Elfrinkモデル(Elfrink et al.2006)");
    addFixedLine(r, "velocity_range", "流速全振幅Umax-Umin", w.Uf, "m/s", "  流速全振幅Umax-Umin：",
                 "m/s");
    addFixedLine(r, "crest_velocity", "Umax", w.Uc, "m/s", "　Umax：", "m/s");
    addFixedLine(r, "trough_velocity", "Umin", -w.UT, "m/s", "　Umin：", "m/s");
    addFixedLine(r, "crest_ratio", "Umax/(Umax-Umin)", w.Uc / w.Uf, "",
                 "　Umax/(Umax-Umin) = ", "");
    addFixedLine(r, "crest_time", "Tmax", w.Tc, "s", "　Tmax = ", "s");
    addFixedLine(r, "zero_down_crossing_time", "Tz", w.Tz, "s", "　Tz = ", "s");
    addFixedLine(r, "trough_time", "Tmin", w.Tt, "s", "　Tmin = ", "s");
    addFixedLine(r, "crest_time_ratio", "2Tmax/T", 2 * w.Tc / s.period, "", "　2Tmax/T = ", "");

    const std::vector<double> elfrink = VelocityFormElfrink2006(w, s.period, up, n);
    r.t.resize(elfrink.size());
    for (size_t i = 0; i < r.t.size(); ++i)
        r.t[i] = s.period * static_cast<double>(i) / n;
    if (in.velocityFormModel == VelocityFormChoice::Elfrink2006) {
        r.u = elfrink;
        return;
    }
    AbreuInputs a;
    a.R = w.Uc / w.Uf;
    a.Uw = w.Uf / 2;
    a.T = s.period;
    a.target = in.fitTarget;
    a.startsAtUpCrossing = up;
    a.n = n;
    if (in.fitTarget == AbreuFitTarget::Series)
        a.series = elfrink;
    else if (in.fitTarget == AbreuFitTarget::CrestTime)
        a.tq = up ? w.Tc : w.Tc - w.Tz;
    else
        a.tq = up ? w.Tt : s.period - w.Tz + w.Tt;
    AbreuResult ab = VelocityFormAbreu2010(a);
    for (std::string& note : ab.notes)
        r.warnings.push_back(std::move(note));
    r.lines.emplace_back("Abreu et al. (2010)のモデル");
    r.addLineValue(
        {"abreu_crest_ratio", "Umax/(Umax-Umin)", ab.R, "", formatPattern(ab.R, "0.000")},
        "  Umax/(Umax-Umin)=" + formatPattern(ab.R, "0.000"));
    if (ab.beta) {
        r.addLineValue({"acceleration_skewness", "amax/(amax-amin)", *ab.beta, "",
                        formatPattern(*ab.beta, "0.000")},
                       "  amax/(amax-amin)=" + formatPattern(*ab.beta, "0.000"));
    } else {
        r.warnings.push_back(ab.betaFailure);
    }
    r.addLineValue({"abreu_crest_time_ratio", "2Tmax/T", ab.twoTmaxOverT, "",
                    formatPattern(ab.twoTmaxOverT, "0.000")},
                   "  2Tmax/T=" + formatPattern(ab.twoTmaxOverT, "0.000"));
    r.addLineValue({"abreu_crest_time", "Tmax", ab.Tmax, "s", formatPattern(ab.Tmax, "0.000")},
                   "  Tmax=" + formatPattern(ab.Tmax, "0.000 s"));
    r.u = std::move(ab.u);
    r.a = std::move(ab.a);
}

void calculate(const BottomVelocityInputs& in, const CoefficientSet& c, BottomVelocityResult& r) {
    const WaveAtSite s = readSite(in, true);
    switch (in.model) {
        case SingleWaveModel::Airy: {
            const double U = Ubmax_Airy(s, c);
            warnBeyondBreaking(s, c, r);
            addFixedLine(r, "airy_amplitude", "微小振幅波理論による底面流速振幅", U, "m/s",
                         "微小振幅波理論による底面流速振幅：", "m/s");
            break;
        }
        case SingleWaveModel::IsobeHorikawa: {
            MonocroWaveResult m = MonocroWave(s, c);
            // The correction U·(1 − 0.5·(H/h)²) turns negative beyond H/h = √2: no velocity.
            if (m.Uac < 0)
                throw CalcError("磯部・堀川の式の補正後の流速全振幅が負になりました（H/h = " +
                                formatFixed(s.height / s.depth, 7, 3) +
                                "）。この式は H/h が √2 を超える波には使えません。");
            r.lines = monocroWaveLines(m);
            r.values.push_back(
                {"corrected_velocity_range", "流速全振幅Uac", m.Uac, "m/s", fixed73(m.Uac)});
            r.values.push_back(
                {"onshore_max_velocity", "岸向最大流速", m.Umax, "m/s", fixed73(m.Umax)});
            r.values.push_back({"breaker_height", "砕波波高Hb", m.Hb, "m", fixed73(m.Hb)});
            if (!m.breaking) {
                r.values.push_back(
                    {"deep_water_height", "換算沖波波高H0", m.H0, "m", fixed73(m.H0)});
                r.values.push_back({"onshore_duration", "岸向流速継続時間", m.onshoreDuration, "s",
                                    formatFixed(m.onshoreDuration, 5, 2)});
            }
            break;
        }
        case SingleWaveModel::Waveform:
            runWaveform(in, s, c, r);
            break;
        case SingleWaveModel::Soulsby: {
            const SoulsbyResult u =
                SoulsbyGeneralModel(spectralSea(s.depth, s.height, s.period * c.RTp), c);
            const auto f53 = [](double x) { return formatFixed(x, 5, 3); };
            r.lines.emplace_back("⚫スペクトルの積分に基づく方法");
            r.addLineValue({"urms", "Urms", u.Urms, "m/s", f53(u.Urms)},
                           "Urms =" + f53(u.Urms) + " m/s");
            const double ua = std::sqrt(2.0) * u.Urms;
            r.addLineValue({"ua_rms", "Ua_rms", ua, "m/s", f53(ua)}, "Ua_rms =" + f53(ua) + " m/s");
            r.addLineValue({"ua_s", "Ua_s", u.Us, "m/s", f53(u.Us)}, "Ua_s =" + f53(u.Us) + " m/s");
            break;
        }
        case SingleWaveModel::Excursion: {
            const double A = ExcursionAmplitude(s.depth, s.height, s.period * c.RTp, c);
            addFixedLine(r, "excursion_amplitude", "底面軌道振幅", A, "m", "底面軌道振幅：", "m");
            break;
        }
    }
}

}  // namespace

bool bottomVelocityFieldShown(BottomVelocityMethod method,
                              std::string BottomVelocityInputs::*member) {
    if (member == &BottomVelocityInputs::height)
        return method != BottomVelocityMethod::BreakerHeight;
    if (member == &BottomVelocityInputs::slope)
        return method != BottomVelocityMethod::Spectrum;
    return true;
}

BottomVelocityResult runBottomVelocity(const BottomVelocityInputs& inputs,
                                       const CoefficientSet& coefficients, Prompts&) {
    BottomVelocityResult result;
    recordFailure(result, [&] {
        FpGuard guard;
        calculate(inputs, coefficients, result);
        guard.check();
    });
    return result;
}

CalculationResult runBreakingPointVelocity(const BottomVelocityInputs& inputs,
                                           const CoefficientSet& c, Prompts&) {
    CalculationResult r;
    recordFailure(r, [&] {
        FpGuard guard;
        const WaveAtSite s = readSite(inputs, false);
        const BreakingPointVelocities v = BreakingPointVelocitiesAt(s.depth, s.period, s.slope, c);
        guard.check();
        r.lines.push_back("⚫砕波波高による最大底面軌道流速の推定");
        r.addLineValue({"breaker_height", "砕波波高Hb", v.Hb, "m", fixed73(v.Hb)},
                       "砕波波高Hb =" + fixed73(v.Hb) + "m");
        r.addLineValue(
            {"surf_similarity", "surf similarity parameter ξb", v.xib, "",
             formatPattern(v.xib, "0.0")},
            "surf similarity parameter ξb=" + formatPattern(v.xib, "0.0") + BreakerTypeText(v.xib));
        r.lines.push_back("砕波点での底面最大流速");
        addFixedLine(r, "van_dorn", "Van Dorn (1978)", v.vanDorn, "m/s",
                     "Van Dorn (1978)の式による推定：", "m/s");
        addFixedLine(r, "hedges_kirkgoz", "Hedges & Kirkgoz (1981)", v.hedgesKirkgoz, "m/s",
                     "Hedges & Kirkgoz (1981)の式による推定：", "m/s");
        addFixedLine(r, "denny", "Denny (1995)", v.denny, "m/s", "Denny(1995)の式による推定：",
                     "m/s");
        addFixedLine(r, "design_manual", "漁港・漁場の施設の設計参考図書(2015年版)", v.designManual,
                     "m/s", "漁港・漁場の施設の設計参考図書(2015年版)による推定：", "m/s");
    });
    return r;
}

}  // namespace nagiro
