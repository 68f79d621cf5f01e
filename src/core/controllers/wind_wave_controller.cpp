#include "controllers/wind_wave_controller.h"

#include "common/calc_error.h"
#include "common/field_parse.h"
#include "format/number_format.h"

namespace nagiro {

void WindWaveForm::toggleDuration() {
    inputs_.isDuration = inputs_.isDuration == TDuration::drtInfinite ? TDuration::drtFinite
                                                                      : TDuration::drtInfinite;
}

const char* WindWaveForm::durationCaption() const {
    return inputs_.isDuration == TDuration::drtInfinite ? "無限" : "有限";
}

void WindWaveForm::setWindLevelGiven(bool checked) {
    inputs_.windLevelGiven = checked;
    if (!checked)
        inputs_.windObsLevel = "10";
}

namespace {

void addLine(WindWaveResult& r, const char* key, const char* label, double value, const char* unit,
             const char* pattern) {
    r.addLineValue({key, label, value, unit, formatPattern(value, "0.00")},
                   formatPattern(value, pattern));
}

void calculate(const WindWaveInputs& in, const CoefficientSet& coefficients, WindWaveResult& r) {
    const double g = coefficients.Gravity;
    // Hidden or disabled fields are not read: the deep-water box replaces the depth, and the
    // duration field counts only in the finite mode. Each is refused outside its range before
    // anything is written, like a field that is not a number: a wind speed, depth or height that
    // every formula divides by, and a finite duration of no length.
    const auto number = [&](std::string WindWaveInputs::*member) {
        return readFloatInput<WindWaveInputs>(in, member, kWindWaveTextInputs);
    };
    const double h = in.deepWater ? kDeepWater : number(&WindWaveInputs::depth);
    const double U = number(&WindWaveInputs::windSpeed);
    const double F = number(&WindWaveInputs::fetch) * 1000.0;
    const double zw = number(&WindWaveInputs::windObsLevel);
    const double t =
        in.isDuration == TDuration::drtFinite ? number(&WindWaveInputs::duration) * 3600.0 : -1.0;
    // No fetch is refused only with an unlimited duration; the travel loop would never end.
    CheckTravelLimits(F, t);

    const auto method = in.method;
    r.lines.emplace_back(kWindWaveMethodCaptions[static_cast<int>(method)]);
    r.lines.emplace_back("【計算結果】");

    r.U10 = WindSpeedAt10m(U, zw);
    if (method == WindWaveMethod::SPM1984) {
        // A text that is not a number counts as no temperature difference.
        const double dT = tryReadFloat(in.tempDiff).value_or(0.0);
        if (r.U10 != 0.0) {
            r.RT = StabilityFactor(dT);
            r.UA = WindStressFactor(r.U10, r.RT);
        }
        r.estimate = WindWaves_SPM1984(r.UA, F, t, h, g);
        r.addLineValue({"wind_speed_10m", "U10", r.U10, "m/s", formatPattern(r.U10, "0.00")},
                       "U10 =" + formatPattern(r.U10, " 0.00 m/s"));
        addLine(r, "wind_stress_factor", "風応力係数 UA", r.UA, "m/s", "風応力係数 UA = 0.00 m/s");
        addLine(r, "significant_wave_height", "有義波高 Hs", r.estimate.Hs, "m",
                "有義波高 Hs = 0.00 m");
        addLine(r, "peak_period", "スペクトルピーク周期 Tp", r.estimate.T, "s",
                "スペクトルピーク周期 Tp = 0.00 s");
    } else {
        r.estimate = method == WindWaveMethod::SMB ? WindWaves_SMB(r.U10, F, t, h, g)
                                                   : WindWaves_Wilson(r.U10, F, t, h, g);
        addLine(r, "significant_wave_height", "有義波高 Hs", r.estimate.Hs, "m",
                "有義波高 Hs = 0.00 m");
        addLine(r, "significant_wave_period", "有義波周期 Ts", r.estimate.T, "s",
                "有義波周期 Ts = 0.00 s");
    }
    addLine(r, "minimum_duration", "最小吹送時間", r.estimate.tmin / 3600.0, "h",
            "最小吹送時間: 0.00 h");
    // Which of the two limits the waves: a duration shorter than the minimum one stops the
    // growth at the fetch the group reaches in it.
    const double effectiveFetchKm = r.estimate.fetchReached / 1000.0;
    r.addLineValue({"effective_fetch", "有効吹送距離", effectiveFetchKm, "km",
                    formatPattern(effectiveFetchKm, "0.00")},
                   formatPattern(effectiveFetchKm, "有効吹送距離: 0.00 km"));
    r.lines.emplace_back(r.estimate.durationLimited ? kLimitedByDuration : kLimitedByFetch);
}

}  // namespace

WindWaveResult runWindWave(const WindWaveInputs& inputs, const CoefficientSet& coefficients,
                           Prompts&) {
    WindWaveResult result;
    recordFailure(result, [&] { calculate(inputs, coefficients, result); });
    return result;
}

}  // namespace nagiro
