#include "random/wind_wave_tab.h"

#include "common/field_parse.h"
#include "format/number_format.h"

namespace nagiro {

void WindWaveTab::toggleDuration() {
    duration_ = duration_ == TDuration::drtInfinite ? TDuration::drtFinite : TDuration::drtInfinite;
}

const char* WindWaveTab::durationCaption() const {
    return duration_ == TDuration::drtInfinite ? "無限" : "有限";
}

void WindWaveTab::setWindLevelGiven(bool checked) {
    inputs_.windLevelGiven = checked;
    if (!checked)
        inputs_.windObsLevel = "10";
}

void WindWaveTab::calculate(const CoefficientSet& coefficients, WindWaveTextResult& result) {
    const double g = coefficients.Gravity;
    // Hidden or disabled fields are not read: the deep-water box replaces the depth, and the
    // duration field counts only in the finite mode.
    const double h = inputs_.deepWater ? kDeepWater : readFloat(inputs_.depth);
    const double U = readFloat(inputs_.windSpeed);
    const double F = readFloat(inputs_.fetch) * 1000.0;
    const double zw = readFloat(inputs_.windObsLevel);
    const double t =
        duration_ == TDuration::drtFinite ? readFloat(inputs_.duration) * 3600.0 : -1.0;
    // Inputs on which the travel-time loop would never end, and a negative wind speed, are
    // refused before anything is written, like a field that is not a number.
    CheckWindSpeed(U);
    CheckTravelLimits(F, t);

    const auto method = inputs_.method;
    result.lines.clear();
    result.lines.emplace_back(kWindWaveMethodCaptions[static_cast<int>(method)]);
    result.lines.emplace_back("【計算結果】");

    const double U10 = WindSpeedAt10m(U, zw);
    if (method == WindWaveMethod::SPM1984) {
        // A text that is not a number counts as no temperature difference.
        const double dT = tryReadFloat(inputs_.tempDiff).value_or(0.0);
        if (U10 == 0.0) {
            UA_windstress_ = 0.0;
        } else {
            RT_wind_ = StabilityFactor(dT);
            UA_windstress_ = WindStressFactor(U10, RT_wind_);
        }
        const WindWaveEstimate e = WindWaves_SPM1984(UA_windstress_, F, t, h, g);
        result.lines.push_back("U10 =" + formatPattern(U10, " 0.00 m/s"));
        result.lines.push_back(formatPattern(UA_windstress_, "風応力係数 UA = 0.00 m/s"));
        result.lines.push_back(formatPattern(e.Hs, "有義波高 Hs = 0.00 m"));
        result.lines.push_back(formatPattern(e.T, "スペクトルピーク周期 Tp = 0.00 s"));
        result.lines.push_back(formatPattern(e.tmin / 3600.0, "最小吹送時間: 0.00 h"));
        return;
    }
    const WindWaveEstimate e = method == WindWaveMethod::SMB ? WindWaves_SMB(U10, F, t, h, g)
                                                             : WindWaves_Wilson(U10, F, t, h, g);
    result.lines.push_back(formatPattern(e.Hs, "有義波高 Hs = 0.00 m"));
    result.lines.push_back(formatPattern(e.T, "有義波周期 Ts = 0.00 s"));
    result.lines.push_back(formatPattern(e.tmin / 3600.0, "最小吹送時間: 0.00 h"));
}

}  // namespace nagiro
